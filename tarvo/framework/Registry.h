// An open registry key: typed reads and writes of its values, its value names, subkey removal.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// Owns one open key handle and closes it when it goes. Reads and writes throw fw::Exception
// with the value's name: "Failed to get data for '…'" when the stored data does not fit the
// expected size, "Invalid data type for '…'" when it has another type, and "Failed to set data
// for '…'" when a write fails; with the call's name and code when a call failed. A key that
// exists but cannot be opened (ERROR_ACCESS_DENIED: not with that access), and one that cannot
// be created, throw fw::Exception "Cannot open the registry key '…'" with its path, the call's
// name and its code.
class TRegistryKey {
public:
    // Takes ownership of an open key handle.
    explicit TRegistryKey(HKEY key) noexcept : key_(key) {}
    TRegistryKey(TRegistryKey&& other) noexcept;
    TRegistryKey& operator=(TRegistryKey&& other) noexcept;
    TRegistryKey(const TRegistryKey&) = delete;
    TRegistryKey& operator=(const TRegistryKey&) = delete;
    ~TRegistryKey();

    // `path` below `root` for reading only; none when it or a parent does not exist.
    static std::optional<TRegistryKey> OpenReadOnly(HKEY root, const std::wstring& path);
    // `path` below `root` with full access, without creating it; none when it does not exist.
    static std::optional<TRegistryKey> Open(HKEY root, const std::wstring& path);
    // `path` below `root` with full access, created together with any missing parents.
    static TRegistryKey OpenOrCreate(HKEY root, const std::wstring& path);

    HKEY Handle() const noexcept { return key_; }

    bool ValueExists(const std::wstring& name) const;
    // A REG_DWORD; any number but 0 is true.
    bool ReadBool(const std::wstring& name) const;
    int32_t ReadInteger(const std::wstring& name) const;
    // A REG_SZ or REG_EXPAND_SZ (unexpanded), up to its first zero character.
    std::wstring ReadString(const std::wstring& name) const;

    // REG_DWORD 0 or 1.
    void WriteBool(const std::wstring& name, bool value);
    void WriteInteger(const std::wstring& name, int32_t value);
    // REG_SZ.
    void WriteString(const std::wstring& name, const std::wstring& value);

    // Every value's name with its data as ReadString gives it, or none where ReadString would
    // throw (no string); one call per value.
    struct TStringValue {
        std::wstring Name;
        std::optional<std::wstring> Text;
    };
    std::vector<TStringValue> ReadStringValues() const;
    // Removes the value; false when it could not.
    bool DeleteValue(const std::wstring& name);
    // Removes the subkey `path` with everything below it; false when it could not.
    bool DeleteKey(const std::wstring& path);

private:
    HKEY key_;
};

}  // namespace fw
