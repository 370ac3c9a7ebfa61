/*
 * Reads shortcut files through one shell link object, fetches icons as owned handles and prepares
 * requests for ShellExecuteExW. A reader must be checked with Created before use, since its other
 * methods use the interface pointers without a test. Load comes next; Resolve and the getters then
 * work on the file loaded last.
 */
#include "framework/Shell.h"

namespace fw {

namespace {

// The buffer size for every string that the shell returns.
constexpr int kShellBuffer = 1024;

}  // namespace

TShellLinkReader::TShellLinkReader() {
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IID_IShellLinkW, reinterpret_cast<void**>(link_.put()))))
        return;
    // Obtained last, so a set persist_ means that link_ is set too.
    link_->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(persist_.put()));
}

bool TShellLinkReader::Load(const std::wstring& Path) {
    return SUCCEEDED(persist_->Load(Path.c_str(), STGM_READ));
}

bool TShellLinkReader::Resolve() {
    // SUCCEEDED would also accept S_FALSE; only S_OK counts as resolved.
    return link_->Resolve(nullptr, SLR_NO_UI) == S_OK;
}

std::wstring TShellLinkReader::Path() {
    wchar_t buffer[kShellBuffer] = L"";
    WIN32_FIND_DATAW unused;
    // A link without a file path gives S_FALSE, which passes this test; the buffer, empty from the
    // start, is then the answer.
    if (FAILED(link_->GetPath(buffer, kShellBuffer, &unused, SLGP_UNCPRIORITY))) return {};
    return buffer;
}

std::wstring TShellLinkReader::IconLocation(int& Index) {
    wchar_t buffer[kShellBuffer] = L"";
    Index = 0;
    if (FAILED(link_->GetIconLocation(buffer, kShellBuffer, &Index))) return {};
    return buffer;
}

std::wstring TShellLinkReader::Description() {
    wchar_t buffer[kShellBuffer] = L"";
    if (FAILED(link_->GetDescription(buffer, kShellBuffer))) return {};
    return buffer;
}

UniqueIcon ExtractSmallIcon(const std::wstring& File, int Index) {
    HICON large = nullptr, small = nullptr;
    ExtractIconExW(File.c_str(), Index, &large, &small, 1);
    // The call hands over both icons, and each must be destroyed by its receiver.
    if (large) DestroyIcon(large);
    return UniqueIcon(small);
}

UniqueIcon AssociatedIcon(const std::wstring& File) {
    // The call writes the path of the icon's file into the buffer.
    wchar_t buffer[kShellBuffer];
    // A path longer than 1023 characters is cut, leaving room for the zero.
    lstrcpynW(buffer, File.c_str(), kShellBuffer);
    WORD index = 0;
    return UniqueIcon(ExtractAssociatedIconW(GetModuleHandleW(nullptr), buffer, &index));
}

UniqueIcon FileTypeIcon(const std::wstring& File, DWORD Attributes) {
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(File.c_str(), Attributes, &info, sizeof info,
                        SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES))
        return UniqueIcon();
    return UniqueIcon(info.hIcon);
}

UniqueIcon StockIcon(SHSTOCKICONID Id) {
    SHSTOCKICONINFO info{};
    // The call rejects a structure whose size is not set.
    info.cbSize = sizeof info;
    if (FAILED(SHGetStockIconInfo(Id, SHGSI_ICON | SHGSI_SMALLICON, &info))) return UniqueIcon();
    return UniqueIcon(info.hIcon);
}

// Only the pointers are stored: both strings must live until the request has been executed.
SHELLEXECUTEINFOW ShellFileRequest(ULONG Mask, const wchar_t* Verb, const wchar_t* File) {
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = Mask;
    request.lpVerb = Verb;
    request.lpFile = File;
    request.nShow = SW_SHOW;
    return request;
}

bool ShellRequestSucceeded(const SHELLEXECUTEINFOW& Request) {
    // hInstApp holds a number, not a usable handle: 2, for instance, means file not found. A
    // request not yet executed holds 0 and counts as failed.
    return reinterpret_cast<INT_PTR>(Request.hInstApp) > 32;
}

}  // namespace fw
