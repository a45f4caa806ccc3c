#pragma once

#include "platform/WideText.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

// A backslash separates folders on every target. A call that fails leaves its reason in errno.
namespace platform {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::filesystem::path NativePath(WideView path);
WideString PathText(const std::filesystem::path& path);

File OpenFile(WideView path, const char* mode);

// A binary stream on standard output. From then on the process's own output goes to standard error.
File TakeStandardOutput();

// False when any write, the flush or the close failed.
[[nodiscard]] bool CloseFile(File file);

// Whether the path names a file that opens for reading.
bool FileExists(WideView path);

// 0 for a file that cannot be measured.
std::uint64_t FileSize(WideView path);

} // namespace platform
