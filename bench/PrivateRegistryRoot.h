// The current user's registry root redirected to a private key while it lives, so that a
// benchmark reads and writes none of the user's settings; the key goes with it. Header only.
#pragma once
#include <windows.h>

#include <string>

namespace bench {

class PrivateRegistryRoot {
public:
    explicit PrivateRegistryRoot(std::wstring path) : path_(std::move(path)) {
        redirected_ = RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                      KEY_ALL_ACCESS, nullptr, &root_, nullptr) == ERROR_SUCCESS &&
                      RegOverridePredefKey(HKEY_CURRENT_USER, root_) == ERROR_SUCCESS;
    }
    ~PrivateRegistryRoot() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (root_) RegCloseKey(root_);
        RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, path_.c_str());
    }
    PrivateRegistryRoot(const PrivateRegistryRoot&) = delete;
    PrivateRegistryRoot& operator=(const PrivateRegistryRoot&) = delete;

    bool Redirected() const { return redirected_; }

private:
    std::wstring path_;
    HKEY root_ = nullptr;
    bool redirected_ = false;
};

}  // namespace bench
