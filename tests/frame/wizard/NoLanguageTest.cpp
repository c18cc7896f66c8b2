// A wizard without its language library: the frame says which library it could not load, and its
// modal run ends at once, since the library would have supplied its template. The program's
// folder holds no language library, except a file under the Korean name that is no library.
#include "frame/BaseDlg.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace
{

struct LanguageCase
{
    int index;
    const wchar_t* message;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.index;
}

class NoLanguage : public testing::TestWithParam<LanguageCase>
{
  protected:
    HeadlessBackend m_ui;
    HeadlessDriver m_driver{m_ui};
};

TEST_P(NoLanguage, ShowsItsMessageAndTheModalRunEndsAtOnce)
{
    const LanguageCase& c = GetParam();
    m_ui.AnswerNext(c.message, IDOK);
    CBaseDlg frame(c.index);
    ASSERT_EQ(m_ui.MessageBoxes().size(), 1U);
    EXPECT_EQ(m_ui.MessageBoxes().front().style & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(m_ui.TakeProblems(), std::vector<std::string>{}) << "the box has the expected text and OK";
    EXPECT_EQ(frame.GetLanguage(), c.index);

    bool scriptRan = false;
    EXPECT_EQ(m_driver.RunModal(frame, [&] { scriptRan = true; }), -1);
    EXPECT_FALSE(scriptRan) << "no window was ever shown";
    EXPECT_EQ(m_ui.MessageBoxes().size(), 1U);
    EXPECT_EQ(frame.GetFWUpdateDataPtr(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, NoLanguage,
    testing::Values(LanguageCase{0, L"RZ4Cpu_V4_VupEnu Resource file cannot be read."},
                    LanguageCase{1, L"RZ4Cpu_V4_VupJpn Resource file cannot be read."},
                    LanguageCase{2, L"RZ4Cpu_V4_VupChs Resource file cannot be read."},
                    LanguageCase{3, L"RZ4Cpu_V4_VupCht Resource file cannot be read."},
                    // The file is there, but it is no library.
                    LanguageCase{4, L"RZ4Cpu_V4_VupKor Resource file cannot be read."},
                    LanguageCase{5, L"RZ4Cpu_V4_VupEsp Resource file cannot be read."},
                    LanguageCase{6, L"RZ4Cpu_V4_VupIta Resource file cannot be read."},
                    LanguageCase{7, L"RZ4Cpu_V4_VupDeu Resource file cannot be read."},
                    LanguageCase{8, L"RZ4Cpu_V4_VupFra Resource file cannot be read."},
                    LanguageCase{9, L"RZ4Cpu_V4_VupThi Resource file cannot be read."},
                    // The launcher's index when no language file is there.
                    LanguageCase{10, L"RZ4Cpu_V4_Vup Language Resource file cannot be read."},
                    LanguageCase{-1, L"RZ4Cpu_V4_Vup Language Resource file cannot be read."}),
    [](const testing::TestParamInfo<LanguageCase>& info)
    { return info.param.index < 0 ? std::string("Negative") : "Index" + std::to_string(info.param.index); });

} // namespace
