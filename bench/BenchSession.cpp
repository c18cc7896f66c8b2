// The simulated line of the figures, and the runs that measure the tool and its base in turn.
#include "bench/BenchSession.h"

#include "comm/ResultCodes.h"
#include "payload/PayloadResources.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void FailFigure(const std::string& what)
{
    std::fprintf(stderr, "rz4_bench_figures: %s\n", what.c_str());
    // exit, unlike _exit, runs static destructors before the program ends.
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
        // The constructing thread goes back to the tool's processor even when the start failed.
        PinThisThread(setup.cores->tool);
    }
    // The port is opened only when asked for, and a failed start fails the figure either way.
    if (!started || (openPort && m_link.OpenPort(m_sim.PortName()) != kResultOk))
    {
        FailFigure("no simulator on a pseudo-terminal");
    }
}

CSimLine::~CSimLine()
{
    // The port closes in the body, before either member object is destroyed.
    m_link.ClosePort();
}

std::vector<stBareFrame> CSimLine::ReceivedFrames() const
{
    std::vector<stBareFrame> frames;
    for (std::string& text : m_sim.Transcript().Texts(SimEntryKind::Received))
    {
        // Each received text becomes a frame with replyLength 0, so its bare replay waits for a
        // CR-ended reply.
        frames.push_back({std::move(text), 0});
    }
    return frames;
}

std::span<const unsigned char> PayloadOrFail(WORD id)
{
    const std::span<const unsigned char> payload = EmbeddedPayload(id);
    // A payload that is present but empty fails the figure too.
    if (payload.empty())
    {
        FailFigure("no embedded payload " + std::to_string(id));
    }
    return payload;
}

stSample TimeWork(const std::string& what, const std::function<bool()>& work,
                  const std::function<bool()>& verify)
{
    // Processor time is read outside the wall-clock readings, and verify runs after both, so its
    // cost is in neither sample.
    const double processorStart = ThreadProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    const bool done = work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double processorSeconds = ThreadProcessorSeconds() - processorStart;
    // Any failure ends the program instead of returning a sample.
    if (!done || !verify())
    {
        FailFigure(what + " failed");
    }
    return {seconds, processorSeconds};
}

stFigure MeasureInTurn(const std::string& name, const stBenchSetup& setup,
                       const std::function<stSample()>& tool, const std::function<stSample()>& base)
{
    stFigure figure;
    figure.name = name;
    const auto measure = [&](const std::function<stSample()>& work, std::vector<double>& seconds,
                             std::vector<double>& processorSeconds)
    {
        const stSample sample = work();
        seconds.push_back(sample.seconds);
        processorSeconds.push_back(sample.processorSeconds);
    };
    for (int run = 0; run < setup.runs; ++run)
    {
        // Which goes first alternates, so that whatever favours one place in the pair favours both.
        for (int turn = 0; turn < 2; ++turn)
        {
            // In run 0 the tool goes first, in run 1 the base, and so on; each run adds one value
            // to each side, so the vectors stay index-aligned for the per-run ratios.
            if ((run + turn) % 2 == 0)
            {
                measure(tool, figure.tool, figure.toolProcessor);
            }
            else
            {
                measure(base, figure.compared, figure.comparedProcessor);
            }
        }
    }
    return figure;
}

stFigure MeasureInTurn(const std::string& name, const stBenchSetup& setup,
                       const std::function<double()>& tool, const std::function<double()>& base)
{
    stFigure figure = MeasureInTurn(
        name, setup,
        [&] {
            // The processor field is 0 only to fit the sample type.
            return stSample{tool(), 0};
        },
        [&] {
            return stSample{base(), 0};
        });
    // The processor vectors are emptied, so ProcessorOnlyRatio gives none and the table prints a
    // dash.
    figure.toolProcessor.clear();
    figure.comparedProcessor.clear();
    return figure;
}
