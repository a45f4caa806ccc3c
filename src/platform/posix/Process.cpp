#include "platform/Process.h"

#include "platform/Files.h"

#include <spawn.h>
#include <unistd.h>

namespace platform {

bool StartProcess(const WideString& path)
{
    std::string program = NativePath(path).string();
    char* const arguments[] = {program.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(nullptr, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

} // namespace platform
