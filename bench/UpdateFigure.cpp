// The whole update through the tool's steps and through the bare loop, which sends the frames the
// simulator received from the tool, step by step, each step on the port opened for it.
#include "bench/Figures.h"
#include "bench/UpdateSteps.h"
#include "comm/ResultCodes.h"
#include "payload/PayloadIds.h"

namespace
{

// The image is the second step; each of its frames is answered by one byte.
constexpr std::size_t kImageStep = 1;

// The frames of each step of one update by the tool.
std::vector<std::vector<stBareFrame>> RecordSteps(const stBenchSetup& setup, const stUpdatePayloads& payloads,
                                                  const stLinkAreas& areas)
{
    CSimLine line(UpdateConfig(), setup, false);
    std::vector<std::size_t> ends;
    if (!RunUpdate(line.Sim().PortName(), payloads, areas,
                   [&] { ends.push_back(line.Sim().Transcript().Texts(SimEntryKind::Received).size()); }))
    {
        FailFigure("the update failed");
    }
    const std::vector<stBareFrame> frames = line.ReceivedFrames();
    std::vector<std::vector<stBareFrame>> steps;
    std::size_t begin = 0;
    for (const std::size_t end : ends)
    {
        steps.emplace_back(frames.begin() + static_cast<std::ptrdiff_t>(begin),
                           frames.begin() + static_cast<std::ptrdiff_t>(end));
        begin = end;
    }
    for (stBareFrame& frame : steps.at(kImageStep))
    {
        frame.replyLength = 1;
    }
    return steps;
}

bool ReplaySteps(const std::wstring& port, const std::vector<std::vector<stBareFrame>>& steps)
{
    for (const std::vector<stBareFrame>& step : steps)
    {
        CComManager link;
        if (link.OpenPort(port) != kResultOk)
        {
            return false;
        }
        const bool replayed = ReplayBare(link.m_hComm, step);
        link.ClosePort();
        if (!replayed)
        {
            return false;
        }
    }
    return true;
}

} // namespace

stFigure WholeUpdateFigure(const stBenchSetup& setup)
{
    const stUpdatePayloads payloads{PayloadOrFail(kPayloadIdV4Image), PayloadOrFail(kPayloadIdWebArchive)};
    const stLinkAreas areas = ReadLinkAreas(setup);
    const std::vector<std::vector<stBareFrame>> steps = RecordSteps(setup, payloads, areas);
    const auto complete = [](CSimLine& line) { return line.Sim().State().web.complete; };
    const auto tool = [&]
    {
        CSimLine line(UpdateConfig(), setup, false);
        return TimeWork(
            "the update", [&] { return RunUpdate(line.Sim().PortName(), payloads, areas); },
            [&] { return complete(line); });
    };
    const auto base = [&]
    {
        CSimLine line(UpdateConfig(), setup, false);
        return TimeWork(
            "the bare update", [&] { return ReplaySteps(line.Sim().PortName(), steps); },
            [&] { return complete(line); });
    };
    return MeasureInTurn("whole update (timers skipped)", setup, tool, base);
}
