// Raises the system timer resolution to 1 ms for a scope, so that short Sleep calls last
// what they ask for (the default tick is about 15.6 ms).
#pragma once
#include <windows.h>
#include <timeapi.h>

namespace fw {

class FineTimerResolution {
public:
    FineTimerResolution() : raised_(timeBeginPeriod(1) == TIMERR_NOERROR) {}
    ~FineTimerResolution() {
        if (raised_) timeEndPeriod(1);
    }
    FineTimerResolution(const FineTimerResolution&) = delete;
    FineTimerResolution& operator=(const FineTimerResolution&) = delete;

private:
    bool raised_;
};

}  // namespace fw
