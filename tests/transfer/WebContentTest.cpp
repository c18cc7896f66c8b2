// The web-content transfer against the simulated controller: the work file, the opening exchange
// with its challenges, the numbered data frames, the percentages, and the work file's end on every
// path.
#include "TransferFixture.h"
#include "payload/PayloadIds.h"
#include "payload/PayloadResources.h"
#include "platform/res/Module.h"
#include "transfer/RomFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// An archive of `size` bytes (at least 12) whose header gives its two content lengths.
Bytes Archive(std::size_t size)
{
    Bytes archive(size);
    // The first four bytes give the larger share, big-endian, and the next four give a quarter.
    // Bytes 8 to 11 stay zero. For 4000 bytes: content 3988, second 997, first 2991.
    const std::size_t content = size - 12;
    const std::size_t second = content / 4;
    for (int i = 0; i < 4; ++i)
    {
        archive[static_cast<std::size_t>(i)] = static_cast<unsigned char>((content - second) >> (24 - 8 * i));
        archive[static_cast<std::size_t>(4 + i)] = static_cast<unsigned char>(second >> (24 - 8 * i));
    }
    // A fixed seed gives the same body bytes on every run, so a failure repeats. Each byte is the
    // top byte of the state.
    std::uint32_t state = 0x2468ACE1U;
    for (std::size_t i = 12; i < size; ++i)
    {
        state = state * 1664525U + 1013904223U;
        archive[i] = static_cast<unsigned char>(state >> 24);
    }
    return archive;
}

Bytes EmbeddedArchive()
{
    // The real web archive from the payload resources, copied so it can be compared with what the
    // simulator rebuilt.
    const std::span<const unsigned char> archive = EmbeddedPayload(kPayloadIdWebArchive);
    return Bytes(archive.begin(), archive.end());
}

std::string Hex2(unsigned value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

struct stWebRun
{
    int result = kResultOk;
    std::vector<int> percents; // after each block
};

// The current directory and $TMPDIR are test folders of their own, so that a work file left
// anywhere shows.
class WebContentTest : public TransferTest
{
  protected:
    // $TMPDIR and the current directory are set up before the base class starts the simulator and
    // opens the port.
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("rz4_web_test_" + std::to_string(getpid()));
        fs::create_directories(m_root / "tmp");
        fs::create_directories(m_root / "cwd");
        m_oldCwd = fs::current_path();
        fs::current_path(m_root / "cwd");
        setenv("TMPDIR", (m_root / "tmp").c_str(), 1);
        TransferTest::SetUp();
    }

    // The port is closed and the simulator stopped first. The work file is then deleted in case a
    // test left one, and only after that are the environment and directory restored and the root
    // removed.
    void TearDown() override
    {
        TransferTest::TearDown();
        DeleteROMFile();
        unsetenv("TMPDIR");
        fs::current_path(m_oldCwd);
        fs::remove_all(m_root);
    }

    // Writes the work file and sends blocks 1, 2, ... as the version-up page does: until a failure
    // or a percentage above 99.
    stWebRun Transfer(const Bytes& archive)
    {
        // Blocks are numbered from 1. The loop ends on the first failure or on a percentage above
        // 99, and each block's percentage is recorded, including that of the failing block.
        EXPECT_EQ(WriteROMFile(static_cast<std::uint32_t>(archive.size()), archive.data()), kResultOk);
        // The folder is recorded now, because RomFilePath is empty once the file is gone, and
        // ExpectWorkFileGone checks that the folder no longer exists.
        m_workFolder = fs::path(RomFilePath()).parent_path();
        stWebRun run;
        for (std::uint16_t block = 1; run.result == kResultOk; ++block)
        {
            int percent = -1;
            run.result = m_manager.SendWebBlock(block, percent);
            run.percents.push_back(percent);
            if (percent > 99)
                break;
            // Runs only after a block that did not end the transfer.
            EXPECT_TRUE(fs::is_empty(m_root / "cwd")) << "block " << block;
        }
        return run;
    }

    void ExpectWorkFileGone() const
    {
        // The manager dropped its file. A non-empty m_workFolder also shows that Transfer ran, so
        // the check below is not vacuous.
        EXPECT_EQ(m_manager.m_pRomFile, nullptr);
        EXPECT_EQ(RomFilePath(), "");
        EXPECT_FALSE(m_workFolder.empty());
        EXPECT_FALSE(fs::exists(m_workFolder));
        EXPECT_TRUE(fs::is_empty(m_root / "tmp"));
        EXPECT_TRUE(fs::is_empty(m_root / "cwd"));
    }

    // The data frames as received: every frame after A, B and C.
    std::vector<std::string> DataFrames() const
    {
        const std::vector<std::string> received = Received();
        // Drops A, B and C. The minimum keeps the start in range when fewer than three frames were
        // received, giving an empty list.
        return {received.begin() + std::min<std::ptrdiff_t>(3, static_cast<std::ptrdiff_t>(received.size())),
                received.end()};
    }

    fs::path m_root;
    fs::path m_oldCwd;
    fs::path m_workFolder;
};

TEST_F(WebContentTest, EmbeddedArchiveGoesOutIn610NumberedFramesAndArrivesWhole)
{
    const Bytes archive = EmbeddedArchive();
    // 1,219,014 bytes are 2,438,028 characters: 609 blocks of 4000 and a last one of 2028, hence
    // 610 data frames.
    ASSERT_EQ(archive.size(), 1'219'014U);

    const stWebRun run = Transfer(archive);

    ASSERT_EQ(run.result, kResultOk);
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    const std::vector<std::string> received = Received();
    ASSERT_EQ(received.size(), 3U + 610U);
    EXPECT_TRUE(received[0].starts_with(">@EEE00#1FWEBW10")) << received[0];
    EXPECT_TRUE(received[1].starts_with(">@EEE01") && received[1].size() == 13U) << received[1];
    // C carries 7 + 2 + 32 + 6 = 47 characters.
    EXPECT_TRUE(received[2].starts_with(">@EEE0299") && received[2].size() == 7U + 2U + 32U + 6U)
        << received[2];
    const std::vector<std::string> data = DataFrames();
    for (std::size_t k = 1; k <= data.size(); ++k)
    {
        const std::string& frame = data[k - 1];
        const bool last = k == data.size();
        // A, B and C take numbers 00, 01 and 02, so block k is numbered (k + 2) mod 256. Block 253
        // (data[252]) is FF and block 254 wraps to 00.
        ASSERT_EQ(frame.substr(0, 7), ">@EEE" + Hex2(static_cast<unsigned>((k + 2) % 256))) << "block " << k;
        ASSERT_EQ(frame.ends_with("&\r"), !last) << "block " << k;
        // Header of 7, the text, 4 more, then "&\r" on a continuing frame or a single character on
        // the last.
        ASSERT_EQ(frame.size(), 7U + (last ? 2028U : 4000U) + 4U + (last ? 1U : 2U)) << "block " << k;
    }
    EXPECT_EQ(data[252].substr(5, 2), "FF");
    EXPECT_EQ(data[253].substr(5, 2), "00");
    const stSimState state = m_sim.State();
    EXPECT_TRUE(state.web.answered);
    EXPECT_TRUE(state.web.complete);
    EXPECT_TRUE(state.web.archive == std::string(archive.begin(), archive.end()))
        << "archive rebuilt byte for byte";
    ASSERT_EQ(run.percents.size(), 610U);
    // The percentage is rounded down: 1 × 100 / 610 gives 0, 305 × 100 / 610 gives 50, and 609 ×
    // 100 / 610 = 99.8 gives 99.
    EXPECT_EQ(run.percents[0], 0) << "after block 1 of 610";
    EXPECT_EQ(run.percents[304], 50) << "after block 305 of 610";
    EXPECT_EQ(run.percents[608], 99);
    EXPECT_EQ(run.percents.back(), 100);
    ExpectWorkFileGone();
}

struct SizeCase
{
    const char* name;
    std::size_t archiveBytes;
    // The number of hex characters in each data frame, apart from header and ending.
    std::vector<std::size_t> frameCharacters; // text carried by each data frame
    std::vector<int> percents;
};

void PrintTo(const SizeCase& sizeCase, std::ostream* out)
{
    *out << sizeCase.name;
}

class WebContentSizeTest : public WebContentTest, public testing::WithParamInterface<SizeCase>
{
};

TEST_P(WebContentSizeTest, LastFrameEndsTheTextWithoutAmpersand)
{
    const SizeCase& c = GetParam();
    const Bytes archive = Archive(c.archiveBytes);

    const stWebRun run = Transfer(archive);

    ASSERT_EQ(run.result, kResultOk);
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    const std::vector<std::string> data = DataFrames();
    ASSERT_EQ(data.size(), c.frameCharacters.size());
    for (std::size_t i = 0; i < data.size(); ++i)
    {
        const bool last = i + 1 == data.size();
        EXPECT_EQ(data[i].size(), 7U + c.frameCharacters[i] + 4U + (last ? 1U : 2U)) << i;
        EXPECT_EQ(data[i].ends_with("&\r"), !last) << i;
    }
    EXPECT_EQ(run.percents, c.percents);
    EXPECT_TRUE(m_sim.State().web.archive == std::string(archive.begin(), archive.end()));
    ExpectWorkFileGone();
}

// 2000 bytes give 4000 characters, one block. 4000 give 8000, two blocks. 4001 give 8002, so two
// full blocks and one of 2. A header-only archive gives 24. Three blocks give 33, 66, 100 under
// the same rounding down.
INSTANTIATE_TEST_SUITE_P(
    Archives, WebContentSizeTest,
    testing::Values(SizeCase{"OneBlockOf2000Bytes", 2000, {4000}, {100}},
                    SizeCase{"TwoBlocksOf8000Characters", 4000, {4000, 4000}, {50, 100}},
                    SizeCase{"ThreeBlocksTheLastOfTwoCharacters", 4001, {4000, 4000, 2}, {33, 66, 100}},
                    SizeCase{"HeaderOnly", 12, {24}, {100}}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

struct ChallengeCase
{
    const char* name;
    // An empty value leaves the challenge to the simulator, as the Random rows do.
    std::optional<std::uint16_t> challenge1;
    std::optional<std::uint16_t> challenge2;
    bool lowerCase;
    // 0 with resizeBy 0 leaves every reply at its length.
    int resizeReplyAt; // 1: the reply to A, 2: B, 3: C, 4: the first data frame
    int resizeBy;
};

void PrintTo(const ChallengeCase& challengeCase, std::ostream* out)
{
    *out << challengeCase.name;
}

class WebChallengeTest : public WebContentTest, public testing::WithParamInterface<ChallengeCase>
{
};

// The simulator checks frame C against its own encryption under the key it expects.
TEST_P(WebChallengeTest, AnswerIsAccepted)
{
    const ChallengeCase& c = GetParam();
    m_sim.Configure(
        [&](stSimConfig& config)
        {
            config.web.challenge1 = c.challenge1;
            config.web.challenge2 = c.challenge2;
            config.web.lowerCase = c.lowerCase;
            config.faults.resizeReplyAt = static_cast<std::size_t>(c.resizeReplyAt);
            config.faults.resizeBy = c.resizeBy;
        });

    // 6000 bytes are 12000 characters: three data frames.
    const stWebRun run = Transfer(Archive(6000));

    EXPECT_EQ(run.result, kResultOk);
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    EXPECT_TRUE(m_sim.State().web.answered);
    EXPECT_TRUE(m_sim.State().web.complete);
}

// The reply to A made three bytes longer, and the data reply five longer, must still be accepted.
INSTANTIATE_TEST_SUITE_P(Challenges, WebChallengeTest,
                         testing::Values(ChallengeCase{"Random", {}, {}, false, 0, 0},
                                         ChallengeCase{"RandomLowerCase", {}, {}, true, 0, 0},
                                         ChallengeCase{"OneAndTwo", 0x0001, 0x0002, false, 0, 0},
                                         ChallengeCase{"LowerCaseLetters", 0xABCD, 0x00FF, true, 0, 0},
                                         ChallengeCase{"LongerReplyToA", 0x1234, 0x1234, false, 1, 3},
                                         ChallengeCase{"ThirteenByteReplyToCIsEnough", {}, {}, false, 3, 0},
                                         ChallengeCase{"LongerReplyToData", {}, {}, false, 4, 5}),
                         [](const testing::TestParamInfo<ChallengeCase>& info) { return info.param.name; });

TEST_F(WebContentTest, AcknowledgementsOfThirteenBytesAreTakenForCAndData)
{
    // 3000 bytes give 6000 characters: two data frames, so five replies in all.
    const stWebRun run = Transfer(Archive(3000));

    ASSERT_EQ(run.result, kResultOk);
    const std::vector<std::string> sent = m_sim.Transcript().Texts(SimEntryKind::Sent);
    ASSERT_EQ(sent.size(), 5U);
    // Replies to A and B are 17 bytes; replies to C and to each data frame are 13.
    EXPECT_EQ(sent[0].size(), 17U);
    EXPECT_EQ(sent[1].size(), 17U);
    EXPECT_EQ(sent[2].size(), 13U);
    EXPECT_EQ(sent[3].size(), 13U);
    EXPECT_EQ(sent[4].size(), 13U);
}

struct FailureCase
{
    const char* name;
    std::function<void(stSimConfig&)> fault; // frames: 1 A, 2 B, 3 C, 4 the first data frame
    int result;
    // The number of SendWebBlock calls until the failure. A, B and C are all exchanged within the
    // call for block 1.
    std::size_t blocksTried;
};

void PrintTo(const FailureCase& failure, std::ostream* out)
{
    *out << failure.name;
}

class WebFailureTest : public WebContentTest, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(WebFailureTest, EndsTheTransferAndRemovesTheWorkFile)
{
    const FailureCase& c = GetParam();
    m_sim.Configure(c.fault);

    // 10000 bytes give 20000 characters: five blocks of 4000, numbered frames 4 to 8.
    const stWebRun run = Transfer(Archive(10000)); // five blocks

    // After a hang-up the manager may notice it on its read or on its next write, so either code
    // is accepted.
    if (c.result == kResultReadFailed)
        EXPECT_TRUE(run.result == kResultReadFailed || run.result == kResultWriteFailed) << run.result;
    else
        EXPECT_EQ(run.result, c.result);
    EXPECT_EQ(run.percents.size(), c.blocksTried);
    // A failing block reports 100 as its percentage.
    EXPECT_EQ(run.percents.back(), 100);
    EXPECT_FALSE(m_sim.State().web.complete);
    ExpectWorkFileGone();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WebFailureTest,
    testing::Values(
        FailureCase{"ErrorReplyToA", [](stSimConfig& config) { config.web.errorReplyAt = 1; },
                    kResultWrongReply, 1},
        FailureCase{"ErrorReplyToB", [](stSimConfig& config) { config.web.errorReplyAt = 2; },
                    kResultWrongReply, 1},
        FailureCase{"ErrorReplyToC", [](stSimConfig& config) { config.web.errorReplyAt = 3; },
                    kResultWrongReply, 1},
        FailureCase{"ErrorReplyToDataFrame3", [](stSimConfig& config) { config.web.errorReplyAt = 6; },
                    kResultWrongReply, 3},
        FailureCase{"SixteenByteReplyToA",
                    [](stSimConfig& config)
                    {
                        config.faults.resizeReplyAt = 1;
                        config.faults.resizeBy = -1;
                    },
                    kResultWrongReply, 1},
        FailureCase{"SixteenByteReplyToB",
                    [](stSimConfig& config)
                    {
                        config.faults.resizeReplyAt = 2;
                        config.faults.resizeBy = -1;
                    },
                    kResultWrongReply, 1},
        FailureCase{"WrongCheckCodeToB", [](stSimConfig& config) { config.faults.corruptCheckAt = 2; },
                    kResultCrcMismatch, 1},
        FailureCase{"WrongCheckCodeToDataFrame1",
                    [](stSimConfig& config) { config.faults.corruptCheckAt = 4; }, kResultCrcMismatch, 1},
        FailureCase{"SilenceAfterDataFrame2", [](stSimConfig& config) { config.faults.silentAt = 5; },
                    kResultNoReply, 2},
        FailureCase{"HangUpAtDataFrame4", [](stSimConfig& config) { config.faults.hangUpAt = 7; },
                    kResultReadFailed, 4}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(WebContentTest, AnotherKeyBaseIsRefusedByTheController)
{
    // The simulator now expects a key base other than the one MakeKeyBase gives, so the answer in
    // C cannot match.
    m_sim.Configure([](stSimConfig& config)
                    { config.web.keyBase = *ParseSimKeyBase("3A915C07D46BE2187F40A9335EC80B97"); });

    const stWebRun run = Transfer(Archive(2000));

    EXPECT_EQ(run.result, kResultWrongReply);
    const std::vector<std::string> violations = Violations();
    ASSERT_EQ(violations.size(), 1U);
    EXPECT_NE(violations[0].find("frame C"), std::string::npos) << violations[0];
    // Only A, B and C reached the simulator.
    EXPECT_EQ(Received().size(), 3U) << "no data frame follows a refused answer";
    ExpectWorkFileGone();
}

TEST_F(WebContentTest, BlockOneWithoutAWorkFileFailsUnsent)
{
    int percent = -1;

    // No WriteROMFile came first, so block 1 fails with kResultWriteFailed and nothing is sent.
    EXPECT_EQ(m_manager.SendWebBlock(1, percent), kResultWriteFailed);

    EXPECT_EQ(Received().size(), 0U);
    EXPECT_EQ(m_manager.m_pRomFile, nullptr);
}

} // namespace
