// The switch into firmware-update mode against the simulated controller.
#include "TransferFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Two upper-case hex digits of the low byte: 10 gives "0A", 255 gives "FF".
std::string Hex2(int value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

struct SwitchCase
{
    const char* name;
    const wchar_t* generation;
    unsigned r;
    int frameCount; // N
};

// Lets the test framework print a case by its name instead of its raw bytes.
void PrintTo(const SwitchCase& switchCase, std::ostream* out)
{
    *out << switchCase.name;
}

class UpdateModeSwitchTest : public TransferTest, public testing::WithParamInterface<SwitchCase>
{
};

// The opening frame, then N frames numbered 01 to N in upper-case hex (one frame numbered 01 when
// N is below 2), all but the last continuing; the simulator checks every frame.
TEST_P(UpdateModeSwitchTest, SendsTheFramesTheCountCallsFor)
{
    const SwitchCase& c = GetParam();
    const std::wstring generation = c.generation;
    // The simulator's configuration takes narrow text, so the generation is narrowed character by
    // character.
    ForceFrameCount(std::string(generation.begin(), generation.end()), c.r);

    ASSERT_EQ(m_manager.EnterFWUpdateMode(c.generation, L"04.40"), kResultOk);

    // Every frame passed the simulator's own checks.
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    const stSimState state = m_sim.State();
    EXPECT_EQ(state.update.frameCount, c.frameCount);
    EXPECT_TRUE(state.update.switched);
    std::vector<std::string> numbers;
    // With N = 0 one frame is still sent: UnknownZero expects the numbers {"01"} and two frames
    // received in all.
    for (int k = 1; k <= std::max(c.frameCount, 1); ++k)
    {
        numbers.push_back(Hex2(k));
    }
    EXPECT_EQ(state.update.numbers, numbers);

    const std::vector<std::string> received = Received();
    // The opening frame plus one frame per number.
    ASSERT_EQ(received.size(), numbers.size() + 1);
    // The opening frame is 562 characters and each continuing frame 555. The last frame is 554,
    // one less than a continuing frame, and does not end in "&\r".
    EXPECT_EQ(received.front().size(), 562U);
    EXPECT_TRUE(received.front().starts_with(">@EEE00#38FWUD KorvantisDeviceZORQ RZ4-V04.40 "));
    // Only the frames between the first and the last. With a single numbered frame this loop runs
    // zero times.
    for (std::size_t i = 1; i + 1 < received.size(); ++i)
    {
        ASSERT_EQ(received[i].size(), 555U) << "frame " << i;
        EXPECT_TRUE(received[i].ends_with("&\r")) << "frame " << i;
    }
    EXPECT_EQ(received.back().size(), 554U);
    // The last frame carries the last number, e.g. "C6" when N is 198.
    EXPECT_TRUE(received.back().starts_with(">@EEE" + numbers.back() + " KorvantisDeviceZORQ RZ4-V04.40 "));
    EXPECT_FALSE(received.back().ends_with("&\r"));
}

INSTANTIATE_TEST_SUITE_P(
    Generations, UpdateModeSwitchTest,
    testing::Values(SwitchCase{"V2Below100", L"V2", 99, 198}, SwitchCase{"V2From100", L"V2", 100, 99},
                    SwitchCase{"V3Lowest", L"V3", 0, 98}, SwitchCase{"V4Highest", L"V4", 255, 253},
                    SwitchCase{"LCLowest", L"LC", 0, 97}, SwitchCase{"LCHighest", L"LC", 255, 252},
                    SwitchCase{"UnknownZero", L"UnKnown", 0, 0}, SwitchCase{"UnknownOne", L"UnKnown", 1, 1}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

struct WrongReplyCase
{
    const char* name;
    // Frames are counted from 1 for the opening frame, so with N = 3 the last frame is 4.
    std::size_t atFrame; // the frame whose reply is spoilt: 1 the opening frame
    // Sets the fault in the simulator's configuration for frame `atFrame`.
    void (*spoil)(stSimConfig& config, std::size_t atFrame);
    int result;
};

void PrintTo(const WrongReplyCase& wrongCase, std::ostream* out)
{
    *out << wrongCase.name;
}

class UpdateModeWrongReplyTest : public TransferTest, public testing::WithParamInterface<WrongReplyCase>
{
};

// With N = 3 (unknown generation, R = 3): frames 1 (opening), 2 and 3 continue, 4 is the last. A
// spoilt reply to any but the last ends the switch at once with its code.
TEST_P(UpdateModeWrongReplyTest, EndsTheSwitchAtTheFirstWrongReply)
{
    const WrongReplyCase& c = GetParam();
    ForceFrameCount("UnKnown", 3);
    // The fault is set after the frame count, in a second configuration call.
    m_sim.Configure([&](stSimConfig& config) { c.spoil(config, c.atFrame); });

    EXPECT_EQ(m_manager.EnterFWUpdateMode(L"UnKnown", L"04.40"), c.result);

    // A failure at frame k means exactly k frames reached the simulator. ContinuationErrorMark, at
    // frame 3, leaves frame 4 unsent.
    EXPECT_EQ(Received().size(), c.atFrame) << "nothing is sent after the failure";
}

// One byte short: the reply to the opening frame becomes 16 bytes instead of 17.
void Shorter(stSimConfig& config, std::size_t at)
{
    config.faults.resizeReplyAt = at;
    config.faults.resizeBy = -1;
}

void Longer(stSimConfig& config, std::size_t at)
{
    config.faults.resizeReplyAt = at;
    config.faults.resizeBy = 1;
}

// The reply keeps its length but carries an error mark.
void ErrorMark(stSimConfig& config, std::size_t at)
{
    config.update.errorMarkAt = at;
}

// The error reply is tied to the FWUD command, not to a frame number, so `at` is not used; its row
// uses frame 1.
void ErrorReply(stSimConfig& config, std::size_t)
{
    config.faults.errorReplyTo = "FWUD";
}

// A spoilt check code yields kResultCrcMismatch, not kResultWrongReply, at the opening frame and
// at a continuing frame alike.
void BadCheckCode(stSimConfig& config, std::size_t at)
{
    config.faults.corruptCheckAt = at;
}

// No reply at all gives kResultNoReply. The LastUnanswered row shows that the last frame's reply
// is still waited for.
void Silence(stSimConfig& config, std::size_t at)
{
    config.faults.silentAt = at;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, UpdateModeWrongReplyTest,
    testing::Values(WrongReplyCase{"SixteenBytes", 1, Shorter, kResultWrongReply},
                    WrongReplyCase{"EighteenBytes", 1, Longer, kResultWrongReply},
                    WrongReplyCase{"ErrorMarkInSeventeenBytes", 1, ErrorMark, kResultWrongReply},
                    WrongReplyCase{"ErrorReply", 1, ErrorReply, kResultWrongReply},
                    WrongReplyCase{"BadCheckCode", 1, BadCheckCode, kResultCrcMismatch},
                    WrongReplyCase{"ContinuationTooShort", 2, Shorter, kResultWrongReply},
                    WrongReplyCase{"ContinuationErrorMark", 3, ErrorMark, kResultWrongReply},
                    WrongReplyCase{"ContinuationBadCheckCode", 3, BadCheckCode, kResultCrcMismatch},
                    WrongReplyCase{"LastUnanswered", 4, Silence, kResultNoReply}),
    [](const testing::TestParamInfo<WrongReplyCase>& info) { return info.param.name; });

// Reuses WrongReplyCase for its rows. The result field is kResultOk in each row, and the test
// checks kResultOk directly.
class UpdateModeLastReplyTest : public TransferTest, public testing::WithParamInterface<WrongReplyCase>
{
};

// The last frame's reply must arrive, but what it says is not examined.
TEST_P(UpdateModeLastReplyTest, IsNotExamined)
{
    const WrongReplyCase& c = GetParam();
    ForceFrameCount("UnKnown", 3);
    m_sim.Configure([&](stSimConfig& config) { c.spoil(config, c.atFrame); });

    EXPECT_EQ(m_manager.EnterFWUpdateMode(L"UnKnown", L"04.40"), kResultOk);

    // All four frames were sent, even though the last reply was spoilt.
    EXPECT_EQ(Received().size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(Replies, UpdateModeLastReplyTest,
                         testing::Values(WrongReplyCase{"ErrorMark", 4, ErrorMark, kResultOk},
                                         WrongReplyCase{"Longer", 4, Longer, kResultOk},
                                         WrongReplyCase{"BadCheckCode", 4, BadCheckCode, kResultOk}),
                         [](const testing::TestParamInfo<WrongReplyCase>& info) { return info.param.name; });

} // namespace
