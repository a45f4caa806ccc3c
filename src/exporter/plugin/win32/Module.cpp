/*
 * Sets the module handle on every DllMain call, but initialises the common controls only on the
 * first.
 */
#include "plugin/Strings.h"

#include <utility>

#include <windows.h>

#include <commctrl.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD /*reason*/, LPVOID /*reserved*/)
{
    static bool controlsInitialised = false;
    moduleHandle = module;
    if (!std::exchange(controlsInitialised, true))
        InitCommonControls();
    return TRUE;
}
