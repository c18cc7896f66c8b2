#include "platform/devices/DeviceText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

struct EscapeCase
{
    std::string encoded;
    std::string decoded;
};

TEST(DecodeUdevEscapes, DecodesHexEscapesAndKeepsEverythingElse)
{
    const std::vector<EscapeCase> cases = {
        {"TORVA\\x20PLC\\x20Port", "TORVA PLC Port"},
        {"\\x4b\\x4F", "KO"},                           // either case of hex digit
        {"back\\x5cslash", "back\\slash"},              // an encoded backslash is one byte
        {"\\xc3\\x9c", "\xc3\x9c"},                     // bytes of a multi-byte character
        {"\\x5cx41", "\\x41"},                          // decoded once, not again
        {"plain \\n \\\\ text", "plain \\n \\\\ text"}, // other backslashes stand
        {"\\xZ1 \\x1", "\\xZ1 \\x1"},                   // not two hex digits
        {"end\\x4", "end\\x4"},                         // cut short at the end
        {"end\\x", "end\\x"},
        {"\\", "\\"},
        {"", ""},
    };
    for (const EscapeCase& c : cases)
        EXPECT_EQ(DecodeUdevEscapes(c.encoded), c.decoded) << c.encoded;
}

} // namespace
