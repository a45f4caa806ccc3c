#include "platform/Files.h"

#include <fcntl.h>
#include <io.h>

namespace platform {

std::filesystem::path NativePath(WideView path)
{
    return path;
}

WideString PathText(const std::filesystem::path& path)
{
    return path.native();
}

File OpenFile(WideView path, const char* mode)
{
    return File(_wfopen(WideString(path).c_str(), FromUtf8(mode).c_str()));
}

File TakeStandardOutput()
{
    const int descriptor = _dup(_fileno(stdout));
    if (descriptor < 0)
        return nullptr;
    File stream(_fdopen(descriptor, "wb"));
    _dup2(_fileno(stderr), _fileno(stdout));
    _setmode(descriptor, _O_BINARY);
    return stream;
}

} // namespace platform
