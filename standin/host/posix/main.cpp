#include "host/Qvrhost.h"

#include <algorithm>
#include <csignal>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    // As on Windows, a write to a closed pipe or past a size limit fails and does not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    std::vector<WideString> arguments(argc - 1);
    std::transform(argv + 1, argv + argc, arguments.begin(), platform::FromUtf8);
    return standin::RunQvrhost(arguments, isatty(STDERR_FILENO) != 0);
}
