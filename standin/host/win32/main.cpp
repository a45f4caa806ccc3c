#include "host/Qvrhost.h"

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    DWORD mode = 0;
    const bool onTerminal = GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != FALSE;
    if (!onTerminal)
        _setmode(_fileno(stderr), _O_BINARY); // the same lines as on Linux
    return standin::RunQvrhost(std::vector<WideString>(argv + 1, argv + argc), onTerminal);
}
