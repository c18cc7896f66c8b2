// What the controller link writes to the session log: each write and reply with its bytes and
// result code, a cut reply with its byte count, and why a port could not be opened ("denied" for a
// port the user may not open, "missing" for one that is not there).
#include "comm/CheckCodes.h"
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "platform/res/Utf8.h"
#include "platform/serial/PseudoTerminal.h"
#include "platform/sys/SessionLog.h"
#include "tests/support/TemporaryStateHome.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The peer allows 20 s for each read and write, so it does not give up before the manager.
constexpr int kPeerLimitMs = 20'000;
const std::string kStrdRequest = ">@EEE00#30STRD0043F1\r";

// The log's lines of the given kinds, without their time.
std::vector<std::string> LoggedLines(const fs::path& path, const std::vector<std::string>& kinds)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
    {
        // Drops the time before the first space; a line with no space is kept whole, since npos
        // plus one is 0. Matching the kind followed by a space keeps "tx" from matching a longer
        // word.
        const std::string event = line.substr(line.find(' ') + 1);
        for (const std::string& kind : kinds)
        {
            if (event.starts_with(kind + " "))
                lines.push_back(event);
        }
    }
    return lines;
}

class TransactionLogTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pty.Open());
        fs::create_directories(m_state.Root() / "logs");
        // The session log goes into a fresh directory, and its path is kept so the file can be
        // read after the log is stopped.
        ASSERT_EQ(StartSessionLogIn((m_state.Root() / "logs").string(), kKeptSessionLogs), "");
        m_log = SessionLogPath();
    }

    void TearDown() override
    {
        // The peer is joined before the port and the log are closed, so its writes are finished
        // first.
        if (m_peer.joinable())
            m_peer.join();
        m_manager.ClosePort();
        StopSessionLog();
    }

    std::vector<std::string> Logged(const std::vector<std::string>& kinds)
    {
        // The log is stopped before its file is read, ending any further writes to it.
        StopSessionLog();
        return LoggedLines(m_log, kinds);
    }

    // Peer side: reads one request (up to its CR, or `length` bytes) and hands over the pieces of
    // its answer, a pause between two.
    void Answer(std::size_t length, std::vector<std::string> pieces, bool hangUp)
    {
        // The peer reads up to a CR or the given length, which lets a binary request with no CR
        // end. The 300 ms pause between pieces is what makes the manager see the line as quiet in
        // the CutReply case.
        m_peer = std::jthread(
            [this, length, pieces, hangUp]
            {
                std::vector<char> buffer(4096);
                SerialReadReply(m_pty.Master(), buffer.data(),
                                {kPeerLimitMs, kPeerLimitMs, buffer.size(), '\r', length});
                for (const std::string& piece : pieces)
                {
                    SerialWrite(m_pty.Master(), piece.data(), piece.size(), kPeerLimitMs);
                    std::this_thread::sleep_for(300ms);
                }
                // Closing the master ends the line, which the manager reads as a hang-up.
                if (hangUp)
                    m_pty.CloseMaster();
            });
    }

    TemporaryStateHome m_state;
    fs::path m_log;
    CPseudoTerminal m_pty;
    CComManager m_manager;
    std::jthread m_peer;
};

struct ExchangeCase
{
    const char* name;
    std::string request;
    int expectedReplyLength;
    std::vector<std::string> replyPieces;
    bool hangUp;
    int result;
    std::vector<std::string> lines;
};

void PrintTo(const ExchangeCase& exchange, std::ostream* out)
{
    *out << exchange.name;
}

class TransactionLines : public TransactionLogTest, public testing::WithParamInterface<ExchangeCase>
{
};

TEST_P(TransactionLines, ShowTheBytesBothWaysAndTheResult)
{
    const ExchangeCase& exchange = GetParam();
    ASSERT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultOk);
    // The peer is told the request's length so it stops reading once the whole request has
    // arrived.
    Answer(exchange.request.size(), exchange.replyPieces, exchange.hangUp);

    EXPECT_EQ(m_manager.SendRecv(exchange.request.data(), static_cast<int>(exchange.request.size()),
                                 exchange.expectedReplyLength),
              exchange.result);
    // Joined before the log is read, so every piece the peer writes has been sent.
    m_peer.join();

    EXPECT_EQ(Logged({"tx", "rx"}), exchange.lines);
}

std::string Counting(std::size_t count)
{
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

// 14 characters of head plus 38 data characters make 52, then the 4-character check text and the
// CR: 57 bytes, as the rx line logs.
const std::string kStrdReply =
    ">@EEE00$30STRD" + std::string(38, '5') + MakeCrc(">@EEE00$30STRD" + std::string(38, '5')).checkText;

// Text frames are logged quoted with the CR escaped, and binary frames as hex bytes. The results
// are 0 for success, 103 for a hang-up and 105 for no reply.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, TransactionLines,
    testing::Values(
        ExchangeCase{
            "TextBothWays",
            kStrdRequest,
            CComManager::kReplyLengthUnknown,
            {kStrdReply},
            false,
            kResultOk,
            {"tx 21 \">@EEE00#30STRD0043F1\\r\" result 0",
             "rx 57 \">@EEE00$30STRD" + std::string(38, '5') + kStrdReply.substr(52, 4) + "\\r\" result 0"}},
        // The rest of the reply comes after the line has been quiet too long: what came is the reply.
        ExchangeCase{"CutReply",
                     kStrdRequest,
                     CComManager::kReplyLengthUnknown,
                     {">@EEE00$30STRD55", "5555\r"},
                     false,
                     kResultOk,
                     {"tx 21 \">@EEE00#30STRD0043F1\\r\" result 0",
                      "rx 16 \">@EEE00$30STRD55\" cut after 16 bytes (line quiet) result 0"}},
        ExchangeCase{"BinaryBlockAndItsAcknowledgement",
                     Counting(20),
                     1,
                     {"\xFD"},
                     false,
                     kResultOk,
                     {"tx 20 bytes 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F ... result 0",
                      "rx 1 bytes FD result 0"}},
        ExchangeCase{
            "HangUpBeforeTheReply",
            kStrdRequest,
            CComManager::kReplyLengthUnknown,
            {},
            true,
            kResultReadFailed,
            {"tx 21 \">@EEE00#30STRD0043F1\\r\" result 0", "rx 0 line hung up after 0 bytes result 103"}},
        ExchangeCase{"NoReply",
                     kStrdRequest,
                     CComManager::kReplyLengthUnknown,
                     {},
                     false,
                     kResultNoReply,
                     {"tx 21 \">@EEE00#30STRD0043F1\\r\" result 0", "rx 0 no reply result 105"}}),
    [](const testing::TestParamInfo<ExchangeCase>& info) { return info.param.name; });

TEST_F(TransactionLogTest, MissingAndHeldPortsNameTheirReason)
{
    CComManager holder;
    // holder keeps the pseudo-terminal open, so the manager's own open of it is refused as in use.
    ASSERT_EQ(holder.OpenPort(m_pty.PortName()), kResultOk);

    EXPECT_EQ(m_manager.OpenPort(L"rz4-no-such-port"), kResultPortNotOpened);
    EXPECT_EQ(m_manager.OpenPort(m_pty.PortName()), kResultPortInUse);
    holder.ClosePort();

    // The log names ports with "/dev/" in front of the wide name converted to UTF-8.
    const std::string pty = "/dev/" + WideToUtf8(m_pty.PortName());
    EXPECT_EQ(Logged({"open"}), (std::vector<std::string>{"open " + pty + " result 0",
                                                          "open /dev/rz4-no-such-port result 100 missing",
                                                          "open " + pty + " result 106 in use"}));
}

// The user may not open the device: as root, in a child that has given up its rights first, since
// root opens the device whatever its mode.
TEST_F(TransactionLogTest, PortTheUserMayNotOpenIsDenied)
{
    const std::wstring port = m_pty.PortName();
    const std::string path = "/dev/" + WideToUtf8(port);
    // Mode 0 takes away everyone's rights to the device.
    ASSERT_EQ(chmod(path.c_str(), 0), 0);

    constexpr int kRightsKept = 3;
    int opened = -1;
    if (geteuid() == 0)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // nobody's ids; the log file is already open and stays writable to the child.
            constexpr uid_t kNobody = 65534;
            // setgroups has to come before setuid, since the process can no longer change its
            // groups once it has left root. The final geteuid check confirms that root really was
            // given up.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0 || geteuid() == 0)
                _exit(kRightsKept);
            CComManager manager;
            // _exit ends the child without running the test process's exit handlers. Exit status 0
            // means the open was refused, and 1 means it succeeded.
            _exit(manager.OpenPort(port) == kResultPortNotOpened ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kRightsKept)
            GTEST_SKIP() << "root could not give up its rights in the child";
        // The parent turns the child's exit status back into a result code, so the same check
        // below covers both root and other users.
        opened = WEXITSTATUS(status) == 0 ? kResultPortNotOpened : kResultOk;
    }
    else
    {
        opened = m_manager.OpenPort(port);
    }

    EXPECT_EQ(opened, kResultPortNotOpened);
    // The only open line is the one from the child or the manager, with the reason "denied".
    EXPECT_EQ(Logged({"open"}), std::vector<std::string>{"open " + path + " result 100 denied"});
}

} // namespace
