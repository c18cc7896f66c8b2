// The wizard's start until its first page is on screen, with 8 MiB of payloads in its own library
// and with empty ones. Each start is a fresh process (rz4_bench_first_page, in two folders that
// differ only in the payloads of the library beside it), so that a copy of the payloads at start-up
// would show where mapping them does not.
#include "bench/Figures.h"

namespace
{

constexpr int kLimitMs = 30'000;

double StartUntilFirstPage(const char* program)
{
    const std::optional<double> seconds = SecondsToFirstLine(program, kLimitMs);
    if (!seconds)
    {
        FailFigure(std::string(program) + " did not show its first page");
    }
    return *seconds;
}

} // namespace

stFigure StartupFigure(const stBenchSetup& setup)
{
    // A first start of each warms the file cache, as a user's second start would find it.
    StartUntilFirstPage(RZ4_FIRST_PAGE_FULL_PAYLOADS);
    StartUntilFirstPage(RZ4_FIRST_PAGE_EMPTY_PAYLOADS);
    stFigure figure = MeasureInTurn(
        "start-up to first page, 8 MiB vs empty payloads", setup,
        [] { return StartUntilFirstPage(RZ4_FIRST_PAGE_FULL_PAYLOADS); },
        [] { return StartUntilFirstPage(RZ4_FIRST_PAGE_EMPTY_PAYLOADS); });
    figure.goal = 1.02;
    return figure;
}
