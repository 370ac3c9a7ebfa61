// A build over a thousand real shortcuts, read on worker threads, against the same folder read
// in one loop with one link object: the same entries in the same order, the messages in
// listing order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "strip/StandInIcon.h"
#include "WinTestSupport.h"
#include "core/ButtonHint.h"
#include "framework/FileSearch.h"
#include "framework/Shell.h"

namespace {

constexpr int kShortcuts = 1000;
const std::wstring kNotepad = L"C:\\windows\\system32\\notepad.exe";

struct Read {
    std::wstring FileName, Target, Description;
    bool HasIcon;
    COLORREF Centre;  // of the icon drawn at 16 x 16 on white, which tells the icons apart

    bool operator==(const Read&) const = default;
};

Read ReadOf(const std::wstring& FileName, const std::wstring& Target, const std::wstring& Description,
              HICON Icon) {
    return {FileName, Target, Description, Icon != nullptr, Icon ? IconPixel(Icon, 8, 8) : CLR_INVALID};
}

class CatalogScaleTest : public CatalogTest {
protected:
    // The folder read in listing order in one loop, with one link object on this thread; the
    // files whose resolve step fails are added to Unresolved.
    std::vector<Read> ReadSerially(std::vector<std::wstring>& Unresolved) {
        std::vector<Read> entries;
        fw::TShellLinkReader link;
        for (fw::TFileSearch search(folder + L"\\*.lnk"); search.Found(); search.Next()) {
            const std::wstring path = In(search.Name());
            std::wstring target, iconFile, description;
            int index = 0;
            if (link.Load(path)) {
                if (!resolve(link, path)) Unresolved.push_back(path);
                target = link.Path();
                iconFile = link.IconLocation(index);
                description = link.Description();
            }
            if (iconFile.empty()) iconFile = target;
            fw::UniqueIcon icon = iconFile.empty() ? fw::AssociatedIcon(path) : fw::ExtractSmallIcon(iconFile, index);
            const std::wstring shown = target.empty() ? path : target;
            if (IconDrawsNothing(icon.get())) icon = StandInIcon(shown);
            entries.push_back(ReadOf(path, shown, core::ButtonHint(search.Name(), description, true), icon.get()));
        }
        return entries;
    }
};

TEST_F(CatalogScaleTest, AThousandShortcutsReadOnWorkersGiveTheEntriesAndMessagesOfOneLoop) {
    std::vector<std::wstring> icons;
    for (int c = 0; c < 5; ++c) icons.push_back(WriteIcon(L"icon" + std::to_wstring(c) + L".ico", RGB(40 * c, 200, 0)));
    const std::wstring gone = WriteFile(L"gone.exe");
    for (int i = 0; i < kShortcuts; ++i) {
        const std::wstring name = L"Link " + std::to_wstring(i) + L".lnk";
        testfiles::TShortcut link{.Target = kNotepad, .Description = L"Number " + std::to_wstring(i)};
        if (i % 250 == 3) {
            WriteFile(name, "no shortcut");
            continue;
        }
        if (i % 100 == 50) link.Target = gone;            // cannot be resolved
        else if (i % 333 == 5) link = {.TargetFolder = CSIDL_DRIVES};  // no file: the link's own icon
        else if (i % 7 == 0) link.IconFile = icons[static_cast<size_t>(i) % icons.size()];
        else if (i % 7 == 1) link.Target = icons[static_cast<size_t>(i) % icons.size()];  // the target's icon
        WriteShortcut(name, link);
    }
    ASSERT_TRUE(DeleteFileW(gone.c_str()));
    StoreSetting(L"LnkDir", folder);
    StoreSetting(L"DescHint", 1);
    resolve = ResolveFailsForAMissingTarget;

    std::vector<std::wstring> unresolved;
    const std::vector<Read> serial = ReadSerially(unresolved);
    ASSERT_EQ(serial.size(), static_cast<size_t>(kShortcuts));
    ASSERT_EQ(unresolved.size(), 10u);

    wintest::MessageBoxWatcher boxes;
    StartPanel();

    ASSERT_EQ(form->BtnList.size(), serial.size());
    for (size_t i = 0; i < serial.size() && !HasFailure(); ++i) {
        const TBtndata& entry = form->BtnList[i];
        EXPECT_EQ(ReadOf(entry.FileName, entry.Target, entry.Description, entry.Icon.get()), serial[i])
            << "entry " << i << ": " << testing::PrintToString(entry.FileName);
        EXPECT_EQ(entry.Order, static_cast<int32_t>(i + 1));
    }
    std::vector<std::wstring> messages;
    for (const auto& box : boxes.Seen()) messages.push_back(box.Text);
    EXPECT_EQ(messages, unresolved);
    // The strip holds what fits, the chevron the rest.
    EXPECT_NE(form->OverflowBtn, nullptr);
    EXPECT_LT(Buttons().size(), serial.size());
}

}  // namespace
