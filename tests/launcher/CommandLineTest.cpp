// Reading the program's command line: each option, options together, and the lines that end the
// program before any window (help, version, refusals).
#include "launcher/CommandLine.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// Indexes into the language table. Every table case parses with the locale "fr_FR.UTF-8", so
// "auto" is expected to resolve to kFrench.
constexpr int kEnglish = 0, kGerman = 7, kFrench = 8;
const std::string kVersionLine = std::string("Rz4Cpu_V0440_VupTool ") + RZ4_VERSION + "\n";

// One row of the table: the arguments to parse, and either the settings of a run that goes ahead
// or the way the program ends.
struct ParseCase
{
    const char* name;
    std::vector<std::string_view> arguments;
    // Empty when no --language is given, so the program's own probe picks the library.
    std::optional<int> language;
    bool unattended;
    // -1: the program runs; otherwise it ends with this status, and its text holds `says`.
    int endingStatus;
    // Only searched for as a substring of the ending text, so a prefix such as the usage's first
    // line is enough.
    std::string says;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParseCommandLineTable : public testing::TestWithParam<ParseCase>
{
};

// For a run that goes ahead, only the language and the unattended flag are checked; for an ending,
// its status and a piece of its text.
TEST_P(ParseCommandLineTable, ReadsWhatTheLineAsks)
{
    const ParseCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments, "fr_FR.UTF-8");
    if (c.endingStatus < 0)
    {
        // gtest streams the message only when the assertion fails, which is exactly when `ending`
        // holds a value, so dereferencing it here is only done when it is set.
        ASSERT_FALSE(line.ending) << line.ending->text;
        EXPECT_EQ(line.preferredLanguage, c.language);
        EXPECT_EQ(line.unattended, c.unattended);
        return;
    }
    ASSERT_TRUE(line.ending);
    EXPECT_EQ(line.ending->status, c.endingStatus);
    // In FirstFaultIsSaid the newline after "xx\"" makes sure the first reported fault is the
    // language code's, not the later unknown argument's.
    EXPECT_NE(line.ending->text.find(c.says), std::string::npos) << line.ending->text;
}

// The usage's first line, which help output and refusals both contain.
const std::string kUsageStart = "usage: Rz4Cpu_V0440_VupTool [option]...\n";
// The prefix of each refusal; the reason follows it, then a newline and the whole usage.
const std::string kRefusalStart = "Rz4Cpu_V0440_VupTool: ";

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandLineTable,
    testing::Values(
        ParseCase{"Empty", {}, std::nullopt, false, -1, ""},
        ParseCase{"LanguageCode", {"--language", "de"}, kGerman, false, -1, ""},
        ParseCase{"LanguageCodeAfterEquals", {"--language=de"}, kGerman, false, -1, ""},
        ParseCase{"LanguageAutoFollowsTheLocale", {"--language", "auto"}, kFrench, false, -1, ""},
        ParseCase{"LastLanguageWins", {"--language", "de", "--language=en"}, kEnglish, false, -1, ""},
        ParseCase{"Unattended", {"--unattended"}, std::nullopt, true, -1, ""},
        ParseCase{"UnattendedWithLanguage", {"--unattended", "--language", "de"}, kGerman, true, -1, ""},
        ParseCase{"LanguageThenUnattended", {"--language=auto", "--unattended"}, kFrench, true, -1, ""},
        ParseCase{"Help", {"--help"}, std::nullopt, false, 0, kUsageStart},
        ParseCase{"Version", {"--version"}, std::nullopt, false, 0, kVersionLine},
        // Asking for help is answered even from a line that could not be followed otherwise.
        ParseCase{"HelpBeatsAnUnknownArgument", {"--bogus", "--help"}, std::nullopt, false, 0, kUsageStart},
        ParseCase{"HelpBeatsAMissingValue", {"--help", "--language"}, std::nullopt, false, 0, kUsageStart},
        ParseCase{"VersionBeatsAnUnknownCode",
                  {"--language=xx", "--version"},
                  std::nullopt,
                  false,
                  0,
                  kVersionLine},
        ParseCase{"FirstOfHelpAndVersion",
                  {"--version", "--unattended", "--help"},
                  std::nullopt,
                  false,
                  0,
                  kVersionLine},
        // A value is taken as it stands, even when it looks like an option.
        ParseCase{"HelpAsALanguageCode",
                  {"--language", "--help"},
                  std::nullopt,
                  false,
                  2,
                  "unknown language code \"--help\""},
        ParseCase{"UnknownOption", {"--unattend"}, std::nullopt, false, 2, "unknown argument \"--unattend\""},
        ParseCase{"PlainWord", {"de"}, std::nullopt, false, 2, "unknown argument \"de\""},
        ParseCase{"MissingValue",
                  {"--unattended", "--language"},
                  std::nullopt,
                  false,
                  2,
                  "--language needs a language code"},
        ParseCase{"ValueForAnOptionWithout",
                  {"--unattended=1"},
                  std::nullopt,
                  false,
                  2,
                  "--unattended takes no value"},
        ParseCase{"PortWithoutRestore",
                  {"--port", "ttyUSB0"},
                  std::nullopt,
                  false,
                  2,
                  "--port goes with --restore-link-areas"},
        ParseCase{"RestoreWithoutFile",
                  {"--restore-link-areas"},
                  std::nullopt,
                  false,
                  2,
                  "--restore-link-areas needs a backup file"},
        ParseCase{"PicturesWithoutPages",
                  {"--unattended", "--unattended-pictures", "shots"},
                  std::nullopt,
                  false,
                  2,
                  "--unattended-pictures goes with --unattended-pages"},
        ParseCase{"PicturesWithoutFolder",
                  {"--unattended-pages", "--unattended-pictures="},
                  std::nullopt,
                  false,
                  2,
                  "--unattended-pictures needs a folder"},
        ParseCase{"PicturesMissingItsValue",
                  {"--unattended-pages", "--unattended-pictures"},
                  std::nullopt,
                  false,
                  2,
                  "--unattended-pictures needs a folder"},
        ParseCase{"FirstFaultIsSaid",
                  {"--language", "xx", "--bogus"},
                  std::nullopt,
                  false,
                  2,
                  "unknown language code \"xx\"\n"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(ParseCommandLine, HelpListsEveryOptionAndTheLanguageCodes)
{
    // The locale is empty, so nothing here depends on the environment.
    const CommandLine line = ParseCommandLine({"--help"}, "");
    ASSERT_TRUE(line.ending);
    EXPECT_EQ(line.ending->text, Usage());
    for (const char* option :
         {"--language <code>", "--unattended", "--unattended-pages", "--unattended-pictures <folder>",
          "--restore-link-areas <file>", "--port <name>", "--help", "--version"})
        EXPECT_NE(Usage().find(option), std::string::npos) << option;
    // Codes are listed in language-table order, with auto last.
    EXPECT_NE(Usage().find("language codes: en, ja, zh_CN, zh_TW, ko, es, it, de, fr, th, auto\n"),
              std::string::npos)
        << Usage();
}

// Only the pages option goes through the wizard's pages; it is an unattended run as well.
TEST(ParseCommandLine, PagesAreAnsweredOnlyWhenAsked)
{
    // Only --unattended: unattended, but the pages are not answered.
    const CommandLine boxes = ParseCommandLine({"--unattended"}, "");
    EXPECT_TRUE(boxes.unattended);
    EXPECT_FALSE(boxes.answerPages);
    // Either order of the two options gives both flags; --unattended-pages alone also sets
    // unattended.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--unattended-pages"},
          {"--unattended", "--unattended-pages"},
          {"--unattended-pages", "--unattended"}})
    {
        const CommandLine pages = ParseCommandLine(arguments, "");
        EXPECT_TRUE(pages.unattended);
        EXPECT_TRUE(pages.answerPages);
    }
}

// The picture folder goes with the pages option in either order; without it no picture is taken.
TEST(ParseCommandLine, PicturesGoIntoTheFolderGiven)
{
    // No picture folder is set unless --unattended-pictures is given.
    EXPECT_FALSE(ParseCommandLine({"--unattended-pages"}, "").pictureFolder);
    // The folder may come as a separate argument or after '=', before or after the pages option,
    // and keeps its inner space.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--unattended-pages", "--unattended-pictures", "demo shots"},
          {"--unattended-pictures=demo shots", "--unattended-pages"}})
    {
        const CommandLine line = ParseCommandLine(arguments, "");
        ASSERT_FALSE(line.ending) << line.ending->text;
        EXPECT_TRUE(line.answerPages);
        EXPECT_EQ(line.pictureFolder, "demo shots");
    }
}

TEST(ParseCommandLine, RestoreTakesTheFileAndThePort)
{
    const CommandLine plain = ParseCommandLine({}, "");
    // With no arguments, no restore file is set.
    EXPECT_FALSE(plain.restoreLinkAreasFile);

    const CommandLine withPort =
        ParseCommandLine({"--port=ttyUSB1", "--restore-link-areas", "kept areas.txt"}, "");
    ASSERT_FALSE(withPort.ending) << withPort.ending->text;
    EXPECT_EQ(withPort.restoreLinkAreasFile, "kept areas.txt");
    EXPECT_EQ(withPort.restorePort, "ttyUSB1");

    const CommandLine withoutPort = ParseCommandLine({"--restore-link-areas=/tmp/a.txt"}, "");
    ASSERT_FALSE(withoutPort.ending) << withoutPort.ending->text;
    EXPECT_EQ(withoutPort.restoreLinkAreasFile, "/tmp/a.txt");
    // Without --port the port is an empty string.
    EXPECT_EQ(withoutPort.restorePort, "");
}

TEST(ParseCommandLine, RefusalSaysWhyThenGivesTheUsage)
{
    const CommandLine line = ParseCommandLine({"--bogus"}, "");
    ASSERT_TRUE(line.ending);
    // Exact text: prefix, reason, newline, then the full usage with nothing after it.
    EXPECT_EQ(line.ending->text, kRefusalStart + "unknown argument \"--bogus\"\n" + Usage());
}

} // namespace
