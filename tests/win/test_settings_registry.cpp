// The registry key class against the real registry.
#include <algorithm>
#include <functional>

#include "framework/Registry.h"
#include "test_settings_fixture.h"

namespace {

using fw::TRegistryKey;
using settings_test::Bytes;
using settings_test::ErrorOf;
using settings_test::GetRaw;
using settings_test::RawValue;
using settings_test::SetRaw;

// Checks the key class by going round it on one side of each test: SetRaw prepares the bytes that
// the class reads, and GetRaw examines the bytes that it writes. An error common to its reading
// and its writing therefore cannot cancel out. The class reports a missing key or value through
// its return value, but throws for a refused access or an unsuitable type, with the name in the
// message. Most tests work on a key "K", which has to exist before it is opened, since only
// OpenOrCreate makes one.
class SettingsRegistryKey : public settings_test::PrivateRegistry {
protected:
    // The case's key, holding one value "V" with the given type and bytes.
    TRegistryKey KeyWith(DWORD type, const std::vector<BYTE>& data) {
        // Setting a value replaces its former type and bytes, so a loop can call this for each
        // case without clearing up.
        SetRaw(Root(), L"K", L"V", type, data);
        // The result is dereferenced unchecked because the line above has made the key. The move
        // hands the open key to the caller.
        return std::move(*TRegistryKey::OpenReadOnly(Root(), L"K"));
    }
};

TEST_F(SettingsRegistryKey, OpensOnlyWhatExistsUnlessAskedToCreate) {
    EXPECT_FALSE(TRegistryKey::OpenReadOnly(Root(), L"A\\B"));
    EXPECT_FALSE(TRegistryKey::Open(Root(), L"A\\B"));
    // A failed open must leave nothing behind, not even the first level of the path.
    EXPECT_FALSE(settings_test::KeyExists(Root(), L"A"));

    // The returned key is dropped at once, as only its effect on the registry matters. Opening
    // "A\B" below shows that the levels in between were made too.
    TRegistryKey::OpenOrCreate(Root(), L"A\\B\\C");
    EXPECT_TRUE(TRegistryKey::OpenReadOnly(Root(), L"A\\B\\C"));
    EXPECT_TRUE(TRegistryKey::Open(Root(), L"A\\B"));
}

// A key that exists but may not be opened so is no missing key: the error names the key, the
// call and the system's code.
TEST_F(SettingsRegistryKey, AKeyThatMayNotBeOpenedThrowsWithTheCallAndItsCode) {
    const settings_test::ReadsDenied denied(Root(), L"K");
    // Each entry goes with the call name at the same index below. The two ways to open share one
    // system call, while creating uses another, and a denied key must not pass for a new one there
    // either.
    const std::function<void()> opens[] = {[&] { TRegistryKey::OpenReadOnly(Root(), L"K"); },
                                           [&] { TRegistryKey::Open(Root(), L"K"); },
                                           [&] { TRegistryKey::OpenOrCreate(Root(), L"K"); }};
    const std::wstring calls[] = {L"RegOpenKeyExW", L"RegOpenKeyExW", L"RegCreateKeyExW"};
    for (size_t i = 0; i < std::size(opens); ++i) {
        try {
            opens[i]();
            // This records the failure without leaving the loop, so the remaining ways to open are
            // still tried.
            ADD_FAILURE() << "open " << i << " did not throw";
        } catch (const fw::Exception& e) {
            EXPECT_EQ(e.Message(), L"Cannot open the registry key 'K'") << i;
            EXPECT_EQ(std::wstring(e.Call()), calls[i]) << i;
            EXPECT_EQ(e.Code(), static_cast<uint32_t>(ERROR_ACCESS_DENIED)) << i;
        }
    }
}

TEST_F(SettingsRegistryKey, ReadsNumbersFromDwords) {
    // The upper half of the unsigned range reads as negative: 0xFFFFFFFD is 2^32 - 3 and becomes
    // -3, and 0x80000000 becomes the lowest number. As a boolean each of them is true, since only
    // zero is false.
    const std::vector<std::pair<DWORD, int32_t>> cases{
        {0, 0}, {8, 8}, {20000, 20000}, {0xFFFFFFFDu, -3}, {0x80000000u, INT32_MIN}};
    for (const auto& [stored, number] : cases) {
        const TRegistryKey key = KeyWith(REG_DWORD, Bytes(stored));
        EXPECT_EQ(key.ReadInteger(L"V"), number) << stored;
        EXPECT_EQ(key.ReadBool(L"V"), stored != 0) << stored;
    }
}

TEST_F(SettingsRegistryKey, ReadsStringsRawUpToTheFirstZero) {
    auto noTerminator = Bytes(std::wstring(L"C:\\Links"));
    // Bytes adds a terminating zero, and this cuts it off again. The registry does not insist on
    // one, so a reader has to stop at the stored size as well.
    noTerminator.resize(noTerminator.size() - sizeof(wchar_t));
    // The inner zero case passes its length, 4 characters, the zero and 4 more, because the string
    // would otherwise end at the zero before it was stored. The long one takes 10002 bytes with
    // its terminator, and a value without bytes reads as an empty string.
    const std::vector<std::tuple<const char*, DWORD, std::vector<BYTE>, std::wstring>> cases{
        {"plain", REG_SZ, Bytes(std::wstring(L"C:\\Ярлыки")), L"C:\\Ярлыки"},
        {"unexpanded", REG_EXPAND_SZ, Bytes(std::wstring(L"%TEMP%\\x")), L"%TEMP%\\x"},
        {"inner zero", REG_SZ, Bytes(std::wstring(L"C:\\a\0junk", 9)), L"C:\\a"},
        {"no terminator", REG_SZ, noTerminator, L"C:\\Links"},
        {"no bytes", REG_SZ, {}, L""},
        {"long", REG_SZ, Bytes(std::wstring(5000, L'x')), std::wstring(5000, L'x')},
    };
    for (const auto& [label, type, data, text] : cases)
        EXPECT_EQ(KeyWith(type, data).ReadString(L"V"), text) << label;
}

TEST_F(SettingsRegistryKey, ReadsOfAnotherTypeOrSizeFailWithTheValueName) {
    // The enumerators are indices into the array of readers in the loop, so both must keep the
    // same order.
    enum Reader { Integer, Bool, String };
    const std::wstring getFailed = L"Failed to get data for 'V'";
    const std::wstring invalid = L"Invalid data type for 'V'";
    // Size decides which message a number gives. "fast" takes 10 bytes with its zero and does not
    // fit the 4 of a number, so getting the data fails. "1" takes exactly 4 and an empty string 2,
    // so they are fetched and then refused for their type. A dword of 2 bytes has the right type
    // but still fails.
    const std::vector<std::tuple<const char*, Reader, DWORD, std::vector<BYTE>, std::wstring>>
        cases{
            {"long string as number", Integer, REG_SZ, Bytes(std::wstring(L"fast")), getFailed},
            {"short string as number", Integer, REG_SZ, Bytes(std::wstring(L"1")), invalid},
            {"empty string as number", Integer, REG_SZ, Bytes(std::wstring()), invalid},
            {"4 binary bytes as number", Integer, REG_BINARY, {1, 0, 0, 0}, invalid},
            {"qword as number", Integer, REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, getFailed},
            {"short dword as number", Integer, REG_DWORD, {1, 0}, getFailed},
            {"string as boolean", Bool, REG_SZ, Bytes(std::wstring(L"true")), getFailed},
            {"dword as string", String, REG_DWORD, Bytes(DWORD{1}), invalid},
            {"multi-string as string", String, REG_MULTI_SZ, Bytes(std::wstring(L"a\0", 2)),
             invalid},
            {"binary as string", String, REG_BINARY, {'a', 0}, invalid},
        };
    for (const auto& [label, reader, type, data, message] : cases) {
        const TRegistryKey key = KeyWith(type, data);
        const std::function<void()> read[] = {[&] { key.ReadInteger(L"V"); },
                                              [&] { key.ReadBool(L"V"); },
                                              [&] { key.ReadString(L"V"); }};
        EXPECT_EQ(ErrorOf(read[reader]), message) << label;
    }
}

TEST_F(SettingsRegistryKey, WritesDwordsAndZeroTerminatedStrings) {
    TRegistryKey key = TRegistryKey::OpenOrCreate(Root(), L"K");
    key.WriteBool(L"On", true);
    key.WriteBool(L"Off", false);
    key.WriteInteger(L"Negative", -3);
    key.WriteString(L"Text", L"C:\\Ярлыки");
    key.WriteString(L"Empty", L"");

    // The negative number keeps its bits as an unsigned one. The empty string is stored as its
    // terminator alone, which is 2 bytes and not a value without data.
    const std::vector<std::pair<std::wstring, RawValue>> expected{
        {L"On", {REG_DWORD, Bytes(DWORD{1})}},
        {L"Off", {REG_DWORD, Bytes(DWORD{0})}},
        {L"Negative", {REG_DWORD, Bytes(DWORD{0xFFFFFFFDu})}},
        {L"Text", {REG_SZ, Bytes(std::wstring(L"C:\\Ярлыки"))}},
        {L"Empty", {REG_SZ, Bytes(std::wstring())}},
    };
    for (const auto& [name, value] : expected) {
        const auto stored = GetRaw(Root(), L"K", name);
        // It has to stop the test here, because the next lines dereference the result.
        ASSERT_TRUE(stored) << testing::PrintToString(name);
        EXPECT_EQ(stored->Type, value.Type) << testing::PrintToString(name);
        EXPECT_EQ(stored->Data, value.Data) << testing::PrintToString(name);
    }
}

TEST_F(SettingsRegistryKey, WritesToAReadOnlyKeyFailWithTheValueName) {
    // A read-only open makes no key, so it is made here first.
    TRegistryKey::OpenOrCreate(Root(), L"K");
    auto key = TRegistryKey::OpenReadOnly(Root(), L"K");
    ASSERT_TRUE(key);
    EXPECT_EQ(ErrorOf([&] { key->WriteBool(L"Animated", true); }),
              L"Failed to set data for 'Animated'");
    EXPECT_EQ(ErrorOf([&] { key->WriteInteger(L"BtnAlign", 1); }),
              L"Failed to set data for 'BtnAlign'");
    EXPECT_EQ(ErrorOf([&] { key->WriteString(L"LnkDir", L"C:\\"); }),
              L"Failed to set data for 'LnkDir'");
    // The same write has just been seen to throw. It is repeated because ErrorOf gives only the
    // message, and the call and the code have to be read from the exception itself.
    try {
        key->WriteString(L"LnkDir", L"C:\\");
    } catch (const fw::Exception& e) {
        EXPECT_EQ(std::wstring(e.Call()), L"RegSetValueExW");
        EXPECT_EQ(e.Code(), static_cast<uint32_t>(ERROR_ACCESS_DENIED));
    }
}

TEST_F(SettingsRegistryKey, ReadsEveryValueWithItsTextAndTellsWhichExist) {
    // Value names may be much longer than key names, which end at 255 characters, so the listing
    // needs room for more than that.
    const std::wstring longName(300, L'n');
    std::vector<std::wstring> names{L"1", L"10", L"Ярлык", longName, L"empty", L"number"};
    for (const auto& name : names) SetRaw(Root(), L"K", name, REG_SZ, Bytes(std::wstring(L"x")));
    // A value without data must still be listed, with an empty text rather than none.
    SetRaw(Root(), L"K", L"empty", REG_SZ, {});
    SetRaw(Root(), L"K", L"number", REG_DWORD, Bytes(DWORD{1}));
    // This text takes 4022 bytes with its terminator while most others take 4, so the listing has
    // to cope with data of very different sizes.
    SetRaw(Root(), L"K", L"1", REG_SZ, Bytes(std::wstring(L"long text ") + std::wstring(2000, L't')));
    // It lies in a subkey, so neither the listing nor ValueExists may find it from "K".
    SetRaw(Root(), L"K\\Sub", L"below", REG_SZ, Bytes(std::wstring(L"x")));
    const auto key = TRegistryKey::OpenReadOnly(Root(), L"K");
    ASSERT_TRUE(key);

    std::vector<std::wstring> listed;
    for (const TRegistryKey::TStringValue& value : key->ReadStringValues()) {
        listed.push_back(value.Name);
        // As ReadString reads it, or none where ReadString throws.
        if (value.Name == L"number") {
            EXPECT_FALSE(value.Text);
        } else {
            EXPECT_EQ(value.Text, key->ReadString(value.Name)) << testing::PrintToString(value.Name);
        }
    }
    // The registry promises no order for its values, so both lists are sorted before they are
    // compared.
    std::ranges::sort(listed);
    std::ranges::sort(names);
    EXPECT_EQ(listed, names);
    EXPECT_TRUE(key->ValueExists(L"empty"));
    EXPECT_TRUE(key->ValueExists(longName));
    EXPECT_FALSE(key->ValueExists(L"below"));
    EXPECT_FALSE(key->ValueExists(L"2"));
}

TEST_F(SettingsRegistryKey, DeletesAKeyWithEverythingBelowIt) {
    SetRaw(Root(), L"K\\Buttons", L"1", REG_SZ, Bytes(std::wstring(L"x")));
    SetRaw(Root(), L"K\\Buttons\\Old\\Older", L"2", REG_SZ, Bytes(std::wstring(L"y")));
    SetRaw(Root(), L"K", L"Kept", REG_DWORD, Bytes(DWORD{1}));
    auto key = TRegistryKey::Open(Root(), L"K");
    ASSERT_TRUE(key);

    // True means that something was deleted. The same call further down finds nothing and returns
    // false without throwing, so a caller need not check first. DeleteValue follows the same rule.
    EXPECT_TRUE(key->DeleteKey(L"Buttons"));
    EXPECT_FALSE(settings_test::KeyExists(Root(), L"K\\Buttons"));
    // A value beside the deleted subkey must stay.
    EXPECT_TRUE(GetRaw(Root(), L"K", L"Kept"));
    EXPECT_FALSE(key->DeleteKey(L"Buttons"));

    EXPECT_TRUE(key->DeleteValue(L"Kept"));
    EXPECT_FALSE(GetRaw(Root(), L"K", L"Kept"));
    EXPECT_FALSE(key->DeleteValue(L"Kept"));
}

}  // namespace
