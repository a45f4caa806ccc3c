#include "platform/Library.h"

#include "platform/Files.h"

#include <dlfcn.h>

namespace platform {
namespace {

class SharedObject final : public Library {
public:
    explicit SharedObject(void* handle) : handle(handle) {}
    ~SharedObject() override { dlclose(handle); }

    const void* Handle() const override { return handle; }

private:
    Procedure* FindProcedure(const char* name) const override
    {
        return reinterpret_cast<Procedure*>(dlsym(handle, name));
    }

    void* handle;
};

} // namespace

std::unique_ptr<Library> OpenLibrary(const WideString& path)
{
    const std::filesystem::path file = NativePath(path);
    void* handle = file.is_absolute() ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    return handle ? std::make_unique<SharedObject>(handle) : nullptr;
}

} // namespace platform
