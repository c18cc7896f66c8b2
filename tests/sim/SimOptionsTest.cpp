// rz4sim's flags.
#include "sim/SimOptions.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

// Mixes both value forms, "--flag value" and "--flag=value", with "--transcript", a switch that
// takes no value.
TEST(SimOptionsTest, FlagsFillTheConfiguration)
{
    const stSimOptionsResult parsed = ParseSimOptions({"--plc-type",
                                                       "09",
                                                       "--unit-type=00",
                                                       "--run-flag",
                                                       "1",
                                                       "--strd-error42",
                                                       "0001",
                                                       "--piece-size",
                                                       "64",
                                                       "--piece-gap-ms=3",
                                                       "--resize-reply-at",
                                                       "5",
                                                       "--resize-by",
                                                       "-1",
                                                       "--error-reply-to",
                                                       "WCCR",
                                                       "--faults-in",
                                                       "image",
                                                       "--error-reply-at",
                                                       "2",
                                                       "--transcript"});

    // On failure the test stops here and prints the parser's error, instead of dereferencing an
    // empty result below.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const stSimConfig& config = parsed.options->config;
    EXPECT_EQ(config.plcType, "09");
    EXPECT_EQ(config.unitType, "00");
    EXPECT_EQ(config.runFlag, 1);
    EXPECT_EQ(config.strdError42, "0001");
    // `rtError42` was never given, so it keeps its unset default while `strdError42` is set.
    EXPECT_FALSE(config.rtError42);
    EXPECT_EQ(config.faults.pieceSize, 64U);
    EXPECT_EQ(config.faults.pieceGapMs, 3);
    EXPECT_EQ(config.faults.resizeReplyAt, 5U);
    // The "-1" after "--resize-by" is taken as that flag's value, not as another flag, and a
    // negative value is kept.
    EXPECT_EQ(config.faults.resizeBy, -1);
    EXPECT_EQ(config.faults.errorReplyTo, "WCCR");
    EXPECT_EQ(config.faults.faultsIn, "image");
    EXPECT_EQ(config.faults.errorReplyAt, 2U);
    EXPECT_TRUE(parsed.options->transcript);
    // No descriptor flag was given, so `fd` stays empty.
    EXPECT_FALSE(parsed.options->fd);
}

// The file holds hex words separated by spaces or newlines. Words the file does not give are
// filled with zero up to 1024.
TEST(SimOptionsTest, WordFileGivesTheFirstWordsAndZeroForTheRest)
{
    const std::string path = testing::TempDir() + "rz4sim-wl.txt";
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the parser opens it.
    std::ofstream(path) << "1234 abcd\n0\n";

    const stSimOptionsResult parsed = ParseSimOptions({"--wl-file", path});

    // The file is removed before the first ASSERT, because a failing ASSERT returns from the test
    // and would leave the file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(parsed.options) << parsed.error;
    const std::vector<std::uint16_t>& wl = parsed.options->config.wl;
    // The size is 1024 even though the file gives only three words: "1234", "abcd" and "0".
    // Lower-case hex is read the same as upper case.
    ASSERT_EQ(wl.size(), 1024U);
    EXPECT_EQ(wl[0], 0x1234);
    EXPECT_EQ(wl[1], 0xABCD);
    EXPECT_EQ(wl[2], 0);
    EXPECT_EQ(wl[1023], 0);
}

// `error` is the full message expected; it is compared exactly.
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

class RefusedFlagsTest : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedFlagsTest, SayWhy)
{
    const stSimOptionsResult parsed = ParseSimOptions(GetParam().args);

    // A refused command line yields no options at all, not a partial configuration.
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Errors for a flag's value follow the form "flag: reason: value". "--plc" is refused although it
// begins "--plc-type", so flags are not matched by prefix.
INSTANTIATE_TEST_SUITE_P(
    Flags, RefusedFlagsTest,
    testing::Values(RefusedCase{"Unknown", {"--plc"}, "unknown flag: --plc"},
                    RefusedCase{"MissingValue", {"--firm-ver"}, "--firm-ver needs a value"},
                    RefusedCase{"ValueOnSwitch", {"--transcript=1"}, "--transcript takes no value"},
                    RefusedCase{"Width", {"--firm-ver", "440"}, "--firm-ver: expected 4 characters: 440"},
                    RefusedCase{"Number", {"--silent-at", "3x"}, "--silent-at: not a number: 3x"},
                    RefusedCase{"CommandName",
                                {"--error-reply-to", "STRD"},
                                "--error-reply-to: unknown command name: STRD"},
                    RefusedCase{"WordFile",
                                {"--wr-file", "/nonexistent/rz4"},
                                "--wr-file: cannot read /nonexistent/rz4"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

} // namespace
