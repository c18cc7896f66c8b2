#pragma once
// The figures and the one table they are printed in.
#include <optional>
#include <string>
#include <vector>

enum class FigureUnit
{
    Seconds,
    KiB,
};

// One row: the same work measured run by run for the tool and for what it is compared with (the
// bare loop, empty payloads, sample payloads). A run's ratio is its tool value over its compared
// value; the figure is the median of those ratios.
struct stFigure
{
    std::string name;
    FigureUnit unit = FigureUnit::Seconds;
    std::vector<double> tool;
    std::vector<double> compared;
    // Seconds of processor time the measuring thread spent on each run's work, where it does the
    // work itself (the line figures); empty otherwise.
    std::vector<double> toolProcessor;
    std::vector<double> comparedProcessor;
    double goal = 1.05; // the ratio must not be above it
};

struct stRatioSpread
{
    double median;
    double lowerQuartile;
    double upperQuartile;
    double lowest;
    double highest;
};

// The spread of the runs' ratios; the figure must hold at least one run.
stRatioSpread RatioSpread(const stFigure& figure);
bool GoalMet(const stFigure& figure);
// The ratio the tool's extra processor time alone makes: 1 + (tool's processor time - base's) / base's
// time, medians all. On a busy machine the measured ratio moves with whatever else runs; this one
// hardly does, so it tells overhead from noise. None for a figure without processor times.
std::optional<double> ProcessorOnlyRatio(const stFigure& figure);

// The median of the values (the mean of the two middle ones of an even count); values not empty.
double Median(std::vector<double> values);

// Prints the heading lines and one row per figure.
void PrintFigureTable(const std::vector<std::string>& heading, const std::vector<stFigure>& figures);
