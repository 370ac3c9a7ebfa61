// The panel's stored settings and autostart value around the benchmark: kept aside before it,
// put back after it, and fresh for every start of the panel in between.
#pragma once
#include <string>

namespace bench {

class StoredSettingsGuard {
public:
    // Puts back what an interrupted run kept aside, then keeps the present state aside.
    StoredSettingsGuard();
    // Puts the kept state back.
    ~StoredSettingsGuard();
    StoredSettingsGuard(const StoredSettingsGuard&) = delete;
    StoredSettingsGuard& operator=(const StoredSettingsGuard&) = delete;

    // Settings as on a first start, but with the shortcut folder `lnkDir`.
    void StartFresh(const std::wstring& lnkDir);
};

}  // namespace bench
