#include "renderer/System.h"

#include <windows.h>

namespace standin {

std::filesystem::path OwnFolder()
{
    static const wchar_t marker = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &marker, &module);
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), UNICODE_STRING_MAX_CHARS));
    return std::filesystem::path(path).parent_path();
}

std::uint32_t OwnProcessId()
{
    return GetCurrentProcessId();
}

void EndWithParent()
{
    // Here it is the parent that sees to this, with a job object.
}

bool HoldFile(const std::filesystem::path& path)
{
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE,
                       nullptr) != INVALID_HANDLE_VALUE;
}

bool IsHeld(const std::filesystem::path& path)
{
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

} // namespace standin
