// The serial transport against a peer on the master side of a pseudo-terminal.
#include "comm/CheckCodes.h"
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "platform/serial/PseudoTerminal.h"
#include "tests/platform/serial/SerialProbe.h"

#include <chrono>
#include <gtest/gtest.h>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// The request every transaction here sends; it ends in the CR that the peer's ReadRequest stops
// on.
const std::string kStrdRequest = ">@EEE00#30STRD0043F1\r";
// Peer-side limits, far longer than a transaction should need, so a stuck manager shows up as a
// failed expectation and not as a peer that gave up first.
constexpr int kPeerLimitMs = 20'000;
constexpr auto kPeerPatience = 20s;

// Appends the check text that MakeCrc computes over the body, so replies built here pass the
// manager's CheckCrc.
std::string WithCrc(const std::string& body)
{
    return body + MakeCrc(body).checkText;
}

// A 57-byte reply of the "STRD" shape.
const std::string kStrdReply = WithCrc(">@EEE00$30STRD" + std::string(38, '5'));

// The pty master plays the controller on a peer thread while the test drives m_manager on the
// other side; the peer's results come back through m_strReceived, which is read only after the
// join.
class TransportTest : public testing::Test
{
  protected:
    // ASSERT here aborts the test before its body runs if no pseudo-terminal can be opened.
    void SetUp() override { ASSERT_TRUE(m_pty.Open()); }

    // Joins the peer before closing the port, so no peer read or write is still under way; a test
    // that joined already leaves m_peer not joinable.
    void TearDown() override
    {
        if (m_peer.joinable())
        {
            m_peer.join();
        }
        m_manager.ClosePort();
    }

    // Peer side: reads one request up to its CR.
    std::string ReadRequest()
    {
        std::vector<char> buffer(8192);
        // Stops at the first CR, when the buffer is full or at the time limits, whichever comes
        // first; 8192 bytes hold any request sent here.
        const SerialReplyResult request =
            SerialReadReply(m_pty.Master(), buffer.data(), {kPeerLimitMs, kPeerLimitMs, buffer.size(), '\r'});
        return std::string(buffer.data(), request.length);
    }

    // Peer side: discards what has arrived until the line is quiet.
    void Drain()
    {
        char buffer[4096];
        // Each round waits up to 200 ms; the loop ends once the line stays quiet that long or a
        // read yields nothing.
        while (SerialWaitReadable(m_pty.Master(), 200) == SerialWaitResult::Readable &&
               SerialRead(m_pty.Master(), buffer, sizeof buffer) > 0)
        {
        }
    }

    void Send(std::string_view text)
    {
        const SerialWriteResult written = SerialWrite(m_pty.Master(), text.data(), text.size(), kPeerLimitMs);
        // EXPECT rather than ASSERT: a failed write is recorded and the peer still runs to its
        // end.
        EXPECT_TRUE(written.completed && written.error == 0);
    }

    // Peer side: answers one request with the reply and keeps the request it got.
    void AnswerOnce(std::string reply)
    {
        // The reply is captured by value, so the thread owns its copy; the jthread move assignment
        // stops and joins any peer still running before it replaces it.
        m_peer = std::jthread(
            [this, reply]
            {
                // Written on the peer thread; the test reads it only after joining, and the join
                // orders the two.
                m_strReceived = ReadRequest();
                Send(reply);
            });
    }

    std::string Reply() const
    {
        // Built from m_nRecvLen and not from the terminating zero, so exactly the recorded length
        // is compared.
        return std::string(m_manager.m_szRecvBuf, static_cast<std::size_t>(m_manager.m_nRecvLen));
    }

    CPseudoTerminal m_pty;
    CComManager m_manager;
    std::string m_strReceived;
    // Last member, so it is destroyed first: its destructor joins a running peer while m_pty and
    // m_manager still exist.
    std::jthread m_peer;
};

TEST_F(TransportTest, TransactionSendsTheFrameAndKeepsTheReply)
{
    // OpenPort takes the short name and keeps it with "/dev/" in front.
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    EXPECT_EQ(m_manager.m_strPortPath, L"/dev/" + m_pty.PortName());
    // Started before SendRecv, which blocks until the reply comes or its limit runs out.
    AnswerOnce(kStrdReply);

    ASSERT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size())), kResultOk);

    m_peer.join();
    EXPECT_EQ(m_strReceived, kStrdRequest);
    // 14 frame characters, 38 fillers and the check text make the 57 bytes of kStrdReply.
    ASSERT_EQ(m_manager.m_nRecvLen, 57);
    EXPECT_EQ(Reply(), kStrdReply);
    // The manager puts a zero right after the last byte of the reply.
    EXPECT_EQ(m_manager.m_szRecvBuf[57], '\0');
    EXPECT_EQ(m_manager.CheckCrc(), kResultOk);
}

struct PiecesCase
{
    const char* name;
    std::string reply;
};

// gtest prints a parameter through this, so a failure names the case and does not dump thousands
// of reply bytes.
void PrintTo(const PiecesCase& piecesCase, std::ostream* out)
{
    *out << piecesCase.name;
}

class ReplyInPiecesTest : public TransportTest, public testing::WithParamInterface<PiecesCase>
{
};

// A USB-serial adapter hands a long reply over in pieces; the transaction takes it whole.
TEST_P(ReplyInPiecesTest, ArrivesWhole)
{
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    const std::string reply = GetParam().reply;
    // 64-byte pieces 3 ms apart: the 300-byte reply goes out as four pieces of 64 and one of 44.
    m_peer = std::jthread(
        [this, reply]
        {
            ReadRequest();
            for (std::size_t at = 0; at < reply.size(); at += 64)
            {
                // substr clips the last piece to what is left.
                Send(std::string_view(reply).substr(at, 64));
                std::this_thread::sleep_for(3ms);
            }
        });

    ASSERT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size())), kResultOk);

    // WithoutCr has no CR to end on, yet all 300 bytes must arrive as one reply.
    EXPECT_EQ(Reply(), reply);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyInPiecesTest,
                         testing::Values(PiecesCase{"EndingWithCr",
                                                    WithCrc(">@EEE00$2DSHRS" + std::string(2033, '3'))},
                                         PiecesCase{"WithoutCr", std::string(300, 'A')}),
                         [](const testing::TestParamInfo<PiecesCase>& info) { return info.param.name; });

struct ExpectedLengthCase
{
    const char* name;
    int expectedLength;
    std::vector<std::string> pieces; // sent a few milliseconds apart
    std::string reply;
};

void PrintTo(const ExpectedLengthCase& lengthCase, std::ostream* out)
{
    *out << lengthCase.name;
}

class ExpectedReplyLengthTest : public TransportTest, public testing::WithParamInterface<ExpectedLengthCase>
{
};

// A caller that names the length of a complete reply gets it as soon as it is there, and still
// sees a reply that is longer than it should be.
TEST_P(ExpectedReplyLengthTest, TakesTheReplyThatHasArrived)
{
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    const std::vector<std::string> pieces = GetParam().pieces;
    m_peer = std::jthread(
        [this, pieces]
        {
            m_strReceived = ReadRequest();
            for (const std::string& piece : pieces)
            {
                Send(piece);
                std::this_thread::sleep_for(3ms);
            }
        });

    // The third argument names the length of a complete reply.
    ASSERT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size()),
                                 GetParam().expectedLength),
              kResultOk);

    // Checked before the join: the reply must be complete even while the peer may still be
    // sleeping after its last piece.
    EXPECT_EQ(Reply(), GetParam().reply);
    m_peer.join();
    EXPECT_EQ(m_strReceived, kStrdRequest);
}

// LongerReplyAlreadyQueued names 1 byte but sends 3 in one write, and all 3 are kept;
// InPiecesWithoutCr sends 5 bytes, then 12, and takes the 17 it named without a CR.
INSTANTIATE_TEST_SUITE_P(
    Replies, ExpectedReplyLengthTest,
    testing::Values(ExpectedLengthCase{"OneByte", 1, {"\xFE"}, "\xFE"},
                    ExpectedLengthCase{"LongerReplyAlreadyQueued", 1, {"\xFE\xFD\xFF"}, "\xFE\xFD\xFF"},
                    ExpectedLengthCase{
                        "InPiecesWithoutCr", 17, {"ABCDE", "FGHIJKLMNOPQ"}, "ABCDEFGHIJKLMNOPQ"}),
    [](const testing::TestParamInfo<ExpectedLengthCase>& info) { return info.param.name; });

TEST_F(TransportTest, SilentControllerGivesNoReplyAndThePortStaysOpen)
{
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    m_peer = std::jthread([this] { ReadRequest(); });

    // With no answer the transaction gives kResultNoReply and an empty length, and the port is not
    // closed.
    EXPECT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size())), kResultNoReply);

    EXPECT_EQ(m_manager.m_nRecvLen, 0);
    m_peer.join();
    // The join comes first so this assignment stops no running peer; the same handle then
    // completes a transaction.
    AnswerOnce(kStrdReply);
    EXPECT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size())), kResultOk);
}

TEST_F(TransportTest, WriteThatIsNotTakenTimesOutAndThePortStaysOpen)
{
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    // writeEnded holds the peer back until the write has timed out, so nothing is read while it is
    // pending; drained tells the test that the line is clear.
    std::binary_semaphore writeEnded(0);
    std::binary_semaphore drained(0);
    m_peer = std::jthread(
        [&]
        {
            // If this wait fails, the peer returns without releasing drained, and the test fails
            // at its own wait.
            ASSERT_TRUE(writeEnded.try_acquire_for(kPeerPatience));
            Drain();
            drained.release();
            m_strReceived = ReadRequest();
            Send(kStrdReply);
        });
    // 1 << 20 is 1,048,576 bytes, more than the pty takes in while nobody reads.
    const std::string large(1 << 20, 'W');

    EXPECT_EQ(m_manager.SendRecv(large.data(), static_cast<int>(large.size())), kResultWriteTimeout);
    writeEnded.release();

    EXPECT_NE(m_manager.m_hComm, kInvalidSerialHandle);
    // Without the drain, the next request would reach the peer behind leftover 'W' bytes.
    ASSERT_TRUE(drained.try_acquire_for(kPeerPatience));
    EXPECT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size())), kResultOk);
    m_peer.join();
    EXPECT_EQ(m_strReceived, kStrdRequest) << "nothing of the timed-out write follows later";
    EXPECT_EQ(Reply(), kStrdReply);
}

TEST_F(TransportTest, HangUpWhileWaitingForTheReplyIsAReadFailure)
{
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    m_peer = std::jthread(
        [this]
        {
            ReadRequest();
            m_pty.CloseMaster();
        });

    // A hang-up is kResultReadFailed, not the kResultNoReply that silence gives.
    EXPECT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size())),
              kResultReadFailed);
}

TEST_F(TransportTest, ReplyLongerThanTheBufferIsCutAndItsRestDiscarded)
{
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    std::string longReply(5000, 'L');
    longReply.back() = '\r';
    std::binary_semaphore replySent(0);
    m_peer = std::jthread(
        [&]
        {
            ReadRequest();
            Send(longReply);
            // Released only after all 5000 bytes are written, so the surplus is queued before the
            // second transaction.
            replySent.release();
            m_strReceived = ReadRequest();
            Send(kStrdReply);
        });

    ASSERT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size())), kResultOk);

    // 4095 bytes are kept and the zero follows them; the other 905 bytes must not appear in the
    // next reply.
    EXPECT_EQ(m_manager.m_nRecvLen, 4095);
    EXPECT_EQ(Reply(), longReply.substr(0, 4095));
    EXPECT_EQ(m_manager.m_szRecvBuf[4095], '\0');
    ASSERT_TRUE(replySent.try_acquire_for(kPeerPatience));
    // This reply comes back exact, so none of the 905 leftover bytes is kept in front of it.
    ASSERT_EQ(m_manager.SendRecv(kStrdRequest.data(), static_cast<int>(kStrdRequest.size())), kResultOk);
    EXPECT_EQ(Reply(), kStrdReply);
}

TEST_F(TransportTest, MissingPortFailsAfterTenAttempts)
{
    const std::string path = "/dev/rz4-no-such-port";
    // The probe counts across the whole process, so only the difference is checked.
    const int openedBefore = CountOpenCalls(path);

    EXPECT_EQ(m_manager.OpenPort(L"rz4-no-such-port"), kResultPortNotOpened);

    // Ten open attempts, then kResultPortNotOpened with the handle left invalid.
    EXPECT_EQ(CountOpenCalls(path) - openedBefore, 10);
    EXPECT_EQ(m_manager.m_hComm, kInvalidSerialHandle);
}

TEST_F(TransportTest, PortHeldByAnotherManagerIsInUseUntilClosed)
{
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    CComManager other;

    // A port held by one manager gives kResultPortInUse to another, which keeps no handle.
    EXPECT_EQ(other.OpenPort(m_pty.PortName()), kResultPortInUse);
    EXPECT_EQ(other.m_hComm, kInvalidSerialHandle);

    m_manager.ClosePort();
    // A second ClosePort on a closed port is harmless.
    m_manager.ClosePort();
    EXPECT_EQ(m_manager.m_hComm, kInvalidSerialHandle);
    EXPECT_EQ(other.OpenPort(m_pty.PortName()), kResultOk);
    other.ClosePort();
}

// Every step fails at once on a closed port; none waits out its time limit.
TEST_F(TransportTest, StepsOnAClosedPortFail)
{
    // With no OpenPort, m_hComm is still invalid.
    const int count = static_cast<int>(kStrdRequest.size());
    EXPECT_EQ(m_manager.SendRecv(kStrdRequest.data(), count), kResultWriteFailed);
    // ArmReceive reports kResultWriteFailed, as the write steps do.
    EXPECT_EQ(m_manager.ArmReceive(), kResultWriteFailed);
    EXPECT_EQ(m_manager.WriteBytes(kStrdRequest.data(), count), kResultWriteFailed);
    EXPECT_EQ(m_manager.ReadReply(), kResultReadFailed);
}

struct SettingsCase
{
    const char* name;
    stLineState before;
    // How many settings writes OpenPort should make from the before state.
    int writes;
};

void PrintTo(const SettingsCase& settingsCase, std::ostream* out)
{
    *out << settingsCase.name;
}

class LineSettingsTest : public TransportTest, public testing::WithParamInterface<SettingsCase>
{
};

// The port ends at 9600 bit/s, 8 data bits, odd parity, 1 stop bit, raw, with its flow control as
// it was; settings are written only when they differ, so a second opening writes nothing.
TEST_P(LineSettingsTest, OpenPortSetsTheLineOnlyWhereItDiffers)
{
    const stLineState& before = GetParam().before;
    // Sets the line to its before state through the terminal side of the pty.
    ASSERT_TRUE(WriteLineState(m_pty.Terminal(), before));
    const int writesBefore = CountSettingsWrites();

    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);

    EXPECT_EQ(CountSettingsWrites() - writesBefore, GetParam().writes);
    // The target keeps before's two flow-control members; all the others are fixed.
    const stLineState expected{9600, 8, true, true, 1, before.hardwareFlow, before.softwareFlow, true, false};
    // When nothing was written, there is no last write to compare.
    if (GetParam().writes > 0)
    {
        EXPECT_EQ(LastSettingsWritten(), expected);
    }
    // A pty carries no parity and reads back without PARENB.
    stLineState readBack = expected;
    readBack.parityEnabled = false;
    EXPECT_EQ(ReadLineState(m_manager.m_hComm), readBack);

    m_manager.ClosePort();
    const int writesAfterFirst = CountSettingsWrites();
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    // The second opening finds the line as the first left it, so the count must not move.
    EXPECT_EQ(CountSettingsWrites(), writesAfterFirst);
}

// ReadsWait differs from the target only in its last member and takes one write; AlreadySet
// matches the target and takes none.
INSTANTIATE_TEST_SUITE_P(
    Ports, LineSettingsTest,
    testing::Values(
        SettingsCase{"FastNoParityWithFlowControl", {19200, 8, false, false, 1, true, true, false, true}, 1},
        SettingsCase{"SevenBitsTwoStopBits", {9600, 7, true, false, 2, false, false, true, false}, 1},
        SettingsCase{"ReadsWait", {9600, 8, true, true, 1, false, false, true, true}, 1},
        SettingsCase{"AlreadySet", {9600, 8, true, true, 1, false, false, true, false}, 0}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

} // namespace
