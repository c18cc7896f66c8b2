// The web-content transfer of the embedded archive (frames A, B and C, then 610 data frames of
// 4,000 characters) to the simulated controller over a pseudo-terminal: through
// CComManager::SendWebBlock, block by block as the version-up page calls it, and through a bare
// loop on the same port that sends the same frames with the calls the transaction must make for
// each (purge, write, wait, read up to the CR). The challenges are fixed, so that both send the
// very same bytes; the bare loop's frames are the ones the simulator received from the first run
// through the manager. Each round serves each method from a fresh simulator and times the two
// back to back, so that load from elsewhere falls on both alike; the figures are the ratio of
// their median times and the median of the rounds' ratios (goal: at most 1.05). The process is
// pinned to one processor where it may be, so that the two ends of the line (threads of this
// process) hand the line back and forth the same way in every round. Writing the work file is
// timed on its own.
#include "bench/BenchTiming.h"
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "payload/PayloadIds.h"
#include "payload/PayloadResources.h"
#include "platform/res/Module.h"
#include "sim/SimServer.h"
#include "transfer/RomFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sched.h>
#include <string>
#include <vector>

namespace
{

constexpr int kRounds = 30;
constexpr int kLimitMs = 5000;

struct stArchive
{
    const unsigned char* bytes;
    DWORD size;
};

stArchive EmbeddedArchive()
{
    const std::span<const unsigned char> archive = EmbeddedPayload(kPayloadIdWebArchive);
    return {archive.data(), static_cast<DWORD>(archive.size())};
}

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

bool SendWebThroughManager(CComManager& manager)
{
    for (std::uint16_t block = 1;; ++block)
    {
        int percent = 0;
        if (manager.SendWebBlock(block, percent) != kResultOk)
        {
            return false;
        }
        if (percent > 99)
        {
            return true;
        }
    }
}

// One frame as the transaction exchanges it: purge, write, then wait and read until the CR.
bool ExchangeBare(SerialHandle port, const std::string& frame)
{
    if (!SerialPurge(port))
    {
        return false;
    }
    const SerialWriteResult written = SerialWrite(port, frame.data(), frame.size(), kLimitMs);
    if (!written.completed || written.error != 0)
    {
        return false;
    }
    char reply[64];
    std::size_t received = 0;
    while (received == 0 || reply[received - 1] != '\r')
    {
        if (received == sizeof reply || SerialWaitReadable(port, kLimitMs) != SerialWaitResult::Readable)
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
    return true;
}

// One transfer from a fresh simulator; its time in seconds. `received` gets the frames the
// simulator took.
double TimeTransfer(const std::function<bool(CComManager&)>& transfer,
                    std::vector<std::string>* received = nullptr)
{
    stSimConfig config = DefaultSimConfig();
    config.web.challenge1 = 0x1234;
    config.web.challenge2 = 0xABCD;
    CSimServer sim(config);
    CComManager manager;
    if (!sim.Start() || manager.OpenPort(sim.PortName()) != kResultOk)
    {
        Fail("no simulator on a pseudo-terminal");
    }
    const BenchClock::time_point start = BenchClock::now();
    const bool sent = transfer(manager);
    const double seconds = SecondsSince(start);
    manager.ClosePort();
    if (!sent || !sim.State().web.complete)
    {
        Fail("the transfer failed");
    }
    if (received != nullptr)
    {
        *received = sim.Transcript().Texts(SimEntryKind::Received);
    }
    return seconds;
}

} // namespace

// Keeps this process (and the simulator threads it starts) on the processor it runs on now.
bool PinToOneProcessor()
{
    const int processor = sched_getcpu();
    if (processor < 0)
    {
        return false;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

int main()
{
    const bool pinned = PinToOneProcessor();
    const stArchive archive = EmbeddedArchive();
    if (archive.bytes == nullptr)
    {
        Fail("no embedded archive");
    }
    std::vector<double> writeSeconds;
    std::vector<double> managerSeconds;
    std::vector<double> bareSeconds;
    std::vector<double> ratios;
    std::vector<std::string> frames;
    for (int round = 0; round < kRounds; ++round)
    {
        const BenchClock::time_point start = BenchClock::now();
        if (WriteROMFile(archive.size, archive.bytes) != kResultOk)
        {
            Fail("the work file cannot be written");
        }
        writeSeconds.push_back(SecondsSince(start));
        managerSeconds.push_back(TimeTransfer(SendWebThroughManager, frames.empty() ? &frames : nullptr));
        bareSeconds.push_back(TimeTransfer(
            [&](CComManager& manager)
            {
                for (const std::string& frame : frames)
                {
                    if (!ExchangeBare(manager.m_hComm, frame))
                    {
                        return false;
                    }
                }
                return true;
            }));
        ratios.push_back(managerSeconds.back() / bareSeconds.back());
    }
    const double viaManager = Median(managerSeconds);
    const double bare = Median(bareSeconds);
    std::printf("Web content (%u bytes, %zu frames) to the simulator over a pty: %d rounds per method%s\n",
                archive.size, frames.size(), kRounds, pinned ? ", pinned to one processor" : "");
    std::printf("  WriteROMFile:  %8.2f ms (median)\n", Median(writeSeconds) * 1e3);
    std::printf("  SendWebBlock:  %8.2f ms (median)\n", viaManager * 1e3);
    std::printf("  bare loop:     %8.2f ms (median)\n", bare * 1e3);
    std::printf("  ratio:         %8.3f (goal <= 1.05)\n", viaManager / bare);
    std::sort(ratios.begin(), ratios.end());
    std::printf("  round ratios:  %8.3f median, %.3f to %.3f (middle half)\n", Median(ratios),
                ratios[ratios.size() / 4], ratios[ratios.size() * 3 / 4]);
    return 0;
}
