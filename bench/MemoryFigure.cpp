// The peak resident size of a whole update: with the sample payloads, and with payloads four times
// as large. Each update runs in a child process of its own, and the simulated controller in a
// child of that one, so that neither the other figures nor the controller's copy of what it
// received count. The text of the web content is streamed block by block and the image goes out
// one block at a time, so the peak may grow by the payloads themselves and no more. Each update's
// process keeps a session log of its own, as a run of the program does.
#include "bench/Figures.h"
#include "bench/UpdateSteps.h"
#include "payload/PayloadIds.h"
#include "platform/serial/PseudoTerminal.h"
#include "platform/sys/SessionLog.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{

constexpr int kLargerBy = 4;
constexpr double kGrowthAllowance = 1.05;
constexpr int kMemoryRuns = 5;
constexpr std::size_t kImageHeaderSize = 4;
constexpr std::size_t kArchiveHeaderSize = 12;

using Bytes = std::vector<unsigned char>;

// The image with its body `scale` times over and its block counts to match.
Bytes ScaledImage(std::span<const unsigned char> image, int scale)
{
    Bytes scaled;
    // Room for all of it at once: a vector that grows by steps would hold two copies for a while.
    scaled.reserve(kImageHeaderSize + (image.size() - kImageHeaderSize) * static_cast<std::size_t>(scale));
    scaled.assign(image.begin(), image.begin() + kImageHeaderSize);
    for (int i = 0; i < scale; ++i)
    {
        scaled.insert(scaled.end(), image.begin() + kImageHeaderSize, image.end());
    }
    for (std::size_t at = 0; at < kImageHeaderSize; at += 2)
    {
        const unsigned count = (image[at] | (image[at + 1] << 8)) * static_cast<unsigned>(scale);
        scaled[at] = static_cast<unsigned char>(count);
        scaled[at + 1] = static_cast<unsigned char>(count >> 8);
    }
    return scaled;
}

// The archive with its content `scale` times over, as one length in its header.
Bytes ScaledArchive(std::span<const unsigned char> archive, int scale)
{
    Bytes scaled;
    scaled.reserve(kArchiveHeaderSize +
                   (archive.size() - kArchiveHeaderSize) * static_cast<std::size_t>(scale));
    scaled.assign(kArchiveHeaderSize, 0);
    for (int i = 0; i < scale; ++i)
    {
        scaled.insert(scaled.end(), archive.begin() + kArchiveHeaderSize, archive.end());
    }
    const std::size_t content = scaled.size() - kArchiveHeaderSize;
    for (int i = 0; i < 4; ++i)
    {
        scaled[static_cast<std::size_t>(i)] = static_cast<unsigned char>(content >> (24 - 8 * i));
    }
    return scaled;
}

// The controller, in a process of its own: serves until the web content is complete.
int ServeController(SerialHandle master)
{
    CSimServer sim(UpdateConfig());
    if (!sim.Start(master))
    {
        return 2;
    }
    while (sim.Running() && !sim.State().web.complete)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return sim.State().web.complete ? 0 : 1;
}

// One update in this (child) process with the payloads `scale` times the samples; its peak in KiB.
std::optional<double> PeakOfUpdate(const stLinkAreas& areas, int scale)
{
    ResetPeakResident();
    StartSessionLog("rz4_bench_figures update with payloads x" + std::to_string(scale));
    const Bytes image = ScaledImage(PayloadOrFail(kPayloadIdV4Image), scale);
    const Bytes archive = ScaledArchive(PayloadOrFail(kPayloadIdWebArchive), scale);
    CPseudoTerminal pty;
    if (!pty.Open())
    {
        return std::nullopt;
    }
    const int controller = StartChildProcess([&] { return ServeController(pty.Master()); });
    const bool updated = controller > 0 && RunUpdate(pty.PortName(), {image, archive}, areas);
    StopSessionLog();
    if (!ChildEndedWell(controller) || !updated)
    {
        return std::nullopt;
    }
    return static_cast<double>(PeakResidentKiB());
}

} // namespace

stFigure PeakMemoryFigure(const stBenchSetup& setup)
{
    const stLinkAreas areas = ReadLinkAreas(setup);
    const auto peak = [&](int scale)
    {
        // A line of its own writes out the lines held so far, so that the child, which starts its
        // own log, finds none to write again.
        LogSession("child", "update with payloads x" + std::to_string(scale));
        const std::optional<double> kib = InChildProcess([&] { return PeakOfUpdate(areas, scale); });
        if (!kib)
        {
            FailFigure("the update for the peak resident size failed");
        }
        return *kib;
    };
    // The peak hardly moves from run to run; a few runs show that it does not.
    stBenchSetup fewRuns = setup;
    fewRuns.runs = std::min(setup.runs, kMemoryRuns);
    stFigure figure = MeasureInTurn(
        "peak resident, update, payloads x4 vs x1", fewRuns, [&] { return peak(kLargerBy); },
        [&] { return peak(1); });
    figure.unit = FigureUnit::KiB;
    // The peak may grow by the larger payloads' own bytes, and by 5 % of that for what the heap and
    // the page granularity add.
    const double payloadKiB = static_cast<double>(PayloadOrFail(kPayloadIdV4Image).size() +
                                                  PayloadOrFail(kPayloadIdWebArchive).size()) /
                              1024;
    const double samplePeak = Median(figure.compared);
    figure.goal = (samplePeak + payloadKiB * (kLargerBy - 1) * kGrowthAllowance) / samplePeak;
    return figure;
}
