// Taking received frames apart, on the frames the tool sends and on broken ones.
#include "sim/SimFrame.h"

#include <gtest/gtest.h>

namespace
{

// Expected result of parsing one well-formed frame. `sequence` stays empty for the frame families
// that carry no sequence number. `text` is empty when the frame carries no command text.
struct FrameCase
{
    const char* name;
    std::string bytes;
    SimFamily family;
    bool command;
    std::string text;
    bool continues;
    std::string sequence;
};

// GoogleTest prints a parameter through this overload, so failures and test listings show the case
// name rather than the raw bytes with their CR.
void PrintTo(const FrameCase& frameCase, std::ostream* out)
{
    *out << frameCase.name;
}

class WellFormedFrameTest : public testing::TestWithParam<FrameCase>
{
};

TEST_P(WellFormedFrameTest, IsTakenApart)
{
    const FrameCase& expected = GetParam();

    const stSimFrame frame = ParseSimFrame(expected.bytes);

    // An empty problem is how the parser reports success; every field checked below is only
    // meaningful then.
    EXPECT_EQ(frame.problem, "");
    EXPECT_EQ(frame.family, expected.family);
    EXPECT_EQ(frame.command, expected.command);
    EXPECT_EQ(frame.text, expected.text);
    EXPECT_EQ(frame.continues, expected.continues);
    EXPECT_EQ(frame.sequence, expected.sequence);
}

// Covers all three families the tool sends. ReadNext ends in "&" before CR, so it continues and
// has no text. WriteLast carries only "00" and ends the exchange. The two Crc frames also yield
// sequence "00".
INSTANTIATE_TEST_SUITE_P(
    ToolFrames, WellFormedFrameTest,
    testing::Values(
        FrameCase{"StatusRT", "%EE#RT00\r", SimFamily::Short, true, "RT", false, ""},
        FrameCase{"StatusBlock00", ">@EEE00#30STRD0043F1\r", SimFamily::Crc, true, "30STRD00", false, "00"},
        FrameCase{"ModeChange", ">@EEE00#2FMODSP81D0\r", SimFamily::Crc, true, "2FMODSP", false, "00"},
        FrameCase{"ReadWL", "<EE#RCCL0000102301\r", SimFamily::Extended, true, "RCCL00001023", false, ""},
        FrameCase{"ReadNext", "<EE3C&\r", SimFamily::Extended, false, "", true, ""},
        FrameCase{"WriteLast", "<EE003C\r", SimFamily::Extended, false, "00", false, ""}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// `problem` holds only the start of the message the parser is expected to give.
struct BrokenCase
{
    const char* name;
    std::string bytes;
    std::string problem;
};

void PrintTo(const BrokenCase& brokenCase, std::ostream* out)
{
    *out << brokenCase.name;
}

class BrokenFrameTest : public testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenFrameTest, NamesItsProblem)
{
    // Only the first `problem.size()` characters of the real message are compared, so a case may
    // name just the kind of problem. If the parser's message is shorter, `substr` returns all of
    // it and the comparison fails.
    EXPECT_EQ(ParseSimFrame(GetParam().bytes).problem.substr(0, GetParam().problem.size()),
              GetParam().problem);
}

// LowerCaseCrcDigits differs from the accepted ModeChange frame only in the case of one check-code
// digit, so check codes are matched case-sensitively. NoCr is the accepted StatusBlock00 frame
// without its final CR.
INSTANTIATE_TEST_SUITE_P(
    Frames, BrokenFrameTest,
    testing::Values(BrokenCase{"WrongBcc", "%EE#RT01\r", "check code mismatch: received 01, computed 00"},
                    BrokenCase{"LowerCaseCrcDigits", ">@EEE00#2FMODSP81d0\r", "check code mismatch"},
                    BrokenCase{"OtherStation", "%EF#RT03\r", "wrong station"},
                    BrokenCase{"UnknownHeader", "#EE#RT00\r", "unknown frame header"},
                    BrokenCase{"NoCr", ">@EEE00#30STRD0043F1", "frame does not end with CR"},
                    BrokenCase{"TooShort", "<E\r", "frame too short"},
                    BrokenCase{"LowerCaseSequence", ">@EEE0a#2DSHRS025586\r", "sequence number"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

} // namespace
