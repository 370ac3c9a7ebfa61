// The one export of edgewatch.dll: installs the desktop-wide mouse hook for the panel window.
#pragma once
#include <windows.h>

#ifdef EDGEWATCH_BUILD
#define EDGEWATCH_API
#else
#define EDGEWATCH_API __declspec(dllimport)
#endif

extern "C" EDGEWATCH_API BOOLEAN WINAPI SetHook(HWND Wnd, INT Height);
