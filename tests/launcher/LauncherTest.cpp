// The program as its user meets it: the language it picks from the libraries beside it (by the
// probe order, or as the command line asks), what it says when there is none, when the one there
// is damaged or when the command line cannot be followed, and that only one copy runs, with its
// lock in a folder of the user's own.
#include "comm/LinkAreaFile.h"
#include "frame/LanguageFiles.h"
#include "frame/ResourceIds.h"
#include "platform/res/DialogTemplateFormat.h"
#include "tests/launcher/ProgramRun.h"
#include "tests/support/ModuleResources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

// The launcher's own dialog, which never shows.
const std::string kMainDialog = "window \"Rz4Cpu_VersionUpTool\"";
const std::string kNotALibrary = RZ4_NOT_A_LIBRARY_PATH;

std::string BuiltLibrary(int index)
{
    return RZ4_LANG_DIR "/" + WideToUtf8(kLanguageFiles[index].fileName);
}

// What the unattended run reports when the wizard shows in the language of `index`: its window,
// under the caption of that library's frame.
std::string WizardReport(int index)
{
    const HMODULE library = LoadLibraryW(Utf8ToWide(BuiltLibrary(index)).c_str());
    const auto frame = ParseDialogTemplate(ModuleResourceBytes(library, IDD_BASE_DLG, RT_DIALOG));
    return "window \"" + (frame ? WideToUtf8(frame->caption) : "?") + "\"";
}

struct LanguageFile
{
    std::string source;
    std::string name;
};

// The library of `index`, under its own name.
LanguageFile Library(int index)
{
    return {BuiltLibrary(index), WideToUtf8(kLanguageFiles[index].fileName)};
}

std::vector<LanguageFile> Libraries(const std::vector<int>& indexes)
{
    std::vector<LanguageFile> files;
    for (int index : indexes)
        files.push_back(Library(index));
    return files;
}

const std::vector<int> kAllTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kEnglish = 0, kJapanese = 1, kChineseSimplified = 2, kChineseTraditional = 3, kKorean = 4,
              kItalian = 6, kGerman = 7, kFrench = 8, kThai = 9;

// Runs the program in a folder holding `files`; the first report must be the wizard in the
// language of `language`, and nothing else may show.
void ExpectWizardIn(int language, const std::vector<LanguageFile>& files,
                    const std::vector<std::string>& arguments,
                    const std::vector<std::string>& locale = {"LANG=C.UTF-8"})
{
    ProgramFolder folder;
    for (const LanguageFile& file : files)
        folder.Add(file.source, file.name);
    ProgramRun run(folder, arguments, locale);
    ASSERT_TRUE(run.WaitForReport("")) << run.OtherOutput();
    EXPECT_EQ(run.Reports().front(), WizardReport(language));
    run.Terminate();
    EXPECT_EQ(run.Reports().size(), 1U) << "nothing else shows";
}

struct ProbeCase
{
    const char* name;
    std::vector<LanguageFile> files;
    int wizardLanguage; // -1: the program ends by itself after `message`
    std::string message;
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
    if (c.wizardLanguage >= 0)
    {
        ExpectWizardIn(c.wizardLanguage, c.files, {});
        return;
    }
    ProgramFolder folder;
    for (const LanguageFile& file : c.files)
        folder.Add(file.source, file.name);
    ProgramRun run(folder);
    EXPECT_EQ(run.WaitForExit(), 0);
    EXPECT_EQ(run.Reports(), std::vector<std::string>{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LanguageProbe,
    testing::Values(
        ProbeCase{"EnglishBeforeJapanese", Libraries({kJapanese, kEnglish}), kEnglish, ""},
        ProbeCase{"AllTenRunInEnglish", Libraries(kAllTen), kEnglish, ""},
        ProbeCase{"JapaneseAlone", Libraries({kJapanese}), kJapanese, ""},
        ProbeCase{"ThaiAloneIsIndexNine", Libraries({kThai}), kThai, ""},
        ProbeCase{"NoLanguageLibrary",
                  {},
                  -1,
                  "message box \"Rz4Cpu_V0440_VupTool\": RZ4Cpu_V4_Vup Language Resource File not found."},
        // The probe only looks for the file; the wizard finds that it cannot be loaded.
        ProbeCase{"ChineseFileThatIsNoLibrary",
                  {{kNotALibrary, "RZ4Cpu_V4_VupChs.dll"}, Library(kThai)},
                  -1,
                  "message box \"Rz4Cpu_V0440_VupTool\": RZ4Cpu_V4_VupChs Resource file cannot be read."}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

using Bytes = std::vector<unsigned char>;

Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct DamagedCase
{
    const char* name;
    // The file that takes the English library's place.
    std::function<Bytes()> content;
};

void PrintTo(const DamagedCase& c, std::ostream* out)
{
    *out << c.name;
}

// The English library as `damage` leaves it.
std::function<Bytes()> DamagedEnglish(std::function<void(Bytes&)> damage)
{
    return [damage]
    {
        Bytes bytes = FileBytes(BuiltLibrary(kEnglish));
        damage(bytes);
        return bytes;
    };
}

class DamagedLanguageLibrary : public testing::TestWithParam<DamagedCase>
{
};

// The only language library is damaged: the wizard says it cannot be read, and the program ends
// by itself, with no crash.
TEST_P(DamagedLanguageLibrary, IsSaidToBeUnreadable)
{
    ProgramFolder folder;
    folder.Write(WideToUtf8(kLanguageFiles[kEnglish].fileName), GetParam().content());
    ProgramRun run(folder);
    EXPECT_EQ(run.WaitForExit(), 0) << run.OtherOutput();
    EXPECT_EQ(run.Reports(),
              std::vector<std::string>{"message box \"Rz4Cpu_V0440_VupTool\": RZ4Cpu_V4_VupEnu "
                                       "Resource file cannot be read."});
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLanguageLibrary,
    testing::Values(
        // As an interrupted copy leaves it.
        DamagedCase{"CutAtTwentyThousandBytes", DamagedEnglish([](Bytes& b) { b.resize(20'000); })},
        DamagedCase{"CutInsideTheHeader", DamagedEnglish([](Bytes& b) { b.resize(40); })},
        DamagedCase{"Empty", [] { return Bytes(); }},
        DamagedCase{"OtherMachine", DamagedEnglish([](Bytes& b) { b[18] = 3, b[19] = 0; })},
        DamagedCase{"RenamedSystemLibrary", [] { return FileBytes(RZ4_SYSTEM_LIBRARY); }}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

class LanguageOption : public testing::TestWithParam<int>
{
};

// Every code picks its own library out of a folder that holds all ten, in both spellings.
TEST_P(LanguageOption, CodePicksItsLibrary)
{
    const int index = GetParam();
    const std::string code = kLanguageFiles[index].code;
    ExpectWizardIn(index, Libraries(kAllTen), {"--language", code});
    ExpectWizardIn(index, Libraries(kAllTen), {"--language=" + code});
}

INSTANTIATE_TEST_SUITE_P(Codes, LanguageOption, testing::Range(0, kLanguageCount),
                         [](const testing::TestParamInfo<int>& info)
                         { return std::string(kLanguageFiles[info.param].code); });

struct ChoiceCase
{
    const char* name;
    std::vector<int> libraries;
    std::vector<std::string> arguments;
    std::vector<std::string> locale;
    int wizardLanguage;
};

void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << c.name;
}

class LanguageChoice : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(LanguageChoice, FollowsTheLocaleOrFallsBackToTheProbe)
{
    const ChoiceCase& c = GetParam();
    ExpectWizardIn(c.wizardLanguage, Libraries(c.libraries), c.arguments, c.locale);
}

const std::vector<std::string> kAuto = {"--language", "auto"};

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    testing::Values(
        ChoiceCase{"AutoTakesLang", kAllTen, kAuto, {"LANG=de_DE.UTF-8"}, kGerman},
        ChoiceCase{
            "AutoTakesLcAllFirst", kAllTen, kAuto, {"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, kFrench},
        ChoiceCase{"AutoTakesLcMessagesBeforeLang",
                   kAllTen,
                   kAuto,
                   {"LC_MESSAGES=ko_KR.UTF-8", "LANG=th_TH.UTF-8"},
                   kKorean},
        ChoiceCase{"AutoSkipsAnEmptyLcAll", kAllTen, kAuto, {"LC_ALL=", "LANG=it_IT@euro"}, kItalian},
        ChoiceCase{"AutoHongKongIsTraditional", kAllTen, kAuto, {"LANG=zh_HK.UTF-8"}, kChineseTraditional},
        ChoiceCase{"AutoSingaporeIsSimplified", kAllTen, kAuto, {"LANG=zh_SG.GB2312"}, kChineseSimplified},
        ChoiceCase{"AutoWithoutALibraryForTheLocale", kAllTen, kAuto, {"LANG=pt_BR.UTF-8"}, kEnglish},
        ChoiceCase{"AutoWithoutLocale", {kThai, kJapanese}, kAuto, {}, kJapanese},
        ChoiceCase{
            "AutoWhenTheLocalesLibraryIsMissing", {kKorean, kThai}, kAuto, {"LANG=de_DE.UTF-8"}, kKorean},
        // Without the option the locale plays no part.
        ChoiceCase{"NoOptionIgnoresTheLocale", kAllTen, {}, {"LANG=ja_JP.UTF-8"}, kEnglish},
        ChoiceCase{"CodeWhoseLibraryIsMissing", {kKorean, kThai}, {"--language", "de"}, {}, kKorean}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char* name;
    std::vector<std::string> arguments;
    std::string says;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedCommandLine : public testing::TestWithParam<RefusedCase>
{
};

const std::string kUsageStart = "usage: Rz4Cpu_V0440_VupTool [option]...\n";

// A command line that cannot be followed ends the program with status 2 before any window, and
// says why, then how to call the program and which codes there are, on standard error.
TEST_P(RefusedCommandLine, EndsWithStatusTwoAndTheUsage)
{
    ProgramFolder folder;
    for (const LanguageFile& file : Libraries(kAllTen))
        folder.Add(file.source, file.name);
    ProgramRun run(folder, GetParam().arguments);
    EXPECT_EQ(run.WaitForExit(), 2);
    EXPECT_EQ(run.Reports(), std::vector<std::string>{});
    EXPECT_TRUE(
        run.OtherOutput().starts_with("Rz4Cpu_V0440_VupTool: " + GetParam().says + "\n" + kUsageStart))
        << run.OtherOutput();
    EXPECT_NE(run.OtherOutput().find("en, ja, zh_CN, zh_TW, ko, es, it, de, fr, th, auto"), std::string::npos)
        << run.OtherOutput();
    EXPECT_EQ(run.StandardOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    testing::Values(RefusedCase{"UnknownCode", {"--language", "xx"}, "unknown language code \"xx\""},
                    RefusedCase{"CodeInOtherCase", {"--language=DE"}, "unknown language code \"DE\""},
                    RefusedCase{"MissingCode", {"--language"}, "--language needs a language code"},
                    RefusedCase{"UnknownArgument", {"--lang", "de"}, "unknown argument \"--lang\""},
                    RefusedCase{"UnknownOption", {"--bogus"}, "unknown argument \"--bogus\""},
                    RefusedCase{"PortAlone", {"--port", "ttyUSB0"}, "--port goes with --restore-link-areas"},
                    RefusedCase{"PicturesWithoutPages",
                                {"--unattended", "--unattended-pictures", "shots"},
                                "--unattended-pictures goes with --unattended-pages"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Writing a backup back asks nothing and shows no window: a file that is no backup is refused with
// the reason, status 1, and stays where it is.
TEST(RestoreLinkAreas, BrokenFileIsRefusedWithoutAWindow)
{
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    const std::string file = testing::TempDir() + "rz4-not-a-backup.txt";
    {
        std::ofstream out(file);
        out << "not a backup\n";
    }
    ProgramRun run(folder, {"--restore-link-areas", file, "--port", "ttyUSB9"}, {}, Attendance::Attended);
    EXPECT_EQ(run.WaitForExit(), 1);
    EXPECT_EQ(run.Reports(), std::vector<std::string>{});
    EXPECT_NE(run.OtherOutput().find("Nothing was written"), std::string::npos) << run.OtherOutput();
    EXPECT_EQ(run.StandardOutput(), "");
    EXPECT_TRUE(std::ifstream(file).good());
    std::remove(file.c_str());
}

// A run that writes a backup back keeps a session log as a wizard run does: the program's and the
// library's version, the port it opened and why that failed, its exit status. Without a state
// folder it can write to, it says so once and does its work all the same.
class LoggedRestoreRun : public testing::TestWithParam<bool>
{
};

TEST_P(LoggedRestoreRun, LogsTheRunOrSaysWhyNot)
{
    const bool stateWritable = GetParam();
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    const std::filesystem::path backup = folder.HomeFolder() / "kept areas.txt";
    std::ofstream(backup) << kLinkAreaFileHeading << "\nWL=" << std::string(kLinkAreaWLDigits, '0')
                          << "\nWR=" << std::string(kLinkAreaWRDigits, 'F') << "\n";
    std::vector<std::string> settings = {"LANG=C.UTF-8"};
    if (!stateWritable)
    {
        const std::filesystem::path blocked = folder.HomeFolder() / "a file, not a folder";
        std::ofstream(blocked) << "x";
        settings.push_back("XDG_STATE_HOME=" + blocked.string());
    }

    ProgramRun run(folder, {"--restore-link-areas", backup.string(), "--port", "rz4-no-such-port"}, settings,
                   Attendance::Attended);
    EXPECT_EQ(run.WaitForExit(), 1);
    EXPECT_NE(run.OtherOutput().find("cannot be opened (code 100)"), std::string::npos) << run.OtherOutput();
    EXPECT_TRUE(std::filesystem::exists(backup));

    const std::filesystem::path logs = folder.StateFolder() / "rz4-vup" / "logs";
    const std::string note = "this run keeps no session log";
    if (!stateWritable)
    {
        EXPECT_FALSE(std::filesystem::exists(logs));
        const std::size_t first = run.OtherOutput().find(note);
        EXPECT_NE(first, std::string::npos) << run.OtherOutput();
        EXPECT_EQ(run.OtherOutput().find(note, first + 1), std::string::npos) << "said once";
        return;
    }
    EXPECT_EQ(run.OtherOutput().find(note), std::string::npos) << run.OtherOutput();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(logs))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1U);
    std::ifstream file(files[0]);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::string time = "[0-9]+\\.[0-9]{3} ";
    EXPECT_THAT(text,
                testing::MatchesRegex(time + "start Rz4Cpu_V0440_VupTool " + RZ4_VERSION +
                                      " restore-link-areas library " + RZ4_VERSION + " pid [0-9]+\n" + time +
                                      "open /dev/rz4-no-such-port result 100 missing\n" + time + "end 1\n"));
}

INSTANTIATE_TEST_SUITE_P(StateFolder, LoggedRestoreRun, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Writable" : "NotAFolder"; });

struct AnswerCase
{
    const char* name;
    std::vector<std::string> arguments;
    std::string output;
};

void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnsweredCommandLine : public testing::TestWithParam<AnswerCase>
{
};

// Help and version are printed on standard output, and the program ends with success before any
// window, even beside options that would otherwise refuse the line.
TEST_P(AnsweredCommandLine, PrintsAndEndsWithoutAWindow)
{
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    ProgramRun run(folder, GetParam().arguments);
    EXPECT_EQ(run.WaitForExit(), 0);
    EXPECT_EQ(run.Reports(), std::vector<std::string>{});
    EXPECT_EQ(run.OtherOutput(), "");
    EXPECT_TRUE(run.StandardOutput().starts_with(GetParam().output)) << run.StandardOutput();
}

const std::string kVersionLine = std::string("Rz4Cpu_V0440_VupTool ") + RZ4_VERSION + "\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, AnsweredCommandLine,
    testing::Values(AnswerCase{"Help", {"--help"}, kUsageStart},
                    AnswerCase{"Version", {"--version"}, kVersionLine},
                    AnswerCase{"HelpBesideAnUnknownOption", {"--bogus", "--help"}, kUsageStart},
                    AnswerCase{"VersionBesideAnUnknownCode", {"--language=xx", "--version"}, kVersionLine}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(UnattendedOption, WarnsOnStandardErrorThenAnswersTheBoxes)
{
    ProgramFolder folder;
    ProgramRun run(folder);
    EXPECT_EQ(run.WaitForExit(), 0);
    EXPECT_EQ(run.Reports(),
              std::vector<std::string>{
                  "message box \"Rz4Cpu_V0440_VupTool\": RZ4Cpu_V4_Vup Language Resource File not found."});
    EXPECT_NE(run.OtherOutput().find("Rz4Cpu_V0440_VupTool: warning: unattended run: every message box is "
                                     "answered with its first button\n"),
              std::string::npos)
        << run.OtherOutput();
}

// The variable that once asked for an unattended run is no longer read: without the option the
// missing-library box shows and waits for a person, so the program is still there when the wait
// ends, and nothing is reported.
TEST(UnattendedOption, EnvironmentVariableAloneChangesNothing)
{
    ProgramFolder folder;
    ProgramRun run(folder, {}, {"LANG=C.UTF-8", "RZ4_UNATTENDED=1"}, Attendance::Attended);
    EXPECT_EQ(run.WaitForExit(3'000), -1) << "the box was answered without a person";
    EXPECT_EQ(run.Reports(), std::vector<std::string>{});
    EXPECT_EQ(run.OtherOutput().find("unattended"), std::string::npos) << run.OtherOutput();
}

TEST(SingleCopy, SecondCopyEndsAtOnceWithoutAWindowWhileTheFirstRuns)
{
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    ProgramRun first(folder);
    ASSERT_TRUE(first.WaitForReport(WizardReport(kEnglish)));

    ProgramRun second(folder);
    EXPECT_EQ(second.WaitForExit(), 0);
    EXPECT_EQ(second.Reports(), std::vector<std::string>{});

    EXPECT_TRUE(std::filesystem::exists(folder.RuntimeFolder() / "Rz4Cpu_V0440_VupTool.lock"));
    first.Terminate();
    ProgramRun third(folder);
    EXPECT_TRUE(third.WaitForReport(WizardReport(kEnglish))) << "the first copy's lock went with it";
    third.Terminate();
    for (const std::string& report : first.Reports())
        EXPECT_NE(report, kMainDialog);
}

// The launcher on the PATH is a link to the program: the program still finds its language
// libraries in its own folder, not in the link's.
TEST(Launcher, StartedThroughALinkFindsTheLanguageLibrariesBesideTheProgram)
{
    ProgramFolder folder;
    const LanguageFile japanese = Library(kJapanese);
    folder.Add(japanese.source, japanese.name);
    folder.StartThroughLink();
    ProgramRun run(folder);
    ASSERT_TRUE(run.WaitForReport("")) << run.OtherOutput();
    EXPECT_EQ(run.Reports().front(), WizardReport(kJapanese));
    run.Terminate();
}

// A new user's start: no runtime folder, no base folders named, an empty home folder.
std::vector<std::string> NewUser(const ProgramFolder& folder)
{
    return {"LANG=C.UTF-8", "XDG_RUNTIME_DIR", "XDG_STATE_HOME", "XDG_CACHE_HOME",
            "HOME=" + folder.HomeFolder().string()};
}

TEST(SingleCopy, WithoutARuntimeFolderTheLockIsInTheUsersStateFolder)
{
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    ProgramRun first(folder, {}, NewUser(folder));
    ASSERT_TRUE(first.WaitForReport(WizardReport(kEnglish))) << first.OtherOutput();
    EXPECT_TRUE(
        std::filesystem::exists(folder.HomeFolder() / ".local/state/rz4-vup/Rz4Cpu_V0440_VupTool.lock"));

    ProgramRun second(folder, {}, NewUser(folder));
    EXPECT_EQ(second.WaitForExit(), 0);
    EXPECT_EQ(second.Reports(), std::vector<std::string>{});
    first.Terminate();
}

TEST(SingleCopy, NoFolderOfTheUsersOwnForTheLockIsSaidAndEndsWithAFailure)
{
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    // Someone else made the user's folders first (tests may run as root, which owns what it makes).
    for (const char* own : {".local/state/rz4-vup", ".cache/rz4-vup"})
    {
        const std::filesystem::path made = folder.HomeFolder() / own;
        std::filesystem::create_directories(made);
        ASSERT_EQ(chown(made.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chmod(made.c_str(), 0777), 0);
    }
    ProgramRun run(folder, {}, NewUser(folder));
    EXPECT_EQ(run.WaitForExit(), 1);
    ASSERT_EQ(run.Reports().size(), 1U);
    EXPECT_TRUE(run.Reports().front().starts_with(
        "message box \"Rz4Cpu_V0440_VupTool\": Rz4Cpu_V0440_VupTool cannot start: "))
        << run.Reports().front();
    EXPECT_NE(run.OtherOutput().find("cannot take the single-copy lock"), std::string::npos)
        << run.OtherOutput();
    EXPECT_NE(run.OtherOutput().find(".local/state/rz4-vup: owned by another user"), std::string::npos)
        << run.OtherOutput();
}

// The text of control `control` on dialog `dialog` of the English library.
std::string EnglishControlText(int dialog, int control)
{
    const HMODULE library = LoadLibraryW(Utf8ToWide(BuiltLibrary(kEnglish)).c_str());
    const auto page = ParseDialogTemplate(ModuleResourceBytes(library, dialog, RT_DIALOG));
    for (const DialogControlTemplate& item : page ? page->controls : std::vector<DialogControlTemplate>{})
    {
        if (item.id == control)
            return WideToUtf8(item.text);
    }
    return "?";
}

// An unattended run that goes through the pages ticks the first page's box and presses Next, as a
// user who agrees would; without a controller the run then waits on the connection page.
TEST(UnattendedPages, FirstPageTickedAndLeftForTheConnectionPage)
{
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    ProgramRun run(folder, {"--unattended-pages"}, {"LANG=C.UTF-8"});
    ASSERT_TRUE(run.WaitForReport("page \"8502\"")) << run.OtherOutput();
    run.Terminate();
    std::vector<std::string> reports = run.Reports();
    // The frame's window and its first page come up together, in either order.
    ASSERT_GE(reports.size(), 2U);
    std::sort(reports.begin(), reports.begin() + 2);
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "page \"8501\"",
                           WizardReport(kEnglish),
                           "tick \"" + EnglishControlText(IDD_PRESETUP_DLG, IDC_CHK_PREPARED) + "\"",
                           "page \"8502\"",
                       }));
}

// Width and height from a PNG file's header; none when the file does not begin as a PNG does.
std::optional<std::pair<unsigned, unsigned>> PngSize(const std::filesystem::path& file)
{
    constexpr unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(24);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())) ||
        !std::equal(std::begin(kStart), std::end(kStart), head.begin()))
        return std::nullopt;
    const auto bigEndian = [&head](std::size_t at)
    {
        return unsigned(head[at]) << 24 | unsigned(head[at + 1]) << 16 | unsigned(head[at + 2]) << 8 |
               head[at + 3];
    };
    return std::pair{bigEndian(16), bigEndian(20)};
}

// With a picture folder (made if missing) each page is saved as it comes up, before its input is
// given: the first page's picture is reported before its box is ticked. Both pages show in the
// wizard's one window, so both pictures have its size.
TEST(UnattendedPages, PictureOfEachPageBeforeItIsAnswered)
{
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    const std::filesystem::path pictures = folder.HomeFolder() / "demo shots" / "run";
    ProgramRun run(folder, {"--unattended-pages", "--unattended-pictures", pictures.string()},
                   {"LANG=C.UTF-8"});
    const std::string first = "picture \"" + (pictures / "01-page-8501.png").string() + "\"";
    const std::string second = "picture \"" + (pictures / "02-page-8502.png").string() + "\"";
    ASSERT_TRUE(run.WaitForReport(second)) << run.OtherOutput();
    run.Terminate();

    const std::vector<std::string>& reports = run.Reports();
    const auto at = [&reports](const std::string& report)
    { return std::find(reports.begin(), reports.end(), report) - reports.begin(); };
    const auto tick = std::find_if(reports.begin(), reports.end(),
                                   [](const std::string& report) { return report.starts_with("tick "); }) -
                      reports.begin();
    EXPECT_LT(at(first), tick) << testing::PrintToString(reports);
    EXPECT_LT(tick, at("page \"8502\"")) << testing::PrintToString(reports);
    EXPECT_LT(at("page \"8502\""), at(second)) << testing::PrintToString(reports);

    const auto firstSize = PngSize(pictures / "01-page-8501.png");
    ASSERT_TRUE(firstSize);
    EXPECT_GE(firstSize->first, 400U);
    EXPECT_GE(firstSize->second, 300U);
    EXPECT_EQ(PngSize(pictures / "02-page-8502.png"), firstSize);
}

// A picture folder that cannot be made (a file stands in its way) ends the run before any window.
TEST(UnattendedPages, PictureFolderThatCannotBeMadeEndsWithStatusTwo)
{
    ProgramFolder folder;
    const LanguageFile english = Library(kEnglish);
    folder.Add(english.source, english.name);
    const std::filesystem::path blocker = folder.HomeFolder() / "not a folder";
    std::ofstream(blocker) << "a file\n";
    ProgramRun run(folder, {"--unattended-pages", "--unattended-pictures", (blocker / "pictures").string()});
    EXPECT_EQ(run.WaitForExit(), 2);
    EXPECT_EQ(run.Reports(), std::vector<std::string>{});
    EXPECT_NE(run.OtherOutput().find("Rz4Cpu_V0440_VupTool: cannot make the picture folder \"" +
                                     (blocker / "pictures").string() + "\""),
              std::string::npos)
        << run.OtherOutput();
}

} // namespace
