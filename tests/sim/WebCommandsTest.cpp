// The simulated controller's side of the web-content exchange, without the line: the challenges
// it sends, the answer it accepts, and the data frames it refuses.
#include "comm/CheckCodes.h"
#include "sim/SimController.h"
#include "tests/support/OpenSslAes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Writes the low `digits` hex digits of `value` in upper case, most significant first. For
// example, Hex(0x1234, 4) uses shifts 12, 8, 4 and 0 to give "1234". Higher bits are dropped, so
// Hex(0x12345, 4) gives "2345".
std::string Hex(unsigned value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xFU];
    return text;
}

// The answer for challenges 0x1234 and 0xABCD (responses "048D" and "6AF3") under the key base.
std::string Answer(const SimKeyBase& keyBase)
{
    // The key starts as the key base; then bytes 0 to 3 are replaced by the first response's
    // characters and bytes 8 to 11 by the second's. Bytes 4 to 7 and 12 to 15 keep the key base.
    AesBlock key{};
    std::copy(keyBase.begin(), keyBase.end(), key.begin());
    const std::string response1 = "048D";
    const std::string response2 = "6AF3";
    std::copy(response1.begin(), response1.end(), key.begin());
    std::copy(response2.begin(), response2.end(), key.begin() + 8);
    // The 16 characters fill the AES block exactly; its encryption under the derived key, written
    // as 32 upper-case hex digits, is the answer frame C carries.
    const std::string secret = "Tq4#Lm8!Vz2@Rk6%";
    AesBlock block{};
    std::copy(secret.begin(), secret.end(), block.begin());
    std::string answer;
    for (const std::uint8_t byte : EncryptedByOpenSsl(key, block))
        answer += Hex(byte, 2);
    return answer;
}

// The hex text of an archive of `size` bytes whose header announces that size.
std::string ArchiveText(std::size_t size)
{
    // The header is three 8-digit hex words: size minus 12, then two zeros. That makes 12 bytes,
    // or 24 characters. For example, size 2100 gives "00000828" (2088). The text is always 2 x
    // size characters long. Callers pass sizes of at least 12.
    std::string text = Hex(static_cast<unsigned>(size - 12), 8) + Hex(0, 8) + Hex(0, 8);
    // Body bytes cycle through 0 to 250, so the data is not all one value.
    for (std::size_t i = 12; i < size; ++i)
        text += Hex(static_cast<unsigned>(i % 251), 2);
    return text;
}

std::string Frame(const std::string& body, bool continues)
{
    // The `continues` flag is passed through, marking whether the frame is followed by another.
    return CloseCrcFrame(body, continues);
}

class WebCommandsTest : public testing::Test
{
  protected:
    // Fixed challenges make the precomputed answer in Answer match. Open and the refusal cases
    // depend on these two values.
    void SetUp() override
    {
        m_controller.Config().web.challenge1 = 0x1234;
        m_controller.Config().web.challenge2 = 0xABCD;
    }

    // Each input is expected to produce at most one action. An input that draws no reply gives "".
    std::string Ask(const std::string& bytes)
    {
        const std::vector<stSimAction> actions = m_controller.Receive(bytes);
        EXPECT_LE(actions.size(), 1U);
        return actions.empty() ? "" : actions.front().bytes;
    }

    // Frames A, B and C with the right answer.
    void Open()
    {
        // Frame A's reply carries challenge 1 at characters 7 to 10. Frame B's reply carries
        // challenge 2 in the same place. Frame C carries "99" and the answer, and an accepted
        // frame C gets a 13-character reply.
        ASSERT_EQ(Ask(Frame(">@EEE00#1FWEBW10", true)).substr(7, 4), "1234");
        ASSERT_EQ(Ask(Frame(">@EEE01", true)).substr(7, 4), "ABCD");
        ASSERT_EQ(Ask(Frame(">@EEE0299" + Answer(DefaultSimKeyBase()), true)).size(), 13U);
    }

    std::vector<std::string> Violations() const { return m_transcript.Texts(SimEntryKind::Violation); }

    // The transcript is declared before the controller, so it is built first; the controller
    // receives it at construction.
    CSimTranscript m_transcript;
    CSimController m_controller{DefaultSimConfig(), m_transcript};
};

TEST_F(WebCommandsTest, ChallengeRepliesCarryTheWordAtCharactersSevenToTen)
{
    // With lower case set, both challenge words come back in lower-case hex, as the check of frame
    // B's reply also shows.
    m_controller.Config().web.lowerCase = true;

    const std::string reply = Ask(Frame(">@EEE00#1FWEBW10", true));

    EXPECT_EQ(reply.size(), 17U);
    EXPECT_EQ(reply.substr(0, 11), ">@EEE001234");
    EXPECT_EQ(Ask(Frame(">@EEE01", true)).substr(7, 4), "abcd");
    // Recomputing the check code over the reply's first 12 characters must reproduce the whole
    // reply, so the check code covers the challenge word.
    EXPECT_EQ(CloseCrcFrame(reply.substr(0, 12), false), reply) << "a valid check code";
}

TEST_F(WebCommandsTest, TakesTheArchiveInNumberedFrames)
{
    Open();
    // Data frames carry 4000 characters each; the last frame carries what remains and does not
    // continue.
    const std::string text = ArchiveText(2100); // 4,200 characters: 4,000, then 200

    // After Open, data frames are numbered from 03 upwards.
    EXPECT_EQ(Ask(Frame(">@EEE03" + text.substr(0, 4000), true)).size(), 13U);
    EXPECT_EQ(Ask(Frame(">@EEE04" + text.substr(4000), false)).size(), 13U);

    EXPECT_EQ(Violations(), std::vector<std::string>{});
    EXPECT_TRUE(m_controller.State().web.complete);
    // The archive holds decoded bytes, half the length of the hex text sent.
    EXPECT_EQ(m_controller.State().web.archive.size(), 2100U);
}

struct RefusalCase
{
    const char* name;
    // Frame A is sent by the test itself, so each list here starts at frame B.
    std::vector<std::pair<std::string, bool>> frames; // after frame A: body and whether it continues
    const char* violation;                            // part of the violation recorded
};

void PrintTo(const RefusalCase& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class WebRefusalTest : public WebCommandsTest, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(WebRefusalTest, AnswersWithAnErrorReply)
{
    // Only frame A precedes the case's frames; Open is not used, so a case can break the exchange
    // at B or C.
    ASSERT_EQ(Ask(Frame(">@EEE00#1FWEBW10", true)).size(), 17U);
    std::string reply;
    for (const auto& [body, continues] : GetParam().frames)
        reply = Ask(Frame(body, continues));

    // Only the reply to the last frame is checked; earlier replies in the list are overwritten.
    // The reply must be long enough to hold the '!' error mark at index 7.
    ASSERT_GT(reply.size(), 7U);
    EXPECT_EQ(reply[7], '!');
    const std::vector<std::string> violations = Violations();
    ASSERT_EQ(violations.size(), 1U);
    // The case's violation text may appear anywhere in the single recorded violation.
    EXPECT_NE(violations[0].find(GetParam().violation), std::string::npos) << violations[0];
}

std::vector<RefusalCase> RefusalCases()
{
    // 8,200 characters split into 4000, 4000 and 200, which lets the cases reach the third data
    // frame.
    const std::string text = ArchiveText(4100); // 8,200 characters: three frames
    const std::string answer = ">@EEE0299" + Answer(DefaultSimKeyBase());
    return {

        RefusalCase{"FrameBWithData", {{">@EEE0112", true}}, "frame B carries data"},
        RefusalCase{"WrongAnswer",
                    {{">@EEE01", true}, {">@EEE0299" + std::string(32, '0'), true}},
                    "frame C is not the secret block"},
        RefusalCase{"AnswerUnderAnotherKeyBase",
                    {{">@EEE01", true}, {">@EEE0299" + Answer(SimKeyBase{}), true}},
                    "frame C is not the secret block"},
        RefusalCase{"FrameCNumbered03", {{">@EEE01", true}, {">@EEE0399", true}}, "numbered 03, expected 02"},
        RefusalCase{"DataEndsTooEarly",
                    {{">@EEE01", true}, {answer, true}, {">@EEE03" + text.substr(0, 4000), false}},
                    "does not continue"},
        RefusalCase{"LastDataContinues",
                    {{">@EEE01", true},
                     {answer, true},
                     {">@EEE03" + text.substr(0, 4000), true},
                     {">@EEE04" + text.substr(4000, 4000), true},
                     {">@EEE05" + text.substr(8000), true}},
                    "continues, but it ends the text"},
        RefusalCase{"DataFrameShort",
                    {{">@EEE01", true}, {answer, true}, {">@EEE03" + text.substr(0, 3998), true}},
                    "carries 3998 characters, expected 4000"},
        RefusalCase{"DataFrameNumberSkipped",
                    {{">@EEE01", true}, {answer, true}, {">@EEE04" + text.substr(0, 4000), true}},
                    "numbered 04, expected 03"},
        RefusalCase{"LowerCaseData",
                    {{">@EEE01", true},
                     {answer, true},
                     {">@EEE03" + text.substr(0, 24) + std::string(3976, 'a'), true}},
                    "not upper-case hex"}};
}

// `ValuesIn` calls RefusalCases once when the suite is instantiated; the name generator gives each
// case its name.
INSTANTIATE_TEST_SUITE_P(Frames, WebRefusalTest, testing::ValuesIn(RefusalCases()),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// The line goes when the web frame aimed at arrives: B (2), C (3) or a data frame (4, ...).
TEST_F(WebCommandsTest, HangsUpAtTheFrameAimedAt)
{
    // Data frames 03 and 04 both continue. The fifth frame is not the last of the text, because
    // only the step where the line drops matters here.
    const std::string text = ArchiveText(4100);
    const std::vector<std::pair<std::string, bool>> frames = {
        {">@EEE00#1FWEBW10", true},
        {">@EEE01", true},
        {">@EEE0299" + Answer(DefaultSimKeyBase()), true},
        {">@EEE03" + text.substr(0, 4000), true},
        {">@EEE04" + text.substr(4000, 4000), true}};
    // Frames count from 1, with frame A as frame 1, so 5 aims at the second data frame.
    for (const std::size_t aimedAt : {2U, 3U, 5U})
    {
        // A fresh transcript and controller for each round keep one round's hang-up from reaching
        // the next.
        CSimTranscript transcript;
        stSimConfig config = DefaultSimConfig();
        config.web.challenge1 = 0x1234;
        config.web.challenge2 = 0xABCD;
        config.web.hangUpAt = aimedAt;
        CSimController controller(config, transcript);
        std::size_t answered = 0;
        for (const auto& [body, continues] : frames)
        {
            const std::vector<stSimAction> actions = controller.Receive(Frame(body, continues));
            // An empty reply or a hang-up action both mean the line is gone; every frame before it
            // must have been answered normally.
            if (actions.empty() || actions.front().hangUp)
                break;
            ++answered;
        }
        EXPECT_EQ(answered, aimedAt - 1) << aimedAt;
        EXPECT_TRUE(controller.State().hungUp) << aimedAt;
    }
}

} // namespace
