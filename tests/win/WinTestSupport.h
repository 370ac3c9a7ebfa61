// Helpers shared by the in-process Windows tests.
#pragma once
#include <windows.h>

#include <functional>

namespace wintest {

// Dispatches this thread's messages for at least `ms` milliseconds.
void PumpMessages(DWORD ms);

// Dispatches messages until `done` holds or `timeoutMs` passes; returns whether it held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);

}  // namespace wintest
