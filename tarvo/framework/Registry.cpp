#include "framework/Registry.h"

#include <algorithm>
#include <utility>

#include "framework/Exception.h"

namespace fw {

namespace {

// With ERROR_SUCCESS the call read the data, but they do not fit.
[[noreturn]] void ThrowGetDataFailed(const std::wstring& name, LSTATUS status) {
    std::wstring message = L"Failed to get data for '" + name + L"'";
    if (status == ERROR_SUCCESS) throw Exception(std::move(message));
    throw Exception(std::move(message), L"RegQueryValueExW", static_cast<uint32_t>(status));
}

// The value was read, but is not of the type asked for: no call failed.
[[noreturn]] void ThrowInvalidDataType(const std::wstring& name) {
    throw Exception(L"Invalid data type for '" + name + L"'");
}

[[noreturn]] void ThrowOpenFailed(const wchar_t* call, const std::wstring& path, LSTATUS status) {
    throw Exception(L"Cannot open the registry key '" + path + L"'", call, static_cast<uint32_t>(status));
}

// A key or a parent of it that does not exist.
bool Missing(LSTATUS status) {
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND;
}

std::optional<TRegistryKey> OpenExisting(HKEY root, const std::wstring& path, REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS status = RegOpenKeyExW(root, path.c_str(), 0, access, &key);
    if (status == ERROR_SUCCESS) return TRegistryKey(key);
    if (Missing(status)) return std::nullopt;
    ThrowOpenFailed(L"RegOpenKeyExW", path, status);
}

void SetValue(HKEY key, const std::wstring& name, DWORD type, const void* data, DWORD size) {
    const LSTATUS status = RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    if (status != ERROR_SUCCESS)
        throw Exception(L"Failed to set data for '" + name + L"'", L"RegSetValueExW", static_cast<uint32_t>(status));
}

}  // namespace

// The source is left with a null key, which its destructor skips, so the handle is closed once.
TRegistryKey::TRegistryKey(TRegistryKey&& other) noexcept
    : key_(std::exchange(other.key_, nullptr)) {}

TRegistryKey& TRegistryKey::operator=(TRegistryKey&& other) noexcept {
    // Without this test a self-move would close the key and then keep the closed handle.
    if (this != &other) {
        if (key_) RegCloseKey(key_);
        key_ = std::exchange(other.key_, nullptr);
    }
    return *this;
}

TRegistryKey::~TRegistryKey() {
    if (key_) RegCloseKey(key_);
}

std::optional<TRegistryKey> TRegistryKey::OpenReadOnly(HKEY root, const std::wstring& path) {
    return OpenExisting(root, path, KEY_READ);
}

std::optional<TRegistryKey> TRegistryKey::Open(HKEY root, const std::wstring& path) {
    // Asks for all rights: a key that the user may only read gives nothing here, though
    // OpenReadOnly opens it.
    return OpenExisting(root, path, KEY_ALL_ACCESS);
}

TRegistryKey TRegistryKey::OpenOrCreate(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) ThrowOpenFailed(L"RegCreateKeyExW", path, status);
    return TRegistryKey(key);
}

bool TRegistryKey::ValueExists(const std::wstring& name) const {
    // Neither type nor data is asked for, so ReadInteger can still throw for a value that exists.
    return RegQueryValueExW(key_, name.c_str(), nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

bool TRegistryKey::ReadBool(const std::wstring& name) const {
    // A missing value throws rather than reading as false; where absence is normal, ask
    // ValueExists first.
    return ReadInteger(name) != 0;
}

int32_t TRegistryKey::ReadInteger(const std::wstring& name) const {
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof value;
    // Data longer than a DWORD fails here with ERROR_MORE_DATA, whatever its type.
    const LSTATUS status =
        RegQueryValueExW(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    if (status != ERROR_SUCCESS) ThrowGetDataFailed(name, status);
    if (type != REG_DWORD) ThrowInvalidDataType(name);
    if (size != sizeof value) ThrowGetDataFailed(name, status);
    return static_cast<int32_t>(value);
}

std::wstring TRegistryKey::ReadString(const std::wstring& name) const {
    std::wstring text;
    DWORD type = REG_NONE;
    LSTATUS status;
    do {
        DWORD size = 0;
        status = RegQueryValueExW(key_, name.c_str(), nullptr, &type, nullptr, &size);
        if (status != ERROR_SUCCESS) ThrowGetDataFailed(name, status);
        if (type != REG_SZ && type != REG_EXPAND_SZ) ThrowInvalidDataType(name);
        // Room for an odd byte count; the stored data need not end with a zero.
        text.assign((size + 1) / sizeof(wchar_t), L'\0');
        status = RegQueryValueExW(key_, name.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(text.data()), &size);
        // The value can grow between the two calls; then ask again.
    } while (status == ERROR_MORE_DATA);
    if (status != ERROR_SUCCESS) ThrowGetDataFailed(name, status);
    if (type != REG_SZ && type != REG_EXPAND_SZ) ThrowInvalidDataType(name);
    const size_t zero = text.find(L'\0');
    if (zero != std::wstring::npos) text.resize(zero);
    return text;
}

void TRegistryKey::WriteBool(const std::wstring& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void TRegistryKey::WriteInteger(const std::wstring& name, int32_t value) {
    const DWORD data = static_cast<DWORD>(value);
    SetValue(key_, name, REG_DWORD, &data, sizeof data);
}

void TRegistryKey::WriteString(const std::wstring& name, const std::wstring& value) {
    // The size in bytes includes the closing zero: "ab" takes (2 + 1) * 2 = 6. A zero inside the
    // value is stored too, but ReadString stops there.
    const DWORD size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    SetValue(key_, name, REG_SZ, value.c_str(), size);
}

std::vector<TRegistryKey::TStringValue> TRegistryKey::ReadStringValues() const {
    std::vector<TStringValue> values;
    DWORD longestName = 0, longestData = 0;
    if (RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longestName,
                         &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return values;
    std::wstring name(longestName + 1, L'\0');
    std::vector<BYTE> data(longestData + sizeof(wchar_t));
    for (DWORD index = 0;;) {
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD size = static_cast<DWORD>(data.size());
        DWORD type = REG_NONE;
        const LSTATUS status = RegEnumValueW(key_, index, name.data(), &nameLength, nullptr, &type, data.data(), &size);
        if (status == ERROR_MORE_DATA) {
            // A longer value was added since the sizes were asked.
            name.resize(name.size() * 2);
            data.resize(data.size() * 2);
            continue;
        }
        if (status != ERROR_SUCCESS) break;
        TStringValue& value = values.emplace_back();
        value.Name.assign(name.data(), nameLength);
        if (type == REG_SZ || type == REG_EXPAND_SZ) {
            std::wstring text((size + 1) / sizeof(wchar_t), L'\0');
            std::copy(data.begin(), data.begin() + size, reinterpret_cast<BYTE*>(text.data()));
            const size_t zero = text.find(L'\0');
            if (zero != std::wstring::npos) text.resize(zero);
            value.Text = std::move(text);
        }
        ++index;
    }
    return values;
}

bool TRegistryKey::DeleteValue(const std::wstring& name) {
    return RegDeleteValueW(key_, name.c_str()) == ERROR_SUCCESS;
}

bool TRegistryKey::DeleteKey(const std::wstring& path) {
    return RegDeleteTreeW(key_, path.c_str()) == ERROR_SUCCESS;
}

}  // namespace fw
