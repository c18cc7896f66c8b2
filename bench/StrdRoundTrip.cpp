// Round trips of the "STRD" status frame (21 bytes out, 57 bytes back) over a pseudo-terminal:
// through CComManager::SendRecv, and through a bare write/poll/read loop on the same port that
// knows the reply's length. Both run in many short alternating batches in one run, so that load
// from elsewhere falls on both alike; the figure is the ratio of their median batch times
// (goal: at most 1.05).
#include "bench/BenchTiming.h"
#include "comm/CheckCodes.h"
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "platform/serial/PseudoTerminal.h"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace
{

const std::string kRequest = ">@EEE00#30STRD0043F1\r";
const std::string kStop = "STOP\r";
constexpr int kBatches = 400;
constexpr int kRoundTripsPerBatch = 50;
constexpr int kLimitMs = 5000;

std::string StrdReply()
{
    const std::string body = ">@EEE00$30STRD" + std::string(38, '5');
    return body + MakeCrc(body).checkText;
}

// The controller's side: answers every request until it is told to stop.
void Answer(SerialHandle master, const std::string& reply)
{
    std::vector<char> request(256);
    for (;;)
    {
        const SerialReplyResult got =
            SerialReadReply(master, request.data(), {60'000, 60'000, request.size(), '\r'});
        if (got.status != SerialReplyStatus::Received || std::string(request.data(), got.length) == kStop)
        {
            return;
        }
        SerialWrite(master, reply.data(), reply.size(), kLimitMs);
    }
}

bool TransactThroughManager(CComManager& manager, std::size_t replyLength)
{
    return manager.SendRecv(kRequest.data(), static_cast<int>(kRequest.size())) == kResultOk &&
           static_cast<std::size_t>(manager.m_nRecvLen) == replyLength;
}

bool TransactBare(SerialHandle port, std::size_t replyLength)
{
    const SerialWriteResult written = SerialWrite(port, kRequest.data(), kRequest.size(), kLimitMs);
    if (!written.completed || written.error != 0)
    {
        return false;
    }
    char reply[256];
    std::size_t received = 0;
    while (received < replyLength)
    {
        if (SerialWaitReadable(port, kLimitMs) != SerialWaitResult::Readable)
        {
            return false;
        }
        const std::ptrdiff_t got = SerialRead(port, reply + received, sizeof reply - received);
        if (got < 0)
        {
            return false;
        }
        received += static_cast<std::size_t>(got);
    }
    return received == replyLength;
}

template <typename Transact> double TimeBatch(Transact transact)
{
    const BenchClock::time_point start = BenchClock::now();
    for (int i = 0; i < kRoundTripsPerBatch; ++i)
    {
        if (!transact())
        {
            std::fprintf(stderr, "round trip %d failed\n", i);
            std::exit(1);
        }
    }
    return SecondsSince(start);
}

} // namespace

int main()
{
    CPseudoTerminal pty;
    CComManager manager;
    if (!pty.Open() || manager.OpenPort(pty.PortName()) != kResultOk)
    {
        std::fprintf(stderr, "no pseudo-terminal port\n");
        return 1;
    }
    const std::string reply = StrdReply();
    std::thread controller(Answer, pty.Master(), reply);

    std::vector<double> managerSeconds;
    std::vector<double> bareSeconds;
    for (int batch = 0; batch < kBatches; ++batch)
    {
        managerSeconds.push_back(TimeBatch([&] { return TransactThroughManager(manager, reply.size()); }));
        bareSeconds.push_back(TimeBatch([&] { return TransactBare(manager.m_hComm, reply.size()); }));
    }
    SerialWrite(manager.m_hComm, kStop.data(), kStop.size(), kLimitMs);
    controller.join();
    manager.ClosePort();

    const double viaManager = Median(managerSeconds) / kRoundTripsPerBatch;
    const double bare = Median(bareSeconds) / kRoundTripsPerBatch;
    std::printf("STRD round trips over a pty: %d batches of %d per method\n", kBatches, kRoundTripsPerBatch);
    std::printf("  SendRecv:  %8.2f us per round trip (median batch)\n", viaManager * 1e6);
    std::printf("  bare loop: %8.2f us per round trip (median batch)\n", bare * 1e6);
    std::printf("  ratio:     %8.3f (goal <= 1.05)\n", viaManager / bare);
    return 0;
}
