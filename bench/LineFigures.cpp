// One kind of frame at a time, through the tool's transaction and through the bare loop: the
// status read, the frames of the switch into update mode, the image blocks and the web-content
// data frames. The bare loop sends the very frames the simulator received from the tool.
#include "bench/Figures.h"
#include "bench/UpdateSteps.h"
#include "comm/ResultCodes.h"
#include "payload/PayloadIds.h"
#include "transfer/RomFile.h"

#include <span>

namespace
{

// ImageFrames sends these first bytes of the image as a frame of their own, and each later frame
// is exactly kImageBlockSize bytes long.
constexpr std::size_t kImageHeaderSize = 4;
constexpr std::size_t kImageBlockSize = 65536;
// Frames A, B, C and the first data frame open the web content; the rest are data frames alone.
constexpr std::size_t kWebOpeningFrames = 4;

// A generation the frame count does not know: the switch is two frames, out of the way of the image.
stSimConfig QuickSwitchConfig()
{
    stSimConfig config = DefaultSimConfig();
    // SwitchToUpdateMode passes this same generation name to EnterFWUpdateMode, so the two must
    // change together.
    config.update.generation = "UnKnown";
    config.update.forcedR = 0;
    return config;
}

// The image as the transaction sends it: the header, then whole blocks, the last one padded.
std::vector<stBareFrame> ImageFrames(std::span<const unsigned char> image)
{
    // The second field of each frame is the reply length the bare loop waits for, which is one
    // byte for the header and for every block.
    std::vector<stBareFrame> frames{{std::string(image.begin(), image.begin() + kImageHeaderSize), 1}};
    for (std::size_t at = kImageHeaderSize; at < image.size(); at += kImageBlockSize)
    {
        // Each block starts as zeros and the image bytes overwrite its front, so only the last
        // block is padded. A 4 + 100000 byte image gives the header frame, one full block and a
        // second block with 34464 image bytes and 31072 zeros.
        std::string block(kImageBlockSize, '\0');
        const std::size_t part = std::min(kImageBlockSize, image.size() - at);
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(at), part, block.begin());
        frames.push_back({std::move(block), 1});
    }
    return frames;
}

// The switch of QuickSwitchConfig.
void SwitchToUpdateMode(CSimLine& line)
{
    if (line.Link().EnterFWUpdateMode(L"UnKnown", L"04.40") != kResultOk)
    {
        FailFigure("the simulator did not switch into update mode");
    }
}

} // namespace

stFigure StatusRoundTripFigure(const stBenchSetup& setup)
{
    // Twenty round trips per timed run in quick mode and two hundred otherwise; PerUnit turns each
    // run's time into time per round trip.
    const int perRun = setup.quick ? 20 : 200;
    CSimLine line(DefaultSimConfig(), setup);
    stPlcStatus status;
    // The tool's own read goes first, so that its request can be taken from what the simulator
    // received and sent again unchanged by the bare loop.
    if (line.Link().ReadPlcInfo(status) != kResultOk)
    {
        FailFigure("no status from the simulator");
    }
    // The last received frame is the status request; it is held by value because later reads add
    // to the received list.
    const stBareFrame request = line.ReceivedFrames().back();
    const auto repeated = [perRun](const std::string& what, const std::function<bool()>& once)
    {
        const auto all = [&]
        {
            for (int i = 0; i < perRun; ++i)
            {
                // The first failed round trip ends the run and reports false to TimeWork.
                if (!once())
                {
                    return false;
                }
            }
            return true;
        };
        return PerUnit(TimeWork(what, all), perRun);
    };
    const auto tool = [&]
    { return repeated("the status read", [&] { return line.Link().ReadPlcInfo(status) == kResultOk; }); };
    const auto base = [&]
    { return repeated("the bare status read", [&] { return ExchangeBare(line.Port(), request); }); };
    return MeasureInTurn("status round trip (STRD)", setup, tool, base);
}

stFigure HandshakeFrameFigure(const stBenchSetup& setup)
{
    // This uses V4 and UpdateConfig, whose switch spans many frames, so the figure is spread over
    // all of them.
    const auto switchV4 = [](CSimLine& line)
    { return line.Link().EnterFWUpdateMode(L"V4", L"04.40") == kResultOk; };
    const auto switched = [](CSimLine& line) { return line.Sim().State().update.switched; };
    std::vector<stBareFrame> frames;
    {
        CSimLine line(UpdateConfig(), setup);
        if (!switchV4(line) || !switched(line))
        {
            FailFigure("the simulator did not switch into update mode");
        }
        frames = line.ReceivedFrames();
    }
    // Both sides divide their time by the recorded frame count, for example 99 when the switch is
    // the opening frame and 98 more.
    const auto perFrame = static_cast<double>(frames.size());
    const auto tool = [&]
    {
        // Each timed run builds a fresh simulator line, so no state carries over from the
        // recording or from an earlier run.
        CSimLine line(UpdateConfig(), setup);
        return PerUnit(TimeWork(
                           "the switch into update mode", [&] { return switchV4(line); },
                           [&] { return switched(line); }),
                       perFrame);
    };
    const auto base = [&]
    {
        CSimLine line(UpdateConfig(), setup);
        // TimeWork's last check requires the simulator to have switched, so a replay only counts
        // if the controller really changed mode.
        return PerUnit(TimeWork(
                           "the bare switch", [&] { return ReplayBare(line.Port(), frames); },
                           [&] { return switched(line); }),
                       perFrame);
    };
    return MeasureInTurn("handshake frame (" + std::to_string(frames.size()) + " per switch)", setup, tool,
                         base);
}

stFigure ImageBlockFigure(const stBenchSetup& setup)
{
    const std::span<const unsigned char> image = PayloadOrFail(kPayloadIdV4Image);
    const std::vector<stBareFrame> frames = ImageFrames(image);
    // The header frame is not counted as a block: a 4 + 100000 byte image gives three frames and
    // two blocks.
    const std::size_t blocks = frames.size() - 1;
    const auto received = [&](CSimLine& line) { return line.Sim().State().update.blocksReceived == blocks; };
    const auto tool = [&]
    {
        CSimLine line(QuickSwitchConfig(), setup);
        // The switch happens before TimeWork, so only the image transfer is timed.
        SwitchToUpdateMode(line);
        return PerUnit(TimeWork(
                           "the image download",
                           [&] {
                               // The tool sends the whole image, header included; received then
                               // checks that the simulator counted exactly as many blocks as
                               // ImageFrames made.
                               return line.Link().SendBinaryImage(static_cast<std::uint32_t>(image.size()),
                                                                  image.data()) == kResultOk;
                           },
                           [&] { return received(line); }),
                       static_cast<double>(blocks));
    };
    const auto base = [&]
    {
        CSimLine line(QuickSwitchConfig(), setup);
        SwitchToUpdateMode(line);
        return PerUnit(TimeWork(
                           "the bare image download", [&] { return ReplayBare(line.Port(), frames); },
                           [&] { return received(line); }),
                       static_cast<double>(blocks));
    };
    return MeasureInTurn("image block (" + std::to_string(blocks) + " of 64 KiB)", setup, tool, base);
}

stFigure WebDataFrameFigure(const stBenchSetup& setup)
{
    const std::span<const unsigned char> archive = PayloadOrFail(kPayloadIdWebArchive);
    const auto writeWorkFile = [&]
    {
        if (WriteROMFile(static_cast<std::uint32_t>(archive.size()), archive.data()) != kResultOk)
        {
            FailFigure("the work file cannot be written");
        }
    };
    // Sends blocks from first onward and relies on SendWebBlock to raise percent; it stops once
    // percent passes 99, or returns false at the first failed block.
    const auto sendBlocks = [](CComManager& link, std::uint16_t first)
    {
        int percent = 0;
        for (std::uint16_t block = first; percent <= 99; ++block)
        {
            if (link.SendWebBlock(block, percent) != kResultOk)
            {
                return false;
            }
        }
        return true;
    };
    std::vector<stBareFrame> frames;
    {
        CSimLine line(UpdateConfig(), setup);
        // The work file is written before any block is sent, as in RunUpdate's last step.
        writeWorkFile();
        sendBlocks(line.Link(), 1);
        frames = line.ReceivedFrames();
    }
    // At least one data frame must follow the opening frames, or the per-frame figure would divide
    // by zero.
    if (frames.size() <= kWebOpeningFrames)
    {
        FailFigure("the web content took no data frames after the first");
    }
    const std::vector<stBareFrame> opening(frames.begin(), frames.begin() + kWebOpeningFrames);
    const std::vector<stBareFrame> data(frames.begin() + kWebOpeningFrames, frames.end());
    const auto perFrame = static_cast<double>(data.size());
    const auto complete = [](CSimLine& line) { return line.Sim().State().web.complete; };
    const auto tool = [&]
    {
        CSimLine line(UpdateConfig(), setup);
        writeWorkFile();
        int percent = 0;
        // Block 1 is sent before timing starts to get past the opening frames, so the timed part
        // starts at block 2, matching the bare loop's data frames.
        if (line.Link().SendWebBlock(1, percent) != kResultOk)
        {
            FailFigure("the web content did not open");
        }
        return PerUnit(TimeWork(
                           "the web content", [&] { return sendBlocks(line.Link(), 2); },
                           [&] { return complete(line); }),
                       perFrame);
    };
    const auto base = [&]
    {
        CSimLine line(UpdateConfig(), setup);
        // The bare side sends the four opening frames without timing them and writes no work file,
        // since the recorded frames already hold the content.
        if (!ReplayBare(line.Port(), opening))
        {
            FailFigure("the bare web content did not open");
        }
        return PerUnit(TimeWork(
                           "the bare web content", [&] { return ReplayBare(line.Port(), data); },
                           [&] { return complete(line); }),
                       perFrame);
    };
    return MeasureInTurn("web data frame (" + std::to_string(data.size()) + " of 4,000 characters)", setup,
                         tool, base);
}
