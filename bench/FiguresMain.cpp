// rz4_bench_figures: the figures the tool must reach, in one table. Each line figure compares the
// tool with a bare loop that sends the same frames over the same pseudo-terminal to the same
// simulated controller; start-up compares 8 MiB of payloads with empty ones; memory compares a
// whole update with payloads four times the samples with one with the samples. A row is met when
// the median of the runs' ratios is at most its goal. The exit status says only whether every
// figure could be measured. The tool logs its session as every run of the program does, into a state
// folder of the benchmark's own; the bare loop logs nothing.
//
//   rz4_bench_figures [--runs N] [--quick] [--only WORD]
#include "bench/BenchSessionLog.h"
#include "bench/Figures.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace
{

constexpr int kDefaultRuns = 61;
constexpr int kQuickRuns = 3;

const char kUsage[] = "usage: rz4_bench_figures [--runs N] [--quick] [--only WORD]\n"
                      "  --runs N     runs per figure (default 61; memory at most 5)\n"
                      "  --quick      3 runs with fewer round trips each: proves the program runs through\n"
                      "  --only WORD  only the figures whose name holds WORD (to measure one again)\n";

struct stOptions
{
    stBenchSetup setup;
    std::string only;
};

std::optional<stOptions> ReadOptions(int argc, char** argv)
{
    stOptions options{{kDefaultRuns, false, TwoCores()}, {}};
    stBenchSetup& setup = options.setup;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view option = argv[i];
        if (option == "--quick")
        {
            setup.quick = true;
            setup.runs = kQuickRuns;
        }
        else if (option == "--runs" && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            const auto read = std::from_chars(value.data(), value.data() + value.size(), setup.runs);
            if (read.ec != std::errc{} || read.ptr != value.data() + value.size() || setup.runs < 1)
            {
                return std::nullopt;
            }
        }
        else if (option == "--only" && i + 1 < argc)
        {
            options.only = argv[++i];
        }
        else
        {
            return std::nullopt;
        }
    }
    return options;
}

struct stFigureEntry
{
    const char* key; // what --only matches
    stFigure (*measure)(const stBenchSetup&);
};

// In the order they are measured: memory first, as it forks while this process is still small.
constexpr stFigureEntry kFigures[] = {
    {"memory", PeakMemoryFigure}, {"status", StatusRoundTripFigure}, {"handshake", HandshakeFrameFigure},
    {"image", ImageBlockFigure},  {"web", WebDataFrameFigure},       {"update", WholeUpdateFigure},
    {"start-up", StartupFigure},
};

std::string Pinning(const stBenchSetup& setup)
{
    if (!setup.cores)
    {
        return "not pinned (fewer than two processors allowed)";
    }
    return "tool thread pinned to processor " + std::to_string(setup.cores->tool) + ", simulator thread to " +
           std::to_string(setup.cores->simulator);
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<stOptions> options = ReadOptions(argc, argv);
    if (!options)
    {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const stBenchSetup& setup = options->setup;
    // Static, so that the folder also goes when a failed figure ends the program by exit().
    static const CBenchSessionLog sessionLog("rz4_bench_figures");
    if (setup.cores)
    {
        PinThisThread(setup.cores->tool);
    }
    std::vector<stFigure> figures;
    for (const stFigureEntry& entry : kFigures)
    {
        if (std::string_view(entry.key).find(options->only) != std::string_view::npos)
        {
            std::fprintf(stderr, "measuring %s ...\n", entry.key);
            figures.push_back(entry.measure(setup));
        }
    }
    // Memory is printed last, after the times.
    if (!figures.empty() && figures.front().unit == FigureUnit::KiB)
    {
        std::rotate(figures.begin(), figures.begin() + 1, figures.end());
    }
    PrintFigureTable({std::to_string(setup.runs) + " runs per figure" + (setup.quick ? " (quick)" : "") +
                          "; the tool logs its session as every run does, the bare loop logs nothing; " +
                          Pinning(setup),
                      "base: the bare loop on the same line; for start-up, empty payloads; for memory, the "
                      "sample payloads",
                      "ratio: median of the runs' tool/base ratios; met: ratio <= goal"},
                     figures);
    return 0;
}
