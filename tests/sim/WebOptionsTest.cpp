// rz4sim's flags for the web-content exchange.
#include "sim/SimOptions.h"

#include <gtest/gtest.h>

namespace
{

TEST(WebOptionsTest, FlagsFillTheWebConfiguration)
{
    // Challenge 1 is given in lower-case hex and still parses to its value. The key base's 32
    // digits become 16 bytes in the order written.
    const stSimOptionsResult parsed =
        ParseSimOptions({"--web-challenge1", "00ff", "--web-challenge2=ABCD", "--web-lower-case",
                         "--web-key-base", "00112233445566778899aabbccddeeff", "--web-error-at", "4"});

    ASSERT_TRUE(parsed.options) << parsed.error;
    const stSimWebConfig& web = parsed.options->config.web;
    EXPECT_EQ(web.challenge1, 0x00FF);
    EXPECT_EQ(web.challenge2, 0xABCD);
    EXPECT_TRUE(web.lowerCase);
    EXPECT_EQ(web.keyBase, (SimKeyBase{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB,
                                       0xCC, 0xDD, 0xEE, 0xFF}));
    EXPECT_EQ(web.errorReplyAt, 4U);
}

TEST(WebOptionsTest, DefaultsAreRandomUpperCaseChallengesUnderTheBuildsKeyBase)
{
    // An empty command line succeeds, so the result is used without a check.
    const stSimWebConfig web = ParseSimOptions({}).options->config.web;

    // Both challenges are left unset when no flag gives them, and lower case stays off.
    EXPECT_FALSE(web.challenge1);
    EXPECT_FALSE(web.challenge2);
    EXPECT_FALSE(web.lowerCase);
    EXPECT_EQ(web.keyBase, DefaultSimKeyBase());
    EXPECT_EQ(web.errorReplyAt, 0U);
}

TEST(WebOptionsTest, RefusesMalformedValues)
{
    // Five digits and a non-hex digit are refused with the same message form. So is a value
    // attached to the lower-case switch.
    EXPECT_EQ(ParseSimOptions({"--web-challenge1", "12345"}).error,
              "--web-challenge1: expected 4 hex digits: 12345");
    EXPECT_EQ(ParseSimOptions({"--web-challenge2", "12G4"}).error,
              "--web-challenge2: expected 4 hex digits: 12G4");
    EXPECT_EQ(ParseSimOptions({"--web-key-base", "0011"}).error,
              "--web-key-base: expected 32 hex digits: 0011");
    EXPECT_EQ(ParseSimOptions({"--web-lower-case=1"}).error, "--web-lower-case takes no value");
    // The usage text shows the challenge flag with its four-digit placeholder.
    EXPECT_NE(SimUsage().find("--web-challenge1 XXXX"), std::string::npos);
}

} // namespace
