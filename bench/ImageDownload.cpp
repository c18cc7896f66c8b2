// The firmware image download (the embedded V4 image: its header, then 32 blocks of 65,536 bytes)
// to the simulated controller over a pseudo-terminal: through CComManager::SendBinaryImage, and
// through a bare loop on the same port that writes the same header and blocks and reads the one
// acknowledgement byte after each. Each round switches a fresh simulator into update mode for
// each method and times the two downloads back to back, so that load from elsewhere falls on
// both alike; the figure is the ratio of their median times (goal: at most 1.05).
#include "bench/BenchTiming.h"
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "payload/PayloadIds.h"
#include "payload/PayloadResources.h"
#include "platform/res/Module.h"
#include "sim/SimServer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{

constexpr int kRounds = 40;
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kBlockSize = 65536;
constexpr int kLimitMs = 5000;

struct stImage
{
    const unsigned char* bytes;
    DWORD size;
};

stImage EmbeddedV4Image()
{
    const std::span<const unsigned char> image = EmbeddedPayload(kPayloadIdV4Image);
    return {image.data(), static_cast<DWORD>(image.size())};
}

bool SendAcknowledged(SerialHandle port, const unsigned char* bytes, std::size_t count)
{
    const SerialWriteResult written = SerialWrite(port, bytes, count, kLimitMs);
    if (!written.completed || written.error != 0 ||
        SerialWaitReadable(port, kLimitMs) != SerialWaitResult::Readable)
    {
        return false;
    }
    unsigned char acknowledgement = 0;
    return SerialRead(port, &acknowledgement, 1) == 1 && acknowledgement == 0xFE;
}

bool DownloadBare(SerialHandle port, const stImage& image)
{
    if (!SendAcknowledged(port, image.bytes, kHeaderSize))
    {
        return false;
    }
    for (std::size_t offset = kHeaderSize; offset < image.size; offset += kBlockSize)
    {
        if (!SendAcknowledged(port, image.bytes + offset, kBlockSize))
        {
            return false;
        }
    }
    return true;
}

// One download on a freshly switched simulator; its time in seconds.
double TimeDownload(std::size_t blocks, const std::function<bool(CComManager&)>& download)
{
    stSimConfig config = DefaultSimConfig();
    config.update.generation = "UnKnown";
    config.update.forcedR = 0; // a single frame after the opening one
    config.update.restartSilenceMs = 0;
    CSimServer sim(config);
    CComManager manager;
    if (!sim.Start() || manager.OpenPort(sim.PortName()) != kResultOk ||
        manager.EnterFWUpdateMode(L"UnKnown", L"04.40") != kResultOk)
    {
        std::fprintf(stderr, "the simulator did not switch into update mode\n");
        std::exit(1);
    }
    const BenchClock::time_point start = BenchClock::now();
    const bool downloaded = download(manager);
    const double seconds = SecondsSince(start);
    if (!downloaded || sim.State().update.blocksReceived != blocks)
    {
        std::fprintf(stderr, "download failed\n");
        std::exit(1);
    }
    manager.ClosePort();
    return seconds;
}

} // namespace

int main()
{
    const stImage image = EmbeddedV4Image();
    if (image.bytes == nullptr || (image.size - kHeaderSize) % kBlockSize != 0)
    {
        std::fprintf(stderr, "the embedded V4 image is not whole blocks\n");
        return 1;
    }
    const std::size_t blocks = (image.size - kHeaderSize) / kBlockSize;
    std::vector<double> managerSeconds;
    std::vector<double> bareSeconds;
    for (int round = 0; round < kRounds; ++round)
    {
        managerSeconds.push_back(
            TimeDownload(blocks, [&](CComManager& manager)
                         { return manager.SendBinaryImage(image.size, image.bytes) == kResultOk; }));
        bareSeconds.push_back(
            TimeDownload(blocks, [&](CComManager& manager) { return DownloadBare(manager.m_hComm, image); }));
    }
    const double viaManager = Median(managerSeconds);
    const double bare = Median(bareSeconds);
    std::printf("V4 image download (%u bytes) to the simulator over a pty: %d rounds per method\n",
                image.size, kRounds);
    std::printf("  SendBinaryImage: %8.2f ms (median)\n", viaManager * 1e3);
    std::printf("  bare loop:       %8.2f ms (median)\n", bare * 1e3);
    std::printf("  ratio:           %8.3f (goal <= 1.05)\n", viaManager / bare);
    return 0;
}
