// probe: inspects and drives the windows of a running Windows session from outside.
//
//   probe [-c CLASS] COMMAND ARGS...
//
// A window is named by its exact window text; -c narrows the match to one window class. Among
// the top-level windows that match, a visible one is preferred. Window texts are printed as
// UTF-8. Exit code: 0 done (or true), 1 not found (or false, or timed out), 2 usage error.
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "edgewatch/EdgeRecord.h"

namespace {

constexpr int kDone = 0;
constexpr int kNo = 1;
constexpr int kUsage = 2;
// PollUntil's default pause between two checks; CmdGrab passes 1 instead, to catch a moving
// window.
constexpr DWORD kPollMs = 20;
constexpr UINT kSendTimeoutMs = 30000;

// Thrown while arguments are parsed and caught in wmain, which writes the message to stderr and
// ends with kUsage.
struct UsageError {
    std::wstring message;
};

// ---- output -------------------------------------------------------------------------------

void WriteUtf8(HANDLE out, const std::wstring& text)
{
    // A conversion of length 0 counts as a failure in WideCharToMultiByte, so empty text stops
    // here.
    if (text.empty()) return;
    const int wideLen = static_cast<int>(text.size());
    // The first call only measures. The length is passed explicitly, so no terminator is counted
    // or written.
    const int len = WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLen, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(len), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLen, bytes.data(), len, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// Writes one line to stdout at once, so a reader sees it while the probe still runs.
void Print(const std::wstring& line)
{
    WriteUtf8(GetStdHandle(STD_OUTPUT_HANDLE), line + L"\n");
}

std::wstring Hex(ULONG_PTR value)
{
    wchar_t buf[32];
    swprintf(buf, 32, L"0x%llX", static_cast<unsigned long long>(value));
    return buf;
}

std::wstring HandleText(HWND wnd)
{
    return Hex(reinterpret_cast<ULONG_PTR>(wnd));
}

// ---- window facts -------------------------------------------------------------------------

std::wstring TextOf(HWND wnd)
{
    // Never sends a message to another process's window, so a busy target cannot block us.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(wnd)) + 1, L'\0');
    // The extra element leaves room for the terminator. The reported length can exceed the real
    // one, and the text can change between the calls, so the string is cut to what was copied.
    text.resize(static_cast<size_t>(GetWindowTextW(wnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND wnd)
{
    wchar_t buf[256];
    const int len = GetClassNameW(wnd, buf, 256);
    // A window that has gone meanwhile gives length 0, hence an empty class name, which no -c
    // filter equals.
    return std::wstring(buf, static_cast<size_t>(len > 0 ? len : 0));
}

DWORD PidOf(HWND wnd)
{
    // Stays 0 when the handle no longer names a window.
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    return pid;
}

// Left, top, width, height: the edges 10, 20, 110, 70 become "10,20,100,50".
std::wstring RectText(const RECT& r)
{
    return std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," +
           std::to_wstring(r.right - r.left) + L"," + std::to_wstring(r.bottom - r.top);
}

std::wstring WindowRectText(HWND wnd)
{
    RECT r{};
    GetWindowRect(wnd, &r);
    return RectText(r);
}

// A button's caption as the user reads it: mnemonic ampersands removed, "&&" kept as "&".
std::wstring WithoutMnemonics(const std::wstring& text)
{
    std::wstring plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the ampersand and takes the next character as it is: "&Save && Exit" becomes "Save
        // & Exit". An ampersand at the very end has nothing to mark and is kept.
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// Shared by both enumerations. The list is the caller's local vector, which outlives the calls
// because the enumeration finishes before it returns; TRUE asks for the next window.
BOOL CALLBACK CollectWindow(HWND wnd, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(wnd);
    return TRUE;
}

// Handles collected front to back. A window may close before the caller looks at it, so later
// calls on a handle can fail.
std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> all;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
    return all;
}

// EnumChildWindows also descends into children of children, so nested controls are in the list.
std::vector<HWND> ChildWindows(HWND parent)
{
    std::vector<HWND> all;
    EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&all));
    return all;
}

// ---- finding windows ----------------------------------------------------------------------

struct Context {
    std::wstring className;  // empty: any class
    // What follows the command name. wmain has checked the count against the command's minArgs and
    // maxArgs before a handler sees it.
    std::vector<std::wstring> args;
};

// Class and text are both compared exactly, including case.
bool Matches(const Context& ctx, HWND wnd, const std::wstring& text)
{
    if (!ctx.className.empty() && ClassOf(wnd) != ctx.className) return false;
    return TextOf(wnd) == text;
}

// The frontmost visible match wins, even when a hidden one lies in front of it; the first hidden
// match is returned only when the whole list has no visible one.
HWND FindTop(const Context& ctx, const std::wstring& text)
{
    HWND hidden = nullptr;
    for (HWND wnd : TopLevelWindows()) {
        if (!Matches(ctx, wnd, text)) continue;
        if (IsWindowVisible(wnd)) return wnd;
        if (!hidden) hidden = wnd;
    }
    return hidden;
}

// FindTop falls back to a hidden window only when it saw no visible match, so testing its one
// result is enough.
HWND FindVisibleTop(const Context& ctx, const std::wstring& text)
{
    HWND wnd = FindTop(ctx, text);
    return wnd && IsWindowVisible(wnd) ? wnd : nullptr;
}

// The window named by the first argument; a missing window ends the command with kNo.
struct NotFound {};

HWND Target(const Context& ctx)
{
    HWND wnd = FindTop(ctx, ctx.args.at(0));
    if (!wnd) throw NotFound{};
    return wnd;
}

// ---- argument parsing ---------------------------------------------------------------------

long long Number(const std::wstring& text)
{
    wchar_t* end = nullptr;
    // Base 0 reads the prefix: "16" and "0x10" are both 16, while "010" is octal 8. A minus sign
    // is accepted.
    const long long value = std::wcstoll(text.c_str(), &end, 0);
    // Empty text needs its own test, as parsing it also ends at the terminator. Trailing
    // characters, as in "20ms", are refused.
    if (text.empty() || *end != L'\0') throw UsageError{L"not a number: " + text};
    return value;
}

DWORD Milliseconds(const std::wstring& text)
{
    const long long value = Number(text);
    // At most one hour; the check also keeps the value within DWORD.
    if (value < 0 || value > 3600000) throw UsageError{L"bad time in ms: " + text};
    return static_cast<DWORD>(value);
}

struct MessageName {
    const wchar_t* name;
    UINT value;
};

// The names that MessageId accepts in place of a number, spelled exactly so. The two panel
// messages take their values from EdgeRecord.h.
constexpr MessageName kMessages[] = {
    {L"WM_CLOSE", WM_CLOSE},
    {L"WM_COMMAND", WM_COMMAND},
    {L"WM_SYSCOMMAND", WM_SYSCOMMAND},
    {L"WM_ACTIVATEAPP", WM_ACTIVATEAPP},
    {L"WM_SHOWPANEL", edgewatch::WM_SHOWPANEL},
    {L"WM_HIDEPANEL", edgewatch::WM_HIDEPANEL},
    {L"WM_DISPLAYCHANGE", WM_DISPLAYCHANGE},
};

UINT MessageId(const std::wstring& text)
{
    for (const MessageName& m : kMessages)
        if (text == m.name) return m.value;
    // Reached when no name matched, so an unlisted name is reported as "not a number". Any other
    // message can be given by value: "0x10" is the same as WM_CLOSE.
    const long long value = Number(text);
    if (value < 0 || value > 0xFFFF) throw UsageError{L"bad message: " + text};
    return static_cast<UINT>(value);
}

// ---- commands -----------------------------------------------------------------------------

int CmdFind(const Context& ctx)
{
    Print(HandleText(Target(ctx)));
    return kDone;
}

int CmdPid(const Context& ctx)
{
    Print(std::to_wstring(PidOf(Target(ctx))));
    return kDone;
}

int CmdGeom(const Context& ctx)
{
    HWND wnd = Target(ctx);
    RECT w{}, c{};
    GetWindowRect(wnd, &w);
    GetClientRect(wnd, &c);
    // A client rectangle starts at 0,0, so its right and bottom are already the client width and
    // height.
    Print(std::to_wstring(w.left) + L" " + std::to_wstring(w.top) + L" " +
          std::to_wstring(w.right - w.left) + L" " + std::to_wstring(w.bottom - w.top) + L" " +
          std::to_wstring(c.right) + L" " + std::to_wstring(c.bottom));
    return kDone;
}

int CmdStyle(const Context& ctx)
{
    HWND wnd = Target(ctx);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(wnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(wnd, GWL_EXSTYLE));
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together. Both bits must be set; a window with only
    // a thin border has a frame but no caption.
    const bool caption = (style & WS_CAPTION) == WS_CAPTION;
    // Any single border or edge bit, in either style word, counts as a frame.
    const bool frame = (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0 ||
                       (exStyle & (WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE |
                                   WS_EX_WINDOWEDGE)) != 0;
    Print(L"style=" + Hex(style) + L" exstyle=" + Hex(exStyle) +
          L" topmost=" + std::to_wstring((exStyle & WS_EX_TOPMOST) ? 1 : 0) +
          L" caption=" + std::to_wstring(caption ? 1 : 0) +
          L" frame=" + std::to_wstring(frame ? 1 : 0) +
          L" popup=" + std::to_wstring((style & WS_POPUP) ? 1 : 0));
    return kDone;
}

int CmdVisible(const Context& ctx)
{
    const bool visible = IsWindowVisible(Target(ctx)) != FALSE;
    Print(visible ? L"1" : L"0");
    return visible ? kDone : kNo;
}

// Checks first and looks at the clock afterwards, so a timeout of 0 still gives one check. With 50
// ms and a 20 ms pause the checks fall at about 0, 20, 40 and 60 ms, the last one past the
// deadline. The condition's own running time is not interrupted.
template <typename Condition>
bool PollUntil(DWORD timeoutMs, Condition done, DWORD pollMs = kPollMs)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        if (done()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(pollMs);
    }
}

int CmdWait(const Context& ctx)
{
    HWND found = nullptr;
    // Searches anew in each round, so a window that is created, shown or renamed during the wait
    // is found. Target is not used here because it would end the command at the first miss.
    const bool ok = PollUntil(Milliseconds(ctx.args.at(1)), [&] {
        found = FindVisibleTop(ctx, ctx.args.at(0));
        return found != nullptr;
    });
    if (ok) Print(HandleText(found));
    return ok ? kDone : kNo;
}

int CmdWaitGone(const Context& ctx)
{
    // Hidden counts as gone, and so does a window that never existed: both succeed at the first
    // check.
    const bool ok = PollUntil(Milliseconds(ctx.args.at(1)),
                              [&] { return FindVisibleTop(ctx, ctx.args.at(0)) == nullptr; });
    return ok ? kDone : kNo;
}

struct MessageArgs {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

MessageArgs ParseMessage(const Context& ctx)
{
    // The command table lets two to four arguments through; three means a wparam without its
    // lparam.
    if (ctx.args.size() == 3) throw UsageError{L"give both wparam and lparam, or neither"};
    MessageArgs m{MessageId(ctx.args.at(1)), 0, 0};
    if (ctx.args.size() == 4) {
        // Negative numbers are converted to the unsigned type, so -1 gives a wparam with all bits
        // set.
        m.wParam = static_cast<WPARAM>(Number(ctx.args[2]));
        m.lParam = static_cast<LPARAM>(Number(ctx.args[3]));
    }
    return m;
}

int CmdSend(const Context& ctx)
{
    HWND wnd = Target(ctx);
    const MessageArgs m = ParseMessage(ctx);
    DWORD_PTR result = 0;
    // The return value tells whether the window answered in time, and result holds the answer
    // itself. An answer of 0 is therefore still a success and is printed.
    if (!SendMessageTimeoutW(wnd, m.msg, m.wParam, m.lParam, SMTO_NORMAL, kSendTimeoutMs, &result)) {
        Print(L"send failed, error " + std::to_wstring(GetLastError()));
        return kNo;
    }
    // Printed as a signed number, so an answer with all bits set reads -1 in a 64-bit build.
    Print(std::to_wstring(static_cast<long long>(result)));
    return kDone;
}

int CmdPost(const Context& ctx)
{
    const MessageArgs m = ParseMessage(ctx);
    // The message is parsed before the window is looked up, so a bad message ends with kUsage even
    // when the window is missing; CmdSend looks up the window first.
    return PostMessageW(Target(ctx), m.msg, m.wParam, m.lParam) ? kDone : kNo;
}

int CmdClose(const Context& ctx)
{
    // Success means that the message was queued. The window may still be open, or refuse to close;
    // wait-gone tells when it has gone.
    return PostMessageW(Target(ctx), WM_CLOSE, 0, 0) ? kDone : kNo;
}

// Ends the window's process the way Task Manager does; its mutexes become abandoned.
int CmdKill(const Context& ctx)
{
    const DWORD pid = PidOf(Target(ctx));
    // SYNCHRONIZE is needed for the wait below; PROCESS_TERMINATE alone would make it fail.
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (!process) return kNo;
    // TerminateProcess only starts the end of the process. Waiting up to 10 s for the handle means
    // that kDone is returned once the process has really ended.
    const bool ok = TerminateProcess(process, 1) && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ok ? kDone : kNo;
}

// The text comes last because it may hold spaces and "=" itself. A window without an owner shows
// owner=0x0.
void PrintWindowLine(HWND wnd)
{
    Print(L"window " + HandleText(wnd) + L" pid=" + std::to_wstring(PidOf(wnd)) +
          L" class=" + ClassOf(wnd) + L" visible=" + std::to_wstring(IsWindowVisible(wnd) ? 1 : 0) +
          L" owner=" + HandleText(GetWindow(wnd, GW_OWNER)) + L" rect=" + WindowRectText(wnd) +
          L" text=" + TextOf(wnd));
}

// A button's line says whether it is checked (a check box's or radio button's state; 0 for a push
// button).
void PrintChildLines(HWND parent)
{
    // The list is flat: nested controls are indented like direct children.
    for (HWND child : ChildWindows(parent)) {
        const std::wstring checked =
            lstrcmpiW(ClassOf(child).c_str(), L"Button") == 0
                ? L" checked=" + std::to_wstring(SendMessageW(child, BM_GETCHECK, 0, 0))
                : L"";
        Print(L"  child " + HandleText(child) + L" class=" + ClassOf(child) +
              L" visible=" + std::to_wstring(IsWindowVisible(child) ? 1 : 0) +
              L" id=" + std::to_wstring(GetDlgCtrlID(child)) + L" rect=" + WindowRectText(child) +
              checked + L" text=" + TextOf(child));
    }
}

// Top-level windows, front to back; the child controls of the visible ones below each.
int CmdWindows(const Context& ctx)
{
    const bool anyPid = ctx.args.empty();
    // Both filters apply together: a pid argument and -c each drop windows. Finding none is still
    // kDone, with no output.
    const DWORD pid = anyPid ? 0 : static_cast<DWORD>(Number(ctx.args[0]));
    for (HWND wnd : TopLevelWindows()) {
        if (!anyPid && PidOf(wnd) != pid) continue;
        if (!ctx.className.empty() && ClassOf(wnd) != ctx.className) continue;
        PrintWindowLine(wnd);
        if (IsWindowVisible(wnd)) PrintChildLines(wnd);
    }
    return kDone;
}

// The caption is given without mnemonics and compared with case: "Yes" finds a button whose text
// is "&Yes". The first match in enumeration order is taken.
HWND FindButton(HWND dialog, const std::wstring& caption)
{
    for (HWND child : ChildWindows(dialog))
        if (lstrcmpiW(ClassOf(child).c_str(), L"Button") == 0 && WithoutMnemonics(TextOf(child)) == caption)
            return child;
    return nullptr;
}

int CmdClickButton(const Context& ctx)
{
    HWND dialog = FindVisibleTop(ctx, ctx.args.at(0));
    HWND button = dialog ? FindButton(dialog, ctx.args.at(1)) : nullptr;
    if (!button) return kNo;
    // Posted rather than sent, so the probe ends at once even when the click opens a modal dialog
    // that keeps the button's handler running.
    return PostMessageW(button, BM_CLICK, 0, 0) ? kDone : kNo;
}

// Samples the window's top edge as fast as it can for the given time and prints each distinct
// value with the milliseconds since the start; the first line is the value at the start.
int CmdTimeline(const Context& ctx)
{
    // The window is looked up once and its handle kept, so a change of its text during the run
    // does not matter.
    HWND wnd = Target(ctx);
    const DWORD durationMs = Milliseconds(ctx.args.at(1));
    LARGE_INTEGER frequency{}, start{}, now{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    bool first = true;
    LONG last = 0;
    for (;;) {
        QueryPerformanceCounter(&now);
        // Ticks to milliseconds: 25000 ticks at 10000000 per second are 2.5 ms.
        const double elapsedMs = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                                 static_cast<double>(frequency.QuadPart);
        RECT r{};
        // Fails once the window is destroyed, which ends the timeline early.
        if (!GetWindowRect(wnd, &r)) {
            Print(L"gone");
            return kNo;
        }
        // Without the flag, a window whose top edge starts at 0 would equal the initial value of
        // last and lose its first line.
        if (first || r.top != last) {
            wchar_t buf[64];
            swprintf(buf, 64, L"%.1f %ld", elapsedMs, r.top);
            Print(buf);
            first = false;
            last = r.top;
        }
        // Tested after the sample, so a duration of 0 still prints the starting value.
        if (elapsedMs >= durationMs) return kDone;
        Sleep(1);
    }
}

// Prints "waiting" and waits up to 10 s for the window's top edge to be from <top> to <to>, then copies the screen's rows from 0 to
// the window's bottom edge into <file> as a 24-bit BMP, and prints the top edge before and after
// the copy (a copy taken while the window moved shows two).
int CmdGrab(const Context& ctx)
{
    HWND wnd = Target(ctx);
    const long long from = Number(ctx.args.at(1)), to = Number(ctx.args.at(2));
    RECT r{};
    // Printed once the window is found and the range parsed. A caller that reads this line can
    // then start the movement to be caught.
    Print(L"waiting");
    // Both bounds are included, and a failed GetWindowRect counts as out of range. r keeps the
    // rectangle that met the condition, which sets the height of the copy and the first number
    // printed.
    if (!PollUntil(10000, [&] { return GetWindowRect(wnd, &r) && r.top >= from && r.top <= to; }, 1)) return kNo;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    // A window wholly above the screen has a bottom edge of 0 or less; at least one row is copied,
    // since a bitmap needs a height.
    const int height = std::max<int>(r.bottom, 1);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height means that rows are stored bottom up, the usual order of a BMP file, so
    // the pixels can be written unchanged.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixel memory behind bits belongs to the bitmap, so the bitmap must live until the file
    // is written.
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GDI may batch drawing calls; the copy must be complete before the pixels are read directly
    // through bits.
    GdiFlush();
    RECT after{};
    GetWindowRect(wnd, &after);
    // BMP rows are padded to a multiple of 4 bytes: a width of 1366 has 4098 bytes of pixels and
    // takes 4100.
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageBytes = rowBytes * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{};
    // The letters "BM" that open a BMP file, in little-endian order.
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly: 14 + 40 = 54 bytes.
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + imageBytes;
    HANDLE out = CreateFileW(ctx.args.at(3).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    bool written = out != INVALID_HANDLE_VALUE;
    DWORD done = 0;
    // The chain stops at the first write that fails, and the command then ends with kNo.
    written = written && WriteFile(out, &file, sizeof file, &done, nullptr) &&
              WriteFile(out, &info.bmiHeader, sizeof info.bmiHeader, &done, nullptr) &&
              WriteFile(out, bits, imageBytes, &done, nullptr);
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    // The bitmap must be out of the device context before it can be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    Print(std::to_wstring(r.top) + L" " + std::to_wstring(after.top));
    return written ? kDone : kNo;
}

// Open popup menus. Their items are printed where the system lets another process read them
// (Windows does; Wine keeps a menu inside its owner process).
int CmdMenu(const Context&)
{
    bool any = false;
    for (HWND wnd : TopLevelWindows()) {
        // "#32768" is the system's window class for popup menus.
        if (ClassOf(wnd) != L"#32768" || !IsWindowVisible(wnd)) continue;
        any = true;
        Print(L"menu " + HandleText(wnd) + L" pid=" + std::to_wstring(PidOf(wnd)) +
              L" rect=" + WindowRectText(wnd));
        DWORD_PTR result = 0;
        // result stays 0 when the menu's thread hangs or takes over 2 s; that leads to "items
        // unreadable" instead of blocking the probe.
        SendMessageTimeoutW(wnd, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
        const auto menu = reinterpret_cast<HMENU>(result);
        // -1 stands for both no handle and a handle that cannot be read here. An empty menu gives
        // 0 and prints no items.
        const int count = menu ? GetMenuItemCount(menu) : -1;
        if (count < 0) Print(L"  items unreadable");
        for (int i = 0; i < count; ++i) {
            wchar_t text[256] = L"";
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
            info.dwTypeData = text;
            // The capacity goes in and the text length comes back in the same field, so it is set
            // afresh for each item.
            info.cch = 256;
            GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
            RECT r{};
            // With no window given, the system finds the popup's own window from the menu handle.
            GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &r);
            Print(L"  item " + std::to_wstring(i) + L" rect=" + RectText(r) +
                  L" separator=" + std::to_wstring((info.fType & MFT_SEPARATOR) ? 1 : 0) +
                  L" disabled=" + std::to_wstring((info.fState & MFS_DISABLED) ? 1 : 0) +
                  L" text=" + text);
        }
    }
    return any ? kDone : kNo;
}

int CmdForeground(const Context&)
{
    HWND wnd = GetForegroundWindow();
    // There can be no foreground window for a moment while activation passes from one window to
    // another.
    if (!wnd) return kNo;
    PrintWindowLine(wnd);
    return kDone;
}

int CmdScreen(const Context&)
{
    Print(std::to_wstring(GetSystemMetrics(SM_CXSCREEN)) + L" " +
          std::to_wstring(GetSystemMetrics(SM_CYSCREEN)));
    return kDone;
}

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // TRUE in both returns: a monitor that cannot be read is skipped and the others still follow.
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    const RECT& r = info.rcMonitor;
    // Right and bottom are edges here, not a size as in CmdGeom. A monitor to the left of the
    // primary one has a negative left.
    Print(std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " + std::to_wstring(r.right) + L" " +
          std::to_wstring(r.bottom) + ((info.dwFlags & MONITORINFOF_PRIMARY) ? L" primary" : L""));
    return TRUE;
}

int CmdMonitors(const Context&)
{
    EnumDisplayMonitors(nullptr, nullptr, PrintMonitor, 0);
    return kDone;
}

struct Command {
    const wchar_t* name;
    const wchar_t* args;
    const wchar_t* help;
    // Both limits are inclusive. Handlers read arguments by position on the strength of minArgs,
    // so the two must change together.
    size_t minArgs;
    size_t maxArgs;
    int (*run)(const Context&);
};

// Drives both the dispatch in wmain and the usage text, so a new command needs a handler and one
// row here.
constexpr Command kCommands[] = {
    {L"find", L"<text>", L"hwnd of the window", 1, 1, CmdFind},
    {L"pid", L"<text>", L"process id of the window", 1, 1, CmdPid},
    {L"geom", L"<text>", L"left top width height clientwidth clientheight", 1, 1, CmdGeom},
    {L"style", L"<text>", L"style, exstyle, topmost, caption, frame, popup", 1, 1, CmdStyle},
    {L"visible", L"<text>", L"prints 1 (exit 0) or 0 (exit 1)", 1, 1, CmdVisible},
    {L"wait", L"<text> <ms>", L"until a visible window has the text", 2, 2, CmdWait},
    {L"wait-gone", L"<text> <ms>", L"until no visible window has the text", 2, 2, CmdWaitGone},
    {L"send", L"<text> <msg> [wp lp]", L"SendMessage, prints the result", 2, 4, CmdSend},
    {L"post", L"<text> <msg> [wp lp]", L"PostMessage", 2, 4, CmdPost},
    {L"close", L"<text>", L"posts WM_CLOSE", 1, 1, CmdClose},
    {L"kill", L"<text>", L"terminates the window's process", 1, 1, CmdKill},
    {L"windows", L"[pid]", L"top-level windows and their controls", 0, 1, CmdWindows},
    {L"click-button", L"<window> <button>", L"clicks a button of a visible window", 2, 2, CmdClickButton},
    {L"timeline", L"<text> <ms>", L"distinct top edges over time", 2, 2, CmdTimeline},
    {L"grab", L"<text> <top> <to> <file>", L"the screen's top rows as BMP once the top edge is in range", 4, 4, CmdGrab},
    {L"menu", L"", L"open popup menus", 0, 0, CmdMenu},
    {L"foreground", L"", L"the foreground window", 0, 0, CmdForeground},
    {L"screen", L"", L"primary screen width and height", 0, 0, CmdScreen},
    {L"monitors", L"", L"each monitor: left top right bottom [primary]", 0, 0, CmdMonitors},
};

void PrintUsage()
{
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    WriteUtf8(err, L"usage: probe [-c CLASS] COMMAND ARGS...  (<msg>: a number or WM_ name)\n");
    for (const Command& c : kCommands) {
        std::wstring synopsis = std::wstring(c.name) + L" " + c.args;
        // Pads to 36 columns so that the help texts line up; a longer synopsis would keep its full
        // length.
        synopsis.resize(std::max<size_t>(synopsis.size(), 36), L' ');
        WriteUtf8(err, L"  " + synopsis + L" " + c.help + L"\n");
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::wstring> args(argv + 1, argv + argc);
    Context ctx;
    // -c is recognised only before the command. Alone, without a class, it is taken for a command
    // name and ends in the usage text.
    if (args.size() >= 2 && args[0] == L"-c") {
        ctx.className = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        PrintUsage();
        return kUsage;
    }
    for (const Command& c : kCommands) {
        if (args[0] != c.name) continue;
        ctx.args.assign(args.begin() + 1, args.end());
        if (ctx.args.size() < c.minArgs || ctx.args.size() > c.maxArgs) {
            PrintUsage();
            return kUsage;
        }
        // The handlers' early exits become exit codes here: a missing window gives 1 without a
        // message, a bad argument 2 with one.
        try {
            return c.run(ctx);
        } catch (const NotFound&) {
            return kNo;
        } catch (const UsageError& e) {
            WriteUtf8(GetStdHandle(STD_ERROR_HANDLE), L"probe: " + e.message + L"\n");
            return kUsage;
        }
    }
    PrintUsage();
    return kUsage;
}
