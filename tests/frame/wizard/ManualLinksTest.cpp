// The preparation page's links to the manuals: three PDF files per language, beside the program,
// each link sized to its text; a click hands the file to the desktop's opener. The program's
// folder holds the English and the Japanese library, and the English one under the Thai name.
#include "frame/BaseDlg.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/res/Module.h"
#include "platform/sys/ProgramFolder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace
{

constexpr int kLinks[] = {8014, 8033, 8036};

struct LinkCase
{
    int language;
    std::vector<std::wstring> files; // by link; none: the links have no target
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.language;
}

class ManualLinks : public testing::TestWithParam<LinkCase>
{
  protected:
    HeadlessBackend m_ui;
    HeadlessDriver m_driver{m_ui};
};

TEST_P(ManualLinks, PointBesideTheProgramAndOpenWhenClicked)
{
    const LinkCase& c = GetParam();
    if (c.files.empty())
    {
        // No library has this index; one that is in the process already supplies the templates.
        ASSERT_NE(LoadLibraryW((GetProgramFolder() + L"Rz4Cpu_V4_en.dll").c_str()), nullptr);
        m_ui.AnswerNext(L"RZ4Cpu_V4_Vup Language Resource file cannot be read.", IDOK);
    }
    CBaseDlg frame(c.language);
    std::vector<std::wstring> expectedOpened;
    const INT_PTR result = m_driver.RunModal(
        frame,
        [&]
        {
            HWND page = m_driver.FindDialog(8501);
            ASSERT_NE(page, nullptr);
            for (std::size_t i = 0; i < std::size(kLinks); ++i)
            {
                HWND link = m_driver.FindControl(page, kLinks[i]);
                const WindowState& state = m_driver.State(link);
                const std::wstring expected = c.files.empty() ? L"" : GetProgramFolder() + c.files[i];
                EXPECT_EQ(state.url, expected) << kLinks[i];
                // Sized to its text (the headless text extent), where the template put it.
                EXPECT_EQ(CRect(state.rect).Width(),
                          static_cast<int>(state.text.size()) * HeadlessBackend::kCharacterSize.cx)
                    << kLinks[i];
                EXPECT_EQ(CRect(state.rect).Height(), HeadlessBackend::kCharacterSize.cy) << kLinks[i];
                EXPECT_FALSE(state.text.empty()) << kLinks[i];

                EXPECT_TRUE(m_driver.Click(link)) << kLinks[i];
                m_driver.RunUntilIdle();
                if (!expected.empty())
                    expectedOpened.push_back(expected);
                EXPECT_EQ(m_ui.OpenedUrls(), expectedOpened) << kLinks[i];
            }
            EXPECT_EQ(m_driver.Click(m_driver.FindControl(IDCANCEL)), true);
        });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_ui.Problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ManualLinks,
    testing::Values(
        LinkCase{0, {L"Rz4Cpu_V4_Manual_en.pdf", L"HBKL-RZ4CPUETEX_Enu.pdf", L"HBKL-RZ4CPUPR-01_Enu.pdf"}},
        // Japanese: the second and third names have no language suffix.
        LinkCase{1, {L"Rz4Cpu_V4_Manual_ja.pdf", L"HBKL-RZ4CPUETEX.pdf", L"HBKL-RZ4CPUPR-01.pdf"}},
        LinkCase{9, {L"Rz4Cpu_V4_Vup_ManThi.pdf", L"HBKL-RZ4CPUETEX_Thi.pdf", L"HBKL-RZ4CPUPR-01_Thi.pdf"}},
        LinkCase{10, {}}),
    [](const testing::TestParamInfo<LinkCase>& info)
    { return "Index" + std::to_string(info.param.language); });

} // namespace
