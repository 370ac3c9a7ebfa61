// A registry tree that one test case owns, and raw access to it that bypasses the code under test.
#pragma once
#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/SettingsStore.h"
#include "core/PanelSettings.h"
#include "framework/Exception.h"

namespace settings_test {

// Type and bytes of a stored value.
struct RawValue {
    DWORD Type;
    std::vector<BYTE> Data;
};

inline std::vector<BYTE> Bytes(DWORD number) {
    const auto* p = reinterpret_cast<const BYTE*>(&number);
    return {p, p + sizeof number};
}

// The string's characters and its terminating zero.
inline std::vector<BYTE> Bytes(const std::wstring& text) {
    const auto* p = reinterpret_cast<const BYTE*>(text.c_str());
    return {p, p + (text.size() + 1) * sizeof(wchar_t)};
}

inline HKEY CreateKey(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS)
        << testing::PrintToString(path);
    return key;
}

inline void SetRaw(HKEY root, const std::wstring& path, const std::wstring& name, DWORD type,
                   const std::vector<BYTE>& data) {
    HKEY key = CreateKey(root, path);
    EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, data.data(),
                             static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

inline std::optional<RawValue> GetRaw(HKEY root, const std::wstring& path,
                                      const std::wstring& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
    RawValue value{REG_NONE, {}};
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &value.Type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.Data.resize(size);
        status = RegQueryValueExW(key, name.c_str(), nullptr, &value.Type, value.Data.data(),
                                  &size);
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return value;
}

inline bool KeyExists(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// Names of the values, or of the subkeys, of a key.
inline std::vector<std::wstring> Names(HKEY root, const std::wstring& path, bool subkeys) {
    std::vector<std::wstring> names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD length = 256;
        const LSTATUS status =
            subkeys ? RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr)
                    : RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    RegCloseKey(key);
    return names;
}

// Lets everyone read and delete the key but neither write to it nor create keys below it, as
// for a user without write access to a machine-wide key.
inline void DenyWrites(HKEY root, const std::wstring& path) {
    HKEY key = CreateKey(root, path);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        L"D:P(A;;KRSD;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
    EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
    LocalFree(descriptor);
    RegCloseKey(key);
}

// For its scope no one may read the key, which can still be written, deleted and given its
// permissions back, as for a key of another user's or a locked-down one.
class ReadsDenied {
public:
    ReadsDenied(HKEY root, std::wstring path) : root_(root), path_(std::move(path)) {
        Secure(KEY_ALL_ACCESS, L"D:P(A;;KWSDWD;;;WD)");
    }
    ~ReadsDenied() { Secure(WRITE_DAC, L"D:P(A;;KA;;;WD)"); }
    ReadsDenied(const ReadsDenied&) = delete;
    ReadsDenied& operator=(const ReadsDenied&) = delete;

private:
    void Secure(REGSAM access, const wchar_t* dacl) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(root_, path_.c_str(), 0, nullptr, 0, access, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(dacl, SDDL_REVISION_1, &descriptor, nullptr));
        EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
        LocalFree(descriptor);
        RegCloseKey(key);
    }

    HKEY root_;
    std::wstring path_;
};

// The message of the fw::Exception that `action` throws, or "(no error)".
template <class Action>
std::wstring ErrorOf(Action&& action) {
    try {
        action();
    } catch (const fw::Exception& error) {
        return error.Message();
    }
    return L"(no error)";
}

// HKCU\Software\LumioPanel Tests, emptied before and removed after each case.
class PrivateRegistry : public testing::Test {
protected:
    static constexpr wchar_t kRoot[] = L"Software\\LumioPanel Tests";

    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
        root_ = CreateKey(HKEY_CURRENT_USER, kRoot);
    }

    void TearDown() override {
        RegCloseKey(root_);
        RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
    }

    HKEY Root() const { return root_; }

private:
    HKEY root_ = nullptr;
};

// The store's user and machine roots below the private tree, with a Run key as on a real system.
class SettingsStoreTest : public PrivateRegistry {
protected:
    static constexpr wchar_t kProgram[] = L"C:\\Program Files\\Lumio Panel\\tarvo.exe";
    // Below Root().
    static inline const std::wstring kSettingsPath = std::wstring(L"User\\") + store::kSettingsKey;
    static inline const std::wstring kButtonsPath = kSettingsPath + L"\\" + store::kButtonsKey;
    static inline const std::wstring kRunPath = std::wstring(L"Machine\\") + store::kRunKey;

    void SetUp() override {
        PrivateRegistry::SetUp();
        user_ = CreateKey(Root(), L"User");
        machine_ = CreateKey(Root(), L"Machine");
        RegCloseKey(CreateKey(Root(), kRunPath));
    }

    void TearDown() override {
        RegCloseKey(user_);
        RegCloseKey(machine_);
        PrivateRegistry::TearDown();
    }

    // An empty tree again, for the next case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }

    store::Location At(const std::wstring& program = kProgram) const {
        return {user_, machine_, program};
    }

    void StoreSetting(const std::wstring& name, DWORD type, const std::vector<BYTE>& data) {
        SetRaw(Root(), kSettingsPath, name, type, data);
    }

    void StoreRunValue(const std::wstring& text) {
        SetRaw(Root(), kRunPath, store::kRunValue, REG_SZ, Bytes(text));
    }

    std::optional<RawValue> RunValue() const { return GetRaw(Root(), kRunPath, store::kRunValue); }

private:
    HKEY user_ = nullptr;
    HKEY machine_ = nullptr;
};

// What a load gives with nothing stored.
inline const core::TPanelSettings kDefaults{true, true, false, false, true, true,
                                            8,    100,  2000,  0,     0,    L"",  0x064C,
                                            true, true, 0,     true};

// Every field, for comparisons that name what differs.
inline std::wstring Describe(const core::TPanelSettings& s) {
    return L"Animated=" + std::to_wstring(s.Animated) + L" FlatBtns=" + std::to_wstring(s.FlatBtns) +
           L" HintBtn=" + std::to_wstring(s.HintBtn) + L" DescHint=" + std::to_wstring(s.DescHint) +
           L" AutoStart=" + std::to_wstring(s.AutoStart) + L" AutoHide=" +
           std::to_wstring(s.AutoHide) + L" AnimateSpeed=" + std::to_wstring(s.AnimateSpeed) +
           L" HintDelay=" + std::to_wstring(s.HintDelay) + L" AutoHideDelay=" +
           std::to_wstring(s.AutoHideDelay) + L" BtnAlign=" + std::to_wstring(s.BtnAlign) +
           L" LeftBtn=" + std::to_wstring(s.LeftBtn) + L" LnkDir=" + s.LnkDir +
           L" HotKey=" + std::to_wstring(s.HotKey) + L" AllMonitors=" + std::to_wstring(s.AllMonitors) +
           L" NotOverFullScreen=" + std::to_wstring(s.NotOverFullScreen) + L" RevealDelay=" +
           std::to_wstring(s.RevealDelay) + L" KeepUnderPointer=" + std::to_wstring(s.KeepUnderPointer);
}

}  // namespace settings_test
