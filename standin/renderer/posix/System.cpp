#include "renderer/System.h"

#include <csignal>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace standin {

std::filesystem::path OwnFolder()
{
    static const char marker = 0;
    Dl_info info{};
    link_map* module = nullptr;
    dladdr1(&marker, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP);
    const bool isProgram = *module->l_name == '\0';
    return std::filesystem::canonical(isProgram ? "/proc/self/exe" : module->l_name).parent_path();
}

std::uint32_t OwnProcessId()
{
    return getpid();
}

void EndWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

bool HoldFile(const std::filesystem::path& path)
{
    const int file = open(path.c_str(), O_CREAT | O_WRONLY, 0666);
    return file >= 0 && flock(file, LOCK_EX) == 0;
}

bool IsHeld(const std::filesystem::path& path)
{
    const int file = open(path.c_str(), O_RDONLY);
    if (file < 0)
        return false;
    const bool held = flock(file, LOCK_SH | LOCK_NB) != 0;
    close(file);
    return held;
}

} // namespace standin
