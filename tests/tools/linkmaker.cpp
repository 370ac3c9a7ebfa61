// linkmaker: writes the files of a shortcut folder for the scenarios.
//
//   linkmaker link LNK TARGET [ARGUMENTS [DESCRIPTION [ICONFILE [ICONINDEX [WORKINGFOLDER]]]]]
//   linkmaker icon ICO R G B        a 16 x 16 icon of that colour, its top-left 4 x 4 clear
//
// Exit code 0 when the file was written, 1 when not, 2 on a usage error.
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "tests/tools/ShortcutFiles.h"

namespace {

int Usage() {
    fwprintf(stderr, L"usage: linkmaker link LNK TARGET [ARGS [DESC [ICONFILE [INDEX [FOLDER]]]]]\n"
                     L"       linkmaker icon ICO R G B\n");
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args.size() <= 8 && args[0] == L"link") {
        testfiles::TShortcut link;
        link.Target = args[2];
        if (args.size() > 3) link.Arguments = args[3];
        if (args.size() > 4) link.Description = args[4];
        if (args.size() > 5) link.IconFile = args[5];
        if (args.size() > 6) link.IconIndex = _wtoi(args[6].c_str());
        if (args.size() > 7) link.WorkingFolder = args[7];
        const HRESULT com = CoInitialize(nullptr);
        const bool ok = SUCCEEDED(com) && testfiles::WriteShortcut(args[1], link);
        if (SUCCEEDED(com)) CoUninitialize();
        if (!ok) fwprintf(stderr, L"linkmaker: cannot write %ls (COM 0x%08lx)\n", args[1].c_str(), static_cast<unsigned long>(com));
        return ok ? 0 : 1;
    }
    if (args.size() == 5 && args[0] == L"icon") {
        const COLORREF colour = RGB(_wtoi(args[2].c_str()), _wtoi(args[3].c_str()), _wtoi(args[4].c_str()));
        if (testfiles::WriteIconFile(args[1], colour)) return 0;
        fwprintf(stderr, L"linkmaker: cannot write %ls\n", args[1].c_str());
        return 1;
    }
    return Usage();
}
