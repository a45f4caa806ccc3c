#include "platform/Library.h"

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

} // namespace

std::unique_ptr<Library> OpenLibrary(const WideString& path)
{
    HMODULE module = LoadLibraryW(path.c_str());
    return module ? std::make_unique<Dll>(module) : nullptr;
}

} // namespace platform
