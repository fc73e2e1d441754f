#pragma once

#include "stats/translatable.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// What each chart shows, in plain numbers and without Qt: an analysis hands over the values
// and figures its core holds, and the chart draws only what it was given.
namespace Chart {

struct Interval {
    double low = 0;
    double high = 0;
};

// One sample's values with the figures its results window shows.
struct SampleFigures {
    std::vector<double> values;
    double mean = 0;
    double sd = 0;
    Interval interval95;
};

// A histogram (a dot plot for a few values) under the Normal curve of the sample's mean and
// standard deviation, with the mean and its 95 % interval marked.
struct OneSampleChart {
    SampleFigures sample;
};

// The two samples side by side, each with its mean and 95 % interval.
struct TTestChart {
    SampleFigures first;
    SampleFigures second;
    double t = 0;
};

struct Pair {
    double x = 0;
    double y = 0;
};

// The pairs as a scatter plot with the least-squares line y = intercept + slope * x.
struct CorrelationChart {
    std::vector<Pair> pairs;
    double slope = 0;
    double intercept = 0;
    double r = 0;
};

struct PhenotypeCount {
    std::string label;
    double observed = 0;
    double expected = 0;
};

// Observed against expected counts for each phenotype.
struct GeneticRatiosChart {
    std::vector<PhenotypeCount> phenotypes;
    double chiSquared = 0;
};

// One cell of a contingency table, rows and columns counted from 1.
struct TableCell {
    int row = 1;
    int column = 1;
    double observed = 0;
    double expected = 0;
    bool lowExpected = false; // the expected count is one the warning counts as too small
};

// Observed against expected counts for each cell, row by row.
struct ContingencyChart {
    std::vector<TableCell> cells;
    double chiSquared = 0;
};

// In the order in which the main window lists the analyses.
using ChartData = std::variant<OneSampleChart, TTestChart, CorrelationChart, ContingencyChart,
                               GeneticRatiosChart>;

// The chart's title: the analysis, as the main window names it, and its main figure as its
// results window shows it. The sentence is in English with %1 for the figure; the chart window
// shows it translated in the context "Chart", and kUndefinedFigure in place of a figure that
// cannot be shown.
struct ChartTitleText {
    const char* sentence;
    std::optional<std::string> figure;
};
inline constexpr char kUndefinedFigure[] = QT_TRANSLATE_NOOP("Chart", "undefined");
ChartTitleText ChartTitleOf(const ChartData& data);
// The title in English: "Mean and standard deviation: mean = 254.87".
std::string ChartTitle(const ChartData& data);

} // namespace Chart
