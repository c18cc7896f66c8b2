#include "bench/BenchSession.h"

#include "comm/ResultCodes.h"
#include "payload/PayloadResources.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void FailFigure(const std::string& what)
{
    std::fprintf(stderr, "rz4_bench_figures: %s\n", what.c_str());
    std::exit(1);
}

CSimLine::CSimLine(const stSimConfig& config, const stBenchSetup& setup, bool openPort) : m_sim(config)
{
    // The simulator's thread takes the processor of the thread that starts it.
    if (setup.cores)
    {
        PinThisThread(setup.cores->simulator);
    }
    const bool started = m_sim.Start();
    if (setup.cores)
    {
        PinThisThread(setup.cores->tool);
    }
    if (!started || (openPort && m_link.OpenPort(m_sim.PortName()) != kResultOk))
    {
        FailFigure("no simulator on a pseudo-terminal");
    }
}

CSimLine::~CSimLine()
{
    m_link.ClosePort();
}

std::vector<stBareFrame> CSimLine::ReceivedFrames() const
{
    std::vector<stBareFrame> frames;
    for (std::string& text : m_sim.Transcript().Texts(SimEntryKind::Received))
    {
        frames.push_back({std::move(text), 0});
    }
    return frames;
}

std::span<const unsigned char> PayloadOrFail(WORD id)
{
    const std::span<const unsigned char> payload = EmbeddedPayload(id);
    if (payload.empty())
    {
        FailFigure("no embedded payload " + std::to_string(id));
    }
    return payload;
}

double TimeWork(const std::string& what, const std::function<bool()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    const bool done = work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!done)
    {
        FailFigure(what + " failed");
    }
    return seconds;
}

stFigure MeasureInTurn(const std::string& name, const stBenchSetup& setup,
                       const std::function<double()>& tool, const std::function<double()>& base)
{
    stFigure figure;
    figure.name = name;
    for (int run = 0; run < setup.runs; ++run)
    {
        if (run % 2 == 0)
        {
            figure.tool.push_back(tool());
            figure.compared.push_back(base());
        }
        else
        {
            figure.compared.push_back(base());
            figure.tool.push_back(tool());
        }
    }
    return figure;
}
