// The simulated controller without the line: reply layouts, word-area exchanges, and what it
// does with frames that break the protocol. Check codes of its replies are verified with the
// tool's own checkers, so that both sides agree.
#include "sim/SimController.h"

#include "comm/CheckCodes.h"
#include "comm/ComManager.h"
#include "comm/HexText.h"
#include "comm/ResultCodes.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace
{

std::string WithCrc(const std::string& body)
{
    // The tool's own CRC text is appended, so a frame built here is one the controller must
    // accept.
    return body + MakeCrc(body).checkText;
}

std::string WithBcc(const std::string& body, bool continues = false)
{
    // For a continuing frame, MakeBcc is given the body with "**&" appended. The result is the
    // body up to coveredLength, followed by the check text MakeBcc returned.
    const stCheckText check = MakeBcc(continues ? body + "**&" : body);
    return body.substr(0, check.coveredLength) + check.checkText;
}

// The check code of a reply as the tool's checker sees it.
int ToolCheck(const std::string& reply, bool crc)
{
    // The reply goes into a fresh manager's receive buffer, at most kMaxReplyLength characters,
    // and the receive length is set before the tool's checker reads it.
    const auto manager = std::make_unique<CComManager>();
    reply.copy(manager->m_szRecvBuf, CComManager::kMaxReplyLength);
    manager->m_nRecvLen = static_cast<int>(reply.size());
    return crc ? manager->CheckCrc() : manager->CheckBcc();
}

class SimControllerTest : public testing::Test
{
  protected:
    // The one reply to one frame, or "" when there is none.
    std::string Ask(const std::string& frame)
    {
        // The test fails if a frame yields more than one action; only the first action's bytes are
        // returned.
        const std::vector<stSimAction> actions = m_controller.Receive(frame);
        EXPECT_LE(actions.size(), 1U);
        return actions.empty() ? "" : actions.front().bytes;
    }

    std::vector<std::string> Violations() const { return m_transcript.Texts(SimEntryKind::Violation); }

    CSimTranscript m_transcript;
    // m_transcript is declared first, so it exists before the controller that records into it is
    // constructed.
    CSimController m_controller{DefaultSimConfig(), m_transcript};
};

struct Field
{
    std::size_t at;
    std::string text;
};

// One reply-layout case. configure edits the controller's config before the request; length counts
// the whole reply including its CR; crc chooses which checker verifies it; each field is text
// expected at a character offset.
struct ReplyCase
{
    const char* name;
    std::function<void(stSimConfig&)> configure;
    std::string request;
    std::size_t length;
    bool crc;
    std::vector<Field> fields;
};

void PrintTo(const ReplyCase& replyCase, std::ostream* out)
{
    *out << replyCase.name;
}

class ReplyLayoutTest : public SimControllerTest, public testing::WithParamInterface<ReplyCase>
{
};

TEST_P(ReplyLayoutTest, HasItsLengthCheckCodeAndFields)
{
    // Config() gives the live configuration, so the changes apply to this request.
    GetParam().configure(m_controller.Config());

    const std::string reply = Ask(GetParam().request);

    // Asserting the length first stops the test before any substr reads past a short reply.
    ASSERT_EQ(reply.size(), GetParam().length) << reply;
    EXPECT_EQ(ToolCheck(reply, GetParam().crc), kResultOk);
    EXPECT_EQ(reply.back(), '\r');
    for (const Field& field : GetParam().fields)
    {
        EXPECT_EQ(reply.substr(field.at, field.text.size()), field.text)
            << "at " << field.at << " of " << reply;
    }
    EXPECT_TRUE(Violations().empty());
}

const auto kAsIs = [](stSimConfig&) {};

// Setting one of the error fields changes the reply itself: with rtError42 set, the RT reply
// shrinks from 25 to 13 characters and carries "!42" at offset 3, followed by the code.
INSTANTIATE_TEST_SUITE_P(
    Commands, ReplyLayoutTest,
    testing::Values(ReplyCase{"StatusRT",
                              [](stSimConfig& config)
                              {
                                  config.rtTypeCode = "00";
                                  config.runFlag = 1;
                              },
                              "%EE#RT00\r",
                              25,
                              false,
                              {{0, "%EE"}, {6, "00"}, {13, "1"}}},
                    ReplyCase{"StatusRTError42",
                              [](stSimConfig& config) { config.rtError42 = "0001"; },
                              "%EE#RT00\r",
                              13,
                              false,
                              {{3, "!42"}, {6, "0001"}}},
                    ReplyCase{"StatusBlock00",
                              [](stSimConfig& config)
                              {
                                  config.plcType = "07";
                                  config.strdStatus = "0002";
                                  config.firmVer = "0350";
                                  config.unitType = "00";
                              },
                              ">@EEE00#30STRD0043F1\r",
                              57,
                              true,
                              {{0, ">@EEE00"}, {18, "07"}, {20, "0002"}, {24, "0350"}, {48, "00"}}},
                    ReplyCase{"StatusBlock00Error42",
                              [](stSimConfig& config) { config.strdError42 = "0000"; },
                              ">@EEE00#30STRD0043F1\r",
                              29,
                              true,
                              {{7, "!30STRD42"}, {20, "0000"}}},
                    ReplyCase{"StatusBlock01",
                              [](stSimConfig& config) { config.info2 = "0A"; },
                              ">@EEE00#30STRD015278\r",
                              31,
                              true,
                              {{16, "010A030405"}}},
                    ReplyCase{"ModeChange", kAsIs, ">@EEE00#2FMODSP81D0\r", 19, true, {}},
                    ReplyCase{"SettingsCheck", kAsIs, ">@EEE00#2DSHRS025586\r", 19, true, {}}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

// The hex text of words.
std::string HexOf(const std::vector<std::uint16_t>& words)
{
    // FormatHex4 gives each word as four hex characters, so 1024 words become 4096 characters.
    std::string text;
    for (const std::uint16_t word : words)
    {
        text += FormatHex4(word);
    }
    return text;
}

struct AreaCase
{
    const char* name;
    std::string request;
    std::string writeHead;
    std::vector<std::size_t> lengths;
    // Pointer to member picking the config's wl or wr words, so one test body serves both areas.
    std::vector<std::uint16_t> stSimConfig::*words;
};

void PrintTo(const AreaCase& areaCase, std::ostream* out)
{
    *out << areaCase.name;
}

class WordAreaTest : public SimControllerTest, public testing::WithParamInterface<AreaCase>
{
};

// A read comes in frames of fixed lengths that carry the area's words; writing the same text
// back in frames of 2,000 characters is acknowledged and recorded as equal.
TEST_P(WordAreaTest, ReadsInFramesAndTakesTheSameWordsBack)
{
    const AreaCase& area = GetParam();
    std::string data;
    for (std::size_t i = 0; i < area.lengths.size(); ++i)
    {
        // The first frame is the read request; each later one is the continuation request
        // "<EE3C&\r".
        const std::string reply = Ask(i == 0 ? area.request : "<EE3C&\r");
        ASSERT_EQ(reply.size(), area.lengths[i]) << "frame " << i;
        EXPECT_EQ(ToolCheck(reply, false), kResultOk);
        const bool last = i + 1 == area.lengths.size();
        EXPECT_EQ(reply.ends_with("&\r"), !last);
        const std::size_t dataAt = i == 0 ? 6 : 3;
        // The data starts after 6 characters in the first reply and after "<EE" in later ones. It
        // ends before a 4-character trailer on frames that continue and a 3-character one on the
        // last, since only the continuing trailer carries the "&". For WL: 2036 + 2040 + 20 = 4096
        // characters, which is 1024 words.
        data += reply.substr(dataAt, reply.size() - dataAt - (last ? 3 : 4));
    }
    const std::string sent = HexOf(m_controller.Config().*area.words);
    EXPECT_EQ(data, sent);

    std::vector<std::size_t> ackLengths;
    // The text goes back in 2000-character chunks, the first behind writeHead, every chunk but the
    // last marked as continuing. For WL's 4096 characters that is three frames, acknowledged with
    // 7, 7 and 9 characters.
    for (std::size_t at = 0; at < sent.size(); at += 2000)
    {
        const bool last = at + 2000 >= sent.size();
        ackLengths.push_back(
            Ask(WithBcc((at == 0 ? area.writeHead : "<EE") + sent.substr(at, 2000), !last)).size());
    }

    EXPECT_EQ(ackLengths.back(), 9U);
    ackLengths.pop_back();
    EXPECT_EQ(ackLengths, std::vector<std::size_t>(ackLengths.size(), 7U));
    ASSERT_EQ(m_controller.State().memory.writes.size(), 1U);
    // One write is recorded, counting 4096 / 4 = 1024 words, none of them different from what was
    // sent.
    EXPECT_EQ(m_controller.State().memory.writes[0].words, sent.size() / 4);
    EXPECT_EQ(m_controller.State().memory.writes[0].wordsDiffering, 0U);
    EXPECT_TRUE(Violations().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Areas, WordAreaTest,
    testing::Values(
        AreaCase{"WL", "<EE#RCCL0000102301\r", "<EE#WCCL00001023", {2046, 2047, 26}, &stSimConfig::wl},
        AreaCase{"WR",
                 "<EE#RCCR000020471E\r",
                 "<EE#WCCR00002047",
                 {2046, 2047, 2047, 2047, 42},
                 &stSimConfig::wr}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

TEST_F(SimControllerTest, WordsWrittenBackDifferentlyAreAViolationButKept)
{
    std::string text = HexOf(m_controller.Config().wl);
    // Characters 8 to 11 are word 2, now BEEF; characters 4092 to 4095 are the last word, word
    // 1023, now 0000. The test expects both to differ from what was sent.
    text.replace(8, 4, "BEEF");
    text.replace(4092, 4, "0000");

    // Three frames of 2000, 2000 and 96 characters, the first two continuing.
    Ask(WithBcc("<EE#WCCL00001023" + text.substr(0, 2000), true));
    Ask(WithBcc("<EE" + text.substr(2000, 2000), true));
    const std::string done = Ask(WithBcc("<EE" + text.substr(4000)));

    EXPECT_EQ(done.size(), 9U);
    EXPECT_EQ(m_controller.State().memory.writes, (std::vector<stSimWordWrite>{{'L', 1024, 2}}));
    EXPECT_EQ(Violations(),
              std::vector<std::string>{"WL written back with 2 words that differ from the words sent"});
    // The differing words are still stored in the configuration.
    EXPECT_EQ(m_controller.Config().wl[2], 0xBEEF);
}

struct ViolationCase
{
    const char* name;
    std::vector<std::string> frames; // the last one is the one that breaks the protocol
    std::string reply;               // to the last frame; "" for none
    std::string violation;
};

void PrintTo(const ViolationCase& violationCase, std::ostream* out)
{
    *out << violationCase.name;
}

class ViolationTest : public SimControllerTest, public testing::WithParamInterface<ViolationCase>
{
};

TEST_P(ViolationTest, IsRecordedAndAnsweredAsTheControllerWould)
{
    const std::vector<std::string>& frames = GetParam().frames;
    // Every frame but the last is sent first, with its answer ignored. The assertion then makes
    // sure the one violation counted comes from the last frame.
    for (std::size_t i = 0; i + 1 < frames.size(); ++i)
    {
        Ask(frames[i]);
    }
    ASSERT_TRUE(Violations().empty());

    EXPECT_EQ(Ask(frames.back()), GetParam().reply);

    const std::vector<std::string> violations = Violations();
    ASSERT_EQ(violations.size(), 1U);
    // Only the start of the violation text is compared, so the rest of the message may carry
    // detail.
    EXPECT_EQ(violations[0].substr(0, GetParam().violation.size()), GetParam().violation);
}

// "%EE#RT01\r" carries a check code that does not fit its body, so it goes unanswered.
// WriteTooShort sends 2004 characters where WL takes 4096. WriteNotHex has WR's full 8192
// characters but ends in "g"; both writes get "!44".
INSTANTIATE_TEST_SUITE_P(
    Frames, ViolationTest,
    testing::Values(
        ViolationCase{"BadCheckCodeIsIgnored", {"%EE#RT01\r"}, "", "check code mismatch"},
        ViolationCase{"OtherStationIsIgnored", {WithCrc(">@EEF00#2DSHRS02")}, "", "wrong station"},
        ViolationCase{
            "UnknownCommand", {WithCrc(">@EEE00#30STRD02")}, WithCrc(">@EEE00!3041"), "unknown command"},
        ViolationCase{"SingleFrameCommandContinues",
                      {WithBcc("%EE#RT", true)},
                      WithBcc("%EE!43"),
                      "\"RT\" is a single frame but continues"},
        ViolationCase{"FirstFrameNotNumberedZero",
                      {WithCrc(">@EEE01#2DSHRS02")},
                      WithCrc(">@EEE01!2DSHRS43"),
                      "first frame of \"SHRS\" numbered 01"},
        ViolationCase{
            "NextFrameWithoutARead", {"<EE3C&\r"}, WithBcc("<EE!43"), "continuation frame with no command"},
        ViolationCase{"ReadNextCarriesData",
                      {"<EE#RCCL0000102301\r", WithBcc("<EE00", true)},
                      WithBcc("<EE!43"),
                      "expected \"<EE3C&\""},
        ViolationCase{"ReadNextDoesNotContinue",
                      {"<EE#RCCL0000102301\r", WithBcc("<EE")},
                      WithBcc("<EE!43"),
                      "expected"},
        ViolationCase{"WriteTooShort",
                      {WithBcc("<EE#WCCL00001023" + std::string(2000, '0'), true), WithBcc("<EE0000")},
                      WithBcc("<EE!44"),
                      "WL write of 2004 characters"},
        ViolationCase{"WriteNotHex",
                      {WithBcc("<EE#WCCR00002047" + std::string(8191, '0') + "g")},
                      WithBcc("<EE!44"),
                      "WR write of 8192 characters"}),
    [](const testing::TestParamInfo<ViolationCase>& info) { return info.param.name; });

// A new command ends the exchange in progress; the controller answers it normally. The transcript
// keeps every frame, reply, note and violation in order, with the number of its frame.
TEST_F(SimControllerTest, NewCommandAbandonsAReadInProgress)
{
    // A read of WL is started, then interrupted by RT. RT is answered normally, and the
    // continuation that follows is now out of place and answered "!43".
    Ask("<EE#RCCL0000102301\r");

    EXPECT_EQ(Ask("%EE#RT00\r").size(), 25U);
    EXPECT_EQ(Ask("<EE3C&\r"), WithBcc("<EE!43"));
    std::vector<std::pair<SimEntryKind, std::size_t>> entries;
    for (const stSimEntry& entry : m_transcript.Entries())
    {
        entries.emplace_back(entry.kind, entry.frame);
    }
    using enum SimEntryKind;
    // Each frame gets a Received entry, then any Note or Violation, then its Sent reply, all with
    // that frame's number.
    EXPECT_EQ(entries, (std::vector<std::pair<SimEntryKind, std::size_t>>{{Received, 1},
                                                                          {Sent, 1},
                                                                          {Received, 2},
                                                                          {Note, 2},
                                                                          {Sent, 2},
                                                                          {Received, 3},
                                                                          {Violation, 3},
                                                                          {Sent, 3}}));
    EXPECT_EQ(m_transcript.Texts(SimEntryKind::Note), std::vector<std::string>{"\"RT\" abandons \"RCCL\""});
}

// Aimed at one command, the frame-numbered knobs count only its frames, continuations included,
// and every other frame is answered as usual and in one piece.
TEST_F(SimControllerTest, FaultsAimedAtACommandCountOnlyItsFrames)
{
    // Only RCCL frames are counted. The read request, frame 1, gets its 2046-character reply in
    // 4-byte pieces; the first continuation, frame 2, gets no reply at all; the second, frame 3,
    // gets the error reply in pieces. Both RT frames are answered whole, which is why there are
    // four replies for five frames.
    stSimFaults& faults = m_controller.Config().faults;
    faults.faultsIn = "RCCL";
    faults.pieceSize = 4;
    faults.silentAt = 2;
    faults.errorReplyAt = 3;
    std::vector<std::pair<std::size_t, bool>> replies; // length and whether it goes in pieces
    for (const char* frame : {"%EE#RT00\r", "<EE#RCCL0000102301\r", "<EE3C&\r", "<EE3C&\r", "%EE#RT00\r"})
    {
        for (const stSimAction& action : m_controller.Receive(frame))
            replies.emplace_back(action.bytes.size(), action.inPieces);
    }

    EXPECT_EQ(replies, (std::vector<std::pair<std::size_t, bool>>{
                           {25, false}, {2046, true}, {WithBcc("<EE!40").size(), true}, {25, false}}));
}

// Binary data goes to the handler that asked for it, whatever bytes it holds.
TEST_F(SimControllerTest, RawFrameGoesToTheHandlerThatExpectsIt)
{
    // The next 3 bytes go to this handler as one frame, CR and NUL included. It answers "\xFE"
    // only for exactly those bytes, and text framing resumes afterwards.
    m_controller.ExpectRaw(3,
                           [](CSimController&, const stSimFrame& frame) -> SimAnswer {
                               return stSimReply{SimFamily::Raw,
                                                 frame.bytes == std::string("\r\0\xFF", 3) ? "\xFE" : "?",
                                                 false};
                           });

    EXPECT_EQ(Ask(std::string("\r\0\xFF", 3)), "\xFE");
    EXPECT_EQ(Ask("%EE#RT00\r").size(), 25U);
}

} // namespace
