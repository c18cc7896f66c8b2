// Saving and writing back the word areas WL and WR against the controller simulator.
#include "comm/CheckCodes.h"
#include "comm/HexText.h"
#include "tests/comm/SimLink.h"

#include <functional>

namespace
{

// kReadWL starts the WL read, kReadWR starts the WR read, and kReadNext asks for each further
// frame of the area being read. BackupFrames puts them in the order the simulator must receive
// them.
const std::string kReadWL = "<EE#RCCL0000102301\r";
const std::string kReadWR = "<EE#RCCR000020471E\r";
const std::string kReadNext = "<EE3C&\r";

// Joins FormatHex4 of each word in order, so the expected backup text has four characters per
// word. For example, two words give an 8-character string.
std::string HexOf(const std::vector<std::uint16_t>& words)
{
    std::string text;
    for (const std::uint16_t word : words)
    {
        text += FormatHex4(word);
    }
    return text;
}

// For a continuing frame, MakeBcc sees the body followed by "**&". The frame keeps only as much of
// the plain body as MakeBcc reports it covered, then adds the check text MakeBcc produced, so how
// the frame ends is decided by MakeBcc alone.
std::string WithBcc(const std::string& body, bool continues)
{
    const stCheckText check = MakeBcc(continues ? body + "**&" : body);
    return body.substr(0, check.coveredLength) + check.checkText;
}

// The frames of a whole backup, in order.
std::vector<std::string> BackupFrames()
{
    // WL comes in three frames (the read and two continuations) and WR in five. The fault tables
    // rely on this: frame 3 is the last WL frame and frame 8 the last WR frame.
    return {kReadWL, kReadNext, kReadNext, kReadWR, kReadNext, kReadNext, kReadNext, kReadNext};
}

// The frames that write text back as the given area: 2,000 characters per frame.
std::vector<std::string> WriteFrames(const std::string& head, const std::string& text)
{
    // For a 4096-character text the loop starts frames at 0, 2000 and 4000. Only the first carries
    // the head, and the last one, 96 characters long, is not marked as continuing because 6000 is
    // not below 4096. An empty text gives no frames at all.
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < text.size(); at += 2000)
    {
        frames.push_back(WithBcc((at == 0 ? head : "<EE") + text.substr(at, 2000), at + 2000 < text.size()));
    }
    return frames;
}

class WordAreaTest : public SimLinkTest
{
  protected:
    // Each test starts from the default configuration and may change its faults before calling
    // Connect.
    void SetUp() override { m_config = DefaultSimConfig(); }

    // The port is opened for each step, as the wizard does.
    void Reconnect()
    {
        m_manager.ClosePort();
        ASSERT_EQ(m_manager.OpenPort(m_sim->PortName()), kResultOk);
    }

    // The configuration the simulator was started with. Configure changes only the simulator's own
    // copy, so after a restore this still holds the original words to compare against.
    stSimConfig m_config;
};

TEST_F(WordAreaTest, BackupAndRestoreGiveTheControllerItsOwnWordsBack)
{
    Connect(m_config);
    const std::string wl = HexOf(m_config.wl);
    const std::string wr = HexOf(m_config.wr);

    ASSERT_EQ(m_manager.BackupWLWR(), kResultOk);

    EXPECT_EQ(m_manager.m_strBkupWL, wl);
    EXPECT_EQ(m_manager.m_strBkupWR, wr);
    EXPECT_EQ(Received(), BackupFrames());
    Reconnect();
    // Overwriting both areas means a restore that wrote nothing, or the wrong words, shows up in
    // the Config() comparisons below.
    m_sim->Configure(
        [](stSimConfig& config)
        {
            // What the update did to the areas; the restore must bring back what was saved.
            config.wl.assign(kSimWlWords, 0);
            config.wr.assign(kSimWrWords, 0xFFFF);
        });

    EXPECT_EQ(m_manager.RestoreWLWR(), kResultOk);

    EXPECT_TRUE(m_manager.m_strBkupWL.empty());
    EXPECT_TRUE(m_manager.m_strBkupWR.empty());
    // One recorded write per area, WL before WR, each with the values the simulator logged.
    EXPECT_EQ(m_sim->State().memory.writes, (std::vector<stSimWordWrite>{{'L', 1024, 0}, {'R', 2048, 0}}));
    EXPECT_EQ(m_sim->Config().wl, m_config.wl);
    EXPECT_EQ(m_sim->Config().wr, m_config.wr);
    // The expected transcript is the backup's eight frames, then the WL write frames, then the WR
    // write frames.
    std::vector<std::string> expected = BackupFrames();
    for (const std::string& frame : WriteFrames("<EE#WCCL00001023", wl))
    {
        expected.push_back(frame);
    }
    for (const std::string& frame : WriteFrames("<EE#WCCR00002047", wr))
    {
        expected.push_back(frame);
    }
    EXPECT_EQ(Received(), expected);
    // No violations means the simulator found nothing to object to in any frame it received.
    EXPECT_TRUE(Violations().empty());
}

// Every reply arrives in 64-byte pieces, as a USB-serial adapter hands it over.
TEST_F(WordAreaTest, BackupSucceedsWithRepliesInPieces)
{
    // Each reply is handed over 64 bytes at a time with 2 ms between pieces, so the manager must
    // put a reply together from several reads.
    m_config.faults.pieceSize = 64;
    m_config.faults.pieceGapMs = 2;
    Connect(m_config);

    ASSERT_EQ(m_manager.BackupWLWR(), kResultOk);

    EXPECT_EQ(m_manager.m_strBkupWL, HexOf(m_config.wl));
    EXPECT_EQ(m_manager.m_strBkupWR, HexOf(m_config.wr));
}

// framesSent is the number of frames the simulator received before the backup stopped. result is
// the code BackupWLWR must return.
struct BackupFaultCase
{
    const char* name;
    std::function<void(stSimFaults&)> fault;
    int result;
    std::size_t framesSent;
    bool wrKept; // a failure while reading WL leaves an earlier WR backup alone
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const BackupFaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.name;
}

class BackupFaultTest : public WordAreaTest, public testing::WithParamInterface<BackupFaultCase>
{
};

TEST_P(BackupFaultTest, KeepsNoPartlyReadArea)
{
    // The fault is set before Connect, so the simulator counts frames from the backup's first
    // frame.
    GetParam().fault(m_config.faults);
    Connect(m_config);
    // Earlier values show which area strings a failing backup clears.
    m_manager.m_strBkupWL = "earlier WL";
    m_manager.m_strBkupWR = "earlier WR";

    EXPECT_EQ(m_manager.BackupWLWR(), GetParam().result);

    // In every case below WL ends up empty. WR keeps its earlier value only when the failure comes
    // in frames 1 to 3, before WR is read.
    EXPECT_EQ(m_manager.m_strBkupWL, "");
    EXPECT_EQ(m_manager.m_strBkupWR, GetParam().wrKept ? "earlier WR" : "");
    // The count equals the number of the failing frame, so the backup sends nothing after a
    // refused reply.
    EXPECT_EQ(Received().size(), GetParam().framesSent);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BackupFaultTest,
    testing::Values(
        BackupFaultCase{"FifthFrameOneByteShort",
                        [](stSimFaults& faults)
                        {
                            // The fifth reply falls inside WR (frames 4 to 8), so both areas end
                            // up empty.
                            faults.resizeReplyAt = 5;
                            faults.resizeBy = -1;
                        },
                        kResultWrongReply, 5, false},
        BackupFaultCase{"LastWLFrameOneByteLong",
                        [](stSimFaults& faults)
                        {
                            // Frame 3 is the last WL frame, so WR has not been touched yet.
                            faults.resizeReplyAt = 3;
                            faults.resizeBy = 1;
                        },
                        kResultWrongReply, 3, true},
        BackupFaultCase{"SecondFrameCheckCode", [](stSimFaults& faults) { faults.corruptCheckAt = 2; },
                        kResultBccMismatch, 2, true},
        BackupFaultCase{"LastWRFrameCheckCode", [](stSimFaults& faults) { faults.corruptCheckAt = 8; },
                        kResultBccMismatch, 8, false},
        BackupFaultCase{"ErrorReplyToWR", [](stSimFaults& faults) { faults.errorReplyTo = "RCCR"; },
                        kResultWrongReply, 4, false},
        BackupFaultCase{"HangUpInWL", [](stSimFaults& faults) { faults.hangUpAt = 3; }, kResultReadFailed, 3,
                        true}),
    [](const testing::TestParamInfo<BackupFaultCase>& info) { return info.param.name; });

// framesSent counts only the restore's own frames; the test adds the backup's eight.
struct RestoreFaultCase
{
    const char* name;
    std::function<void(stSimFaults&)> fault;
    int result;
    std::size_t framesSent;
};

void PrintTo(const RestoreFaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.name;
}

class RestoreFaultTest : public WordAreaTest, public testing::WithParamInterface<RestoreFaultCase>
{
};

// The first failure ends the restore; the backup is gone either way.
TEST_P(RestoreFaultTest, StopsAtTheFirstFailureAndDropsTheBackup)
{
    Connect(m_config);
    ASSERT_EQ(m_manager.BackupWLWR(), kResultOk);
    // The fault is set only after the backup, so a good backup exists before the restore is
    // disturbed.
    m_sim->Configure([](stSimConfig& config) { GetParam().fault(config.faults); });

    EXPECT_EQ(m_manager.RestoreWLWR(), GetParam().result);

    EXPECT_TRUE(m_manager.m_strBkupWL.empty());
    EXPECT_TRUE(m_manager.m_strBkupWR.empty());
    // The restore stops at the failing frame: the total is 8 plus that frame's number within the
    // restore.
    EXPECT_EQ(Received().size(), BackupFrames().size() + GetParam().framesSent);
}

// Frame numbers count the backup's 8 frames first.
INSTANTIATE_TEST_SUITE_P(
    Faults, RestoreFaultTest,
    testing::Values(
        RestoreFaultCase{"SecondFrameCheckCode", [](stSimFaults& faults) { faults.corruptCheckAt = 10; },
                         kResultBccMismatch, 2},
        RestoreFaultCase{"LastWLFrameOneByteLong",
                         [](stSimFaults& faults)
                         {
                             // 11 is 8 plus 3, the third restore frame. The WL text splits into
                             // three write frames, so this is the last WL frame.
                             faults.resizeReplyAt = 11;
                             faults.resizeBy = 1;
                         },
                         kResultWrongReply, 3},
        RestoreFaultCase{"ErrorReplyToWR", [](stSimFaults& faults) { faults.errorReplyTo = "WCCR"; },
                         kResultWrongReply, 4},
        RestoreFaultCase{"LastWRFrameCheckCode", [](stSimFaults& faults) { faults.corruptCheckAt = 16; },
                         kResultBccMismatch, 8}),
    [](const testing::TestParamInfo<RestoreFaultCase>& info) { return info.param.name; });

// With nothing saved the frames carry no data; the controller refuses the empty area when its
// last frame arrives.
TEST_F(WordAreaTest, RestoreOnEmptyStringsSendsHeadsWithoutData)
{
    Connect(m_config);

    // The WL head goes out with no data, followed by two further frames. The controller refuses
    // the last of them, so WR is never started.
    EXPECT_EQ(m_manager.RestoreWLWR(), kResultWrongReply);

    EXPECT_EQ(Received(),
              (std::vector<std::string>{WithBcc("<EE#WCCL00001023", true), "<EE3C&\r", "<EE3C\r"}));
    EXPECT_EQ(Violations(),
              std::vector<std::string>{"WL write of 0 characters; expected 4096 upper-case hex digits"});
    EXPECT_TRUE(m_manager.m_strBkupWL.empty());
    EXPECT_TRUE(m_manager.m_strBkupWR.empty());
    // A refused area is not stored, so the simulator records no writes.
    EXPECT_TRUE(m_sim->State().memory.writes.empty());
}

} // namespace
