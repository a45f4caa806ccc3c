#include "renderer/Children.h"

#include <csignal>

#include <sys/wait.h>

namespace standin {

void AdoptChildren()
{
    // Here it is the child that sees to this, in EndWithParent.
}

bool StopChild(std::uint32_t processId)
{
    const auto child = static_cast<pid_t>(processId);
    if (child <= 0 || waitpid(child, nullptr, WNOHANG) != 0)
        return false;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return true;
}

} // namespace standin
