// rz4demo's flags: a controller, its fault and the simulator's own flags stack in that order, and
// the verdict on two byte strings.
#include "demo/DemoOptions.h"

#include "demo/DemoReport.h"
#include "payload/PayloadIds.h"

#include <gtest/gtest.h>

namespace
{

TEST(DemoOptionsTest, DefaultIsTheV4ControllerWithWebContentAndTheInstalledProgram)
{
    // With only --install given, the program path is built from the prefix.
    const stDemoOptionsResult parsed = ParseDemoOptions({"--install", "/opt/x"});

    ASSERT_TRUE(parsed.options) << parsed.error;
    const stDemoOptions& options = *parsed.options;
    EXPECT_EQ(options.program, "/opt/x/Rz4Cpu_V0440_VupTool/Rz4Cpu_V0440_VupTool");
    EXPECT_EQ(options.config.plcType, "00");
    EXPECT_EQ(options.config.firmVer, "0430");
    // Without --controller, the V4 controller: model code "00", firmware "0430", the V4 image and
    // web content.
    EXPECT_EQ(options.config.update.generation, "V4");
    EXPECT_EQ(options.controller->expected.imageId, kPayloadIdV4Image);
    EXPECT_TRUE(options.controller->expected.webArchive);
    EXPECT_FALSE(options.controller->expected.wordsRestored);
    EXPECT_TRUE(options.programArgs.empty());
}

TEST(DemoOptionsTest, SimulatorFlagsWinOverTheControllerAndTheRestGoesToTheProgram)
{
    // Both --flag=value and --flag value work; every argument after "--", even "--controller",
    // goes to the program unread.
    const stDemoOptionsResult parsed =
        ParseDemoOptions({"--controller=v2", "--firm-ver", "0251", "--fault", "restore-fails", "--program",
                          "/p", "--timeout=30", "--", "--language", "auto", "--controller"});

    ASSERT_TRUE(parsed.options) << parsed.error;
    const stDemoOptions& options = *parsed.options;
    EXPECT_EQ(options.program, "/p");
    EXPECT_EQ(options.timeoutSeconds, 30);
    EXPECT_EQ(options.config.plcType, "02");
    // --firm-ver, a simulator flag, replaces the firmware that the v2 controller set, while
    // plcType stays the controller's "02".
    EXPECT_EQ(options.config.firmVer, "0251");
    // restore-fails sets the simulator's error reply to WCCL and makes the controller expect the
    // words to be restored.
    EXPECT_EQ(options.config.faults.errorReplyTo, "WCCL");
    EXPECT_TRUE(options.controller->expected.wordsRestored);
    EXPECT_EQ(options.programArgs, (std::vector<std::string>{"--language", "auto", "--controller"}));
}

struct RefusedCase
{
    const char* name;
    std::vector<std::string> args;
    std::string error;
};

void PrintTo(const RefusedCase& refusedCase, std::ostream* out)
{
    *out << refusedCase.name;
}

class RefusedDemoFlagsTest : public testing::TestWithParam<RefusedCase>
{
};

// Each refused case gives no options and exactly this error text.
TEST_P(RefusedDemoFlagsTest, SayWhy)
{
    const stDemoOptionsResult parsed = ParseDemoOptions(GetParam().args);

    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Simulator flags still go through the simulator's own checks, so "44" fails the four-character
// rule; a zero timeout is refused; --fd and --help are refused here.
INSTANTIATE_TEST_SUITE_P(
    Flags, RefusedDemoFlagsTest,
    testing::Values(
        RefusedCase{"UnknownController", {"--controller", "v5", "--program", "/p"}, "unknown controller: v5"},
        RefusedCase{"UnknownFault", {"--fault=fire", "--program", "/p"}, "unknown fault: fire"},
        RefusedCase{"SimulatorFlag",
                    {"--firm-ver", "44", "--program", "/p"},
                    "--firm-ver: expected 4 characters: 44"},
        RefusedCase{
            "NoProgram", {"--controller", "lc"}, "name the program with --program PATH or --install PREFIX"},
        RefusedCase{"MissingValue", {"--program"}, "--program needs a value"},
        RefusedCase{"ZeroTimeout",
                    {"--timeout", "0", "--program", "/p"},
                    "--timeout: expected a number of seconds: 0"},
        RefusedCase{"OwnDescriptor",
                    {"--fd", "3", "--program", "/p"},
                    "--fd and --help of the simulator do not apply here"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// The first argument is what was received, the second what was expected.
TEST(CompareBytesTest, SaysWhetherAndWhereTheBytesPart)
{
    EXPECT_EQ(CompareBytes("abcd", "abcd"), "byte-exact (4 bytes)");
    EXPECT_EQ(CompareBytes("", "abcd"), "NOT received");
    // Bytes count from 0, so "abXd" and "abcd" first differ at byte 2.
    EXPECT_EQ(CompareBytes("abXd", "abcd"), "DIFFERS: 4 of 4 bytes received, first difference at byte 2");
    // When one string is a prefix of the other, the position is the shorter length: 2 for "ab", 4
    // for "abcde".
    EXPECT_EQ(CompareBytes("ab", "abcd"), "DIFFERS: 2 of 4 bytes received, first difference at byte 2");
    EXPECT_EQ(CompareBytes("abcde", "abcd"), "DIFFERS: 5 of 4 bytes received, first difference at byte 4");
}

} // namespace
