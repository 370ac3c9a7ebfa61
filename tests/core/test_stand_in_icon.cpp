#include <gtest/gtest.h>

#include "core/StandInIcon.h"

namespace {

using core::TStandIn;

// The extension is what follows the last dot of the last path component, compared without regard
// to case: old.Com counts as a program, report.exe.txt does not. An empty target or a trailing dot
// has no extension and falls to Document.
TEST(StandInIcon, ProgramsGetTheApplicationIconEverythingElseTheDocumentIcon) {
    const struct {
        const wchar_t* target;
        TStandIn standIn;
    } cases[] = {
        {L"C:\\Windows\\system32\\control.exe", TStandIn::Application},
        {L"C:\\Tools\\RUN.CMD", TStandIn::Application},
        {L"C:\\Tools\\old.Com", TStandIn::Application},
        {L"C:\\Docs\\report.txt", TStandIn::Document},
        {L"C:\\Docs\\report.exe.txt", TStandIn::Document},
        {L"C:\\My.exe folder\\readme", TStandIn::Document},  // the dot is in a folder's name
        {L"D:setup.exe", TStandIn::Application},
        {L"\\\\server\\share\\tool.exe", TStandIn::Application},
        {L"", TStandIn::Document},
        {L"C:\\Docs\\trailing.", TStandIn::Document},
    };
    for (const auto& c : cases) EXPECT_EQ(core::StandInFor(c.target), c.standIn) << testing::PrintToString(c.target);
}

}  // namespace
