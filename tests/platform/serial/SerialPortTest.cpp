// The serial device on a pseudo-terminal: exclusive open, line settings, reply assembly.
#include "platform/serial/PseudoTerminal.h"
#include "tests/platform/serial/SerialProbe.h"

#include <chrono>
#include <gtest/gtest.h>
#include <semaphore>
#include <string>
#include <thread>

namespace
{

constexpr SerialLineSettings k9600Odd{9600, 8, SerialParity::Odd, 1};
// Long enough that a test which waits for it fails through the peer's hang-up instead.
constexpr int kVeryLongMs = 60'000;
constexpr auto kPeerPatience = std::chrono::seconds(10);

class SerialPortTest : public testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(m_pty.Open()); }

    std::wstring DevicePath() const { return L"/dev/" + m_pty.PortName(); }

    bool Send(std::string_view text)
    {
        const SerialWriteResult written = SerialWrite(m_pty.Master(), text.data(), text.size(), 5000);
        return written.completed && written.error == 0;
    }

    CPseudoTerminal m_pty;
};

TEST_F(SerialPortTest, SecondOpenOfAHeldPortIsRefusedAsInUse)
{
    const SerialOpenResult first = SerialOpen(DevicePath());
    ASSERT_EQ(first.status, SerialOpenStatus::Opened);

    const SerialOpenResult second = SerialOpen(DevicePath());
    EXPECT_EQ(second.status, SerialOpenStatus::InUse);
    EXPECT_EQ(second.handle, kInvalidSerialHandle);

    SerialClose(first.handle);
    const SerialOpenResult again = SerialOpen(DevicePath());
    EXPECT_EQ(again.status, SerialOpenStatus::Opened);
    SerialClose(again.handle);
}

TEST_F(SerialPortTest, MissingDeviceFails)
{
    const SerialOpenResult opened = SerialOpen(L"/dev/rz4-missing-port");
    EXPECT_EQ(opened.status, SerialOpenStatus::Failed);
    EXPECT_EQ(opened.handle, kInvalidSerialHandle);
}

class ReconfigureTest : public SerialPortTest, public testing::WithParamInterface<stLineState>
{
};

// A pty never keeps PARENB, and the C library reports some writes of odd parity to it as EINVAL
// although everything else took effect. Configuring must work every time the port is opened, also
// after its settings changed in between.
TEST_P(ReconfigureTest, PtyIsConfiguredAgainAfterItsSettingsChanged)
{
    const SerialOpenResult opened = SerialOpen(DevicePath());
    ASSERT_EQ(opened.status, SerialOpenStatus::Opened);
    ASSERT_TRUE(SerialConfigure(opened.handle, k9600Odd));
    ASSERT_TRUE(WriteLineState(m_pty.Terminal(), GetParam()));
    const int writesBefore = CountSettingsWrites();

    EXPECT_TRUE(SerialConfigure(opened.handle, k9600Odd));

    EXPECT_EQ(CountSettingsWrites(), writesBefore + 1);
    const stLineState expected{9600, 8, false, true, 1, false, false, true, false};
    EXPECT_EQ(ReadLineState(opened.handle), expected);
    SerialClose(opened.handle);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ReconfigureTest,
    testing::Values(stLineState{19200, 8, false, false, 1, false, false, true, false},
                    stLineState{9600, 8, true, true, 1, false, false, false, false},
                    // Only the read timing differs: the write the C library reports as EINVAL.
                    stLineState{9600, 8, true, true, 1, false, false, true, true}));

TEST_F(SerialPortTest, ReplyEndingWithTheTerminatorIsCompleteAtOnce)
{
    const SerialOpenResult opened = SerialOpen(DevicePath());
    ASSERT_EQ(opened.status, SerialOpenStatus::Opened);
    ASSERT_TRUE(SerialConfigure(opened.handle, k9600Odd));
    std::binary_semaphore replyTaken(0);
    std::jthread peer(
        [&]
        {
            ASSERT_TRUE(Send("ABC\r"));
            // A reader that waited for the quiet gap would still be waiting: hang up on it.
            if (!replyTaken.try_acquire_for(kPeerPatience))
            {
                m_pty.CloseMaster();
            }
        });

    char buffer[64] = {};
    const SerialReplyResult reply =
        SerialReadReply(opened.handle, buffer, {kVeryLongMs, kVeryLongMs, 63, '\r'});
    replyTaken.release();

    EXPECT_EQ(reply.status, SerialReplyStatus::Received);
    EXPECT_EQ(std::string(buffer, reply.length), "ABC\r");
    peer.join();
    SerialClose(opened.handle);
}

// A line that never goes quiet still ends the reply when its time is up.
TEST_F(SerialPortTest, ReplyThatKeepsTricklingEndsAtTheReplyLimit)
{
    const SerialOpenResult opened = SerialOpen(DevicePath());
    ASSERT_EQ(opened.status, SerialOpenStatus::Opened);
    ASSERT_TRUE(SerialConfigure(opened.handle, k9600Odd));
    std::binary_semaphore replyTaken(0);
    std::jthread peer(
        [&]
        {
            // A byte every 10 ms, far more often than the gap. A reader that waited for the line to
            // go quiet would still be waiting: hang up on it.
            const auto giveUp = std::chrono::steady_clock::now() + kPeerPatience;
            while (!replyTaken.try_acquire_for(std::chrono::milliseconds(10)))
            {
                if (std::chrono::steady_clock::now() > giveUp)
                {
                    m_pty.CloseMaster();
                    return;
                }
                ASSERT_TRUE(Send("A"));
            }
        });

    std::string buffer(4096, '\0');
    const SerialReplyResult reply =
        SerialReadReply(opened.handle, buffer.data(), {300, kVeryLongMs, 4095, '\r'});
    replyTaken.release();

    EXPECT_EQ(reply.status, SerialReplyStatus::Received);
    EXPECT_GT(reply.length, 0U);
    EXPECT_EQ(buffer.substr(0, reply.length), std::string(reply.length, 'A'));
    peer.join();
    SerialClose(opened.handle);
}

TEST_F(SerialPortTest, HangUpInTheMiddleOfAReplyIsReported)
{
    const SerialOpenResult opened = SerialOpen(DevicePath());
    ASSERT_EQ(opened.status, SerialOpenStatus::Opened);
    ASSERT_TRUE(SerialConfigure(opened.handle, k9600Odd));
    std::jthread peer(
        [&]
        {
            ASSERT_TRUE(Send("AB"));
            m_pty.CloseMaster();
        });

    char buffer[64] = {};
    const SerialReplyResult reply =
        SerialReadReply(opened.handle, buffer, {kVeryLongMs, kVeryLongMs, 63, '\r'});

    EXPECT_EQ(reply.status, SerialReplyStatus::HungUp);
    peer.join();
    SerialClose(opened.handle);
}

} // namespace
