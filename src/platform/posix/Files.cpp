#include "platform/Files.h"

#include <algorithm>

#include <unistd.h>

namespace platform {

std::filesystem::path NativePath(WideView path)
{
    std::string native = ToUtf8(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

WideString PathText(const std::filesystem::path& path)
{
    return FromUtf8(path.native());
}

File OpenFile(WideView path, const char* mode)
{
    return File(std::fopen(NativePath(path).c_str(), mode));
}

File TakeStandardOutput()
{
    const int descriptor = dup(STDOUT_FILENO);
    if (descriptor < 0)
        return nullptr;
    File stream(fdopen(descriptor, "wb"));
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return stream;
}

} // namespace platform
