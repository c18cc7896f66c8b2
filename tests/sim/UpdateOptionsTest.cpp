// rz4sim's flags for the firmware update.
#include "sim/SimOptions.h"

#include <gtest/gtest.h>

namespace
{

// "--target-version" keeps its dotted form "01.40", while "--new-version" takes four characters
// without the dot.
TEST(UpdateOptionsTest, FlagsFillTheUpdateConfiguration)
{
    const stSimOptionsResult parsed =
        ParseSimOptions({"--generation", "LC", "--target-version=01.40", "--force-r", "255", "--new-version",
                         "0140", "--restart-ms", "1500"});

    ASSERT_TRUE(parsed.options) << parsed.error;
    const stSimUpdateConfig& update = parsed.options->config.update;
    EXPECT_EQ(update.generation, "LC");
    EXPECT_EQ(update.targetVersion, "01.40");
    EXPECT_EQ(update.forcedR, 255U);
    EXPECT_EQ(update.newFirmVer, "0140");
    EXPECT_EQ(update.restartSilenceMs, 1500);
}

TEST(UpdateOptionsTest, FlagsForAControllerLeftInUpdateModeAndHangUps)
{
    // The value after "--in-update-mode" becomes `updateModeDetail`, and giving the flag also sets
    // `startsInUpdateMode`.
    const stSimOptionsResult parsed = ParseSimOptions({"--in-update-mode", "0000", "--hang-up-at-image-step",
                                                       "2", "--web-hang-up-at", "5", "--busy-reads", "12"});

    ASSERT_TRUE(parsed.options) << parsed.error;
    const stSimConfig& config = parsed.options->config;
    EXPECT_TRUE(config.update.startsInUpdateMode);
    EXPECT_EQ(config.update.updateModeDetail, "0000");
    EXPECT_EQ(config.update.hangUpAtImageStep, 2U);
    EXPECT_EQ(config.web.hangUpAt, 5U);
    EXPECT_EQ(config.update.busyReadsAfterRestart, 12U);
    // The update-mode detail is held to exactly four characters, like other fixed-width values.
    EXPECT_EQ(ParseSimOptions({"--in-update-mode", "01"}).error,
              "--in-update-mode: expected 4 characters: 01");
}

TEST(UpdateOptionsTest, RefusesValuesOutOfRange)
{
    // 255 is accepted by the first test here and 256 is refused, so the range for "--force-r" is
    // inclusive at both ends.
    EXPECT_EQ(ParseSimOptions({"--force-r", "256"}).error, "--force-r: expected 0 to 255: 256");
    EXPECT_EQ(ParseSimOptions({"--new-version", "440"}).error, "--new-version: expected 4 characters: 440");
}

} // namespace
