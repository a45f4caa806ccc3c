#include "platform/Files.h"

#include <cerrno>

namespace platform {

bool CloseFile(File file)
{
    errno = 0;
    // fclose alone forgets an earlier failed write, and under Wine even its own.
    const bool written = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    const bool closed = std::fclose(file.release()) == 0;
    if (!written && errno == 0)
        errno = EIO;
    return written && closed;
}

bool FileExists(WideView path)
{
    std::error_code ignored;
    return OpenFile(path, "rb") && !std::filesystem::is_directory(NativePath(path), ignored);
}

std::uint64_t FileSize(WideView path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
    return error ? 0 : size;
}

} // namespace platform
