// Medians, quartiles and the printed table.
#include "bench/FigureTable.h"

#include <algorithm>
#include <cstdio>

namespace
{

// The value at fraction `at` (0 to 1) of the sorted values, between neighbours where it falls
// between two.
double Quantile(const std::vector<double>& sorted, double at)
{
    // With 5 values at 0.25 the position is 1.0, giving sorted[1]; with 4 values at 0.5 it is 1.5,
    // giving the mean of sorted[1] and sorted[2].
    const double position = at * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    // The clamp keeps a single value, or a position on the last index, from reading past the end;
    // an empty vector is not allowed.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * weight;
}

std::string Quantity(double value, FigureUnit unit)
{
    char text[32];
    if (unit == FigureUnit::KiB)
    {
        // KiB values are shown in MiB: 2048 KiB prints as 2.0 MiB.
        std::snprintf(text, sizeof text, "%.1f MiB", value / 1024);
    }
    else if (value < 1e-3)
    {
        std::snprintf(text, sizeof text, "%.1f us", value * 1e6);
    }
    else if (value < 1)
    {
        std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
    }
    else
    {
        std::snprintf(text, sizeof text, "%.3f s", value);
    }
    return text;
}

} // namespace

double Median(std::vector<double> values)
{
    // The copy is sorted in full and read at its middle through Quantile.
    std::sort(values.begin(), values.end());
    return Quantile(values, 0.5);
}

stRatioSpread RatioSpread(const stFigure& figure)
{
    std::vector<double> ratios;
    // Runs pair by index up to the shorter of the two lists; a tool value of 1.02 s against a base
    // of 1.00 s gives 1.02.
    for (std::size_t run = 0; run < figure.tool.size() && run < figure.compared.size(); ++run)
    {
        ratios.push_back(figure.tool[run] / figure.compared[run]);
    }
    std::sort(ratios.begin(), ratios.end());
    return {Quantile(ratios, 0.5), Quantile(ratios, 0.25), Quantile(ratios, 0.75), ratios.front(),
            ratios.back()};
}

bool GoalMet(const stFigure& figure)
{
    // A median equal to the goal counts as met.
    return RatioSpread(figure).median <= figure.goal;
}

std::optional<double> ProcessorOnlyRatio(const stFigure& figure)
{
    if (figure.toolProcessor.empty() || figure.comparedProcessor.empty())
    {
        return std::nullopt;
    }
    // With 0.10 s of tool processor time, 0.08 s of base processor time and 0.50 s of base wall
    // time, this gives 1 + 0.02 / 0.50 = 1.04.
    return 1 + (Median(figure.toolProcessor) - Median(figure.comparedProcessor)) / Median(figure.compared);
}

void PrintFigureTable(const std::vector<std::string>& heading, const std::vector<stFigure>& figures)
{
    for (const std::string& line : heading)
    {
        std::printf("%s\n", line.c_str());
    }
    // These widths match the row format below, column for column.
    std::printf("%-48s %12s %12s %7s %13s %13s %6s %4s %9s\n", "figure", "tool median", "base median",
                "ratio", "ratio IQR", "ratio min-max", "goal", "met", "cpu ratio");
    for (const stFigure& figure : figures)
    {
        const stRatioSpread spread = RatioSpread(figure);
        char quartiles[32];
        char range[32];
        std::snprintf(quartiles, sizeof quartiles, "%.3f-%.3f", spread.lowerQuartile, spread.upperQuartile);
        std::snprintf(range, sizeof range, "%.3f-%.3f", spread.lowest, spread.highest);
        // A figure without processor times keeps the dash.
        char processorOnly[16] = "-";
        if (const std::optional<double> ratio = ProcessorOnlyRatio(figure))
        {
            std::snprintf(processorOnly, sizeof processorOnly, "%.3f", *ratio);
        }
        std::printf("%-48s %12s %12s %7.3f %13s %13s %6.3f %4s %9s\n", figure.name.c_str(),
                    Quantity(Median(figure.tool), figure.unit).c_str(),
                    Quantity(Median(figure.compared), figure.unit).c_str(), spread.median, quartiles, range,
                    figure.goal, GoalMet(figure) ? "yes" : "no", processorOnly);
    }
    // The table is flushed so that it is out before anything the program writes afterwards.
    std::fflush(stdout);
}
