#include "platform/Library.h"

#include "platform/Files.h"

#include <windows.h>

namespace platform {
namespace {

class Dll final : public Library {
public:
    explicit Dll(HMODULE module) : module(module) {}
    ~Dll() override { FreeLibrary(module); }

    const void* Handle() const override { return module; }

private:
    Procedure* FindProcedure(const char* name) const override
    {
        return reinterpret_cast<Procedure*>(GetProcAddress(module, name));
    }

    HMODULE module;
};

// With a drive, and single backslashes only: the loader finds a library's folder in no other form.
WideString FullPath(const WideString& path)
{
    WideString full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

} // namespace

std::unique_ptr<Library> OpenLibrary(const WideString& path)
{
    if (!NativePath(path).has_root_directory())
        return nullptr;
    HMODULE module = LoadLibraryExW(FullPath(path).c_str(), nullptr,
                                    LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    return module ? std::make_unique<Dll>(module) : nullptr;
}

} // namespace platform
