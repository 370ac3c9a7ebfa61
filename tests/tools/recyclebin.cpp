// recyclebin: lists what the shell's Recycle Bin folder holds, one item a line as
// "NAME<TAB>ORIGINAL FOLDER" (the folder's first two detail columns), in UTF-8.
// Exit code: 0 listed, 1 the folder could not be read.
#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <string>

namespace {

void PrintLine(const std::wstring& Line) {
    // With its line break the text is never empty, so the conversion below always has something to
    // convert.
    const std::wstring text = Line + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// A column that cannot be read gives an empty string, so the line still has its tab.
std::wstring Detail(IShellFolder2* Folder, PCUITEMID_CHILD Item, UINT Column) {
    SHELLDETAILS details{};
    if (FAILED(Folder->GetDetailsOf(Item, Column, &details))) return L"";
    wchar_t* text = nullptr;
    // A STRRET can hold its text in several forms, one of them an offset into the item, hence the
    // Item argument. The result is a new string that is freed below.
    if (FAILED(StrRetToStrW(&details.str, Item, &text))) return L"";
    std::wstring result(text);
    CoTaskMemFree(text);
    return result;
}

}  // namespace

int wmain() {
    if (FAILED(CoInitialize(nullptr))) return 1;
    PIDLIST_ABSOLUTE bin = nullptr;
    IShellFolder* desktop = nullptr;
    IShellFolder2* folder = nullptr;
    IEnumIDList* items = nullptr;
    int result = 1;
    // Each step needs the one before. EnumObjects is compared with S_OK because S_FALSE also
    // counts as success but brings no enumerator.
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, &bin)) && SUCCEEDED(SHGetDesktopFolder(&desktop)) &&
        SUCCEEDED(desktop->BindToObject(bin, nullptr, IID_IShellFolder2, reinterpret_cast<void**>(&folder))) &&
        folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, &items) == S_OK) {
        PITEMID_CHILD item = nullptr;
        while (items->Next(1, &item, nullptr) == S_OK) {
            PrintLine(Detail(folder, item, 0) + L"\t" + Detail(folder, item, 1));
            // Each item that Next hands out belongs to the caller.
            CoTaskMemFree(item);
        }
        result = 0;
    }
    // Reached after a failure at any step, so only what was obtained is released, and before COM
    // is closed.
    if (items) items->Release();
    if (folder) folder->Release();
    if (desktop) desktop->Release();
    if (bin) CoTaskMemFree(bin);
    CoUninitialize();
    return result;
}
