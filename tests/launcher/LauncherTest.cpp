// The program as its user meets it: the language it picks from the libraries beside it, what it
// says when there is none, and that only one copy runs.
#include "tests/launcher/ProgramRun.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{

const std::string kEnglishWizard = "window \"CPU Unit Firmware Version-up\"";
const std::string kJapaneseWizard = "window \"CPUユニット ファームウェア バージョンアップ\"";
// The launcher's own dialog, which never shows.
const std::string kMainDialog = "window \"Rz4Cpu_VersionUpTool\"";

struct LanguageFile
{
    const char* source;
    const char* name;
};

const LanguageFile kEnglish{RZ4_LANG_EN_PATH, "Rz4Cpu_V4_en.dll"};
const LanguageFile kJapanese{RZ4_LANG_JA_PATH, "Rz4Cpu_V4_ja.dll"};
// The English library under the Thai library's name: the wizard runs, in English, only if the
// probe chose index 9.
const LanguageFile kThai{RZ4_LANG_EN_PATH, "RZ4Cpu_V4_VupThi.dll"};
// A file under the simplified Chinese library's name that is no library at all.
const LanguageFile kBrokenChinese{RZ4_NOT_A_LIBRARY_PATH, "RZ4Cpu_V4_VupChs.dll"};

struct ProbeCase
{
    const char* name;
    std::vector<LanguageFile> files;
    std::string report; // the first report of the run
    bool wizardRuns;    // otherwise the program ends by itself after the report
};

void PrintTo(const ProbeCase& c, std::ostream* out)
{
    *out << c.name;
}

class LanguageProbe : public testing::TestWithParam<ProbeCase>
{
};

TEST_P(LanguageProbe, PicksTheFirstLanguageLibraryPresent)
{
    const ProbeCase& c = GetParam();
    ProgramFolder folder;
    for (const LanguageFile& file : c.files)
        folder.Add(file.source, file.name);

    ProgramRun run(folder);
    ASSERT_TRUE(run.WaitForReport(""));
    EXPECT_EQ(run.Reports().front(), c.report);
    if (c.wizardRuns)
        run.Terminate();
    else
        EXPECT_EQ(run.WaitForExit(), 0);
    EXPECT_EQ(run.Reports().size(), 1U) << "nothing else shows";
    for (const std::string& report : run.Reports())
        EXPECT_NE(report, kMainDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LanguageProbe,
    testing::Values(
        ProbeCase{"EnglishBeforeJapanese", {kJapanese, kEnglish}, kEnglishWizard, true},
        ProbeCase{"JapaneseAlone", {kJapanese}, kJapaneseWizard, true},
        ProbeCase{"ThaiAloneIsIndexNine", {kThai}, kEnglishWizard, true},
        ProbeCase{"NoLanguageLibrary",
                  {},
                  "message box \"Rz4Cpu_V0440_VupTool\": RZ4Cpu_V4_Vup Language Resource File not found.",
                  false},
        // The probe only looks for the file; the wizard finds that it cannot be loaded.
        ProbeCase{"ChineseFileThatIsNoLibrary",
                  {kBrokenChinese, kThai},
                  "message box \"Rz4Cpu_V0440_VupTool\": RZ4Cpu_V4_VupChs Resource file cannot be read.",
                  false}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

TEST(SingleCopy, SecondCopyEndsAtOnceWithoutAWindowWhileTheFirstRuns)
{
    ProgramFolder folder;
    folder.Add(kEnglish.source, kEnglish.name);
    ProgramRun first(folder);
    ASSERT_TRUE(first.WaitForReport(kEnglishWizard));

    ProgramRun second(folder);
    EXPECT_EQ(second.WaitForExit(), 0);
    EXPECT_EQ(second.Reports(), std::vector<std::string>{});

    first.Terminate();
    ProgramRun third(folder);
    EXPECT_TRUE(third.WaitForReport(kEnglishWizard)) << "the first copy's lock went with it";
    third.Terminate();
}

} // namespace
