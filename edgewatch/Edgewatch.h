// The one export of edgewatch.dll, as the panel program imports it.
#pragma once
#include <windows.h>

extern "C" __declspec(dllimport) BOOLEAN WINAPI SetHook(HWND Wnd, INT Height);
