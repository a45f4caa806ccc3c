#include "common/Failures.h"

#include "api/LightFileFactory.h"

std::string CurrentFailure()
{
    try {
        throw;
    } catch (const orv::FileError& error) {
        return error.what() + (" (" + error.reason.message() + ")");
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

void ReportFailure(Interface& hostInterface, const std::string& text)
{
    platform::ShowErrorBox(hostInterface.GetMAXHWnd(), platform::FromUtf8(text), WIDE("Error"));
}
