// Placeholder until the hook is built: loads, exports SetHook, installs nothing.
#include <windows.h>

extern "C" BOOLEAN WINAPI SetHook(HWND, INT) { return FALSE; }

extern "C" BOOL WINAPI DllEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }
