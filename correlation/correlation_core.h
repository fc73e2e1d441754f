#pragma once

// The correlation of paired measurements, without windows: from the pairs as stored to every
// figure the results window shows, already as text, and its verdict; or the plain message of
// why no coefficient can be formed.

#include "chart/chart_data.h"
#include "stats/mdl_stats.h"
#include "stats/outcome.h"
#include "stats/pair_values.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Correlation {

// Fewer pairs than this are not enough for a coefficient.
inline constexpr std::int16_t kFewestPairs = 4;

inline constexpr char kAllXEqual[] =
    "The correlation cannot be calculated: all X values are equal.";
inline constexpr char kAllYEqual[] =
    "The correlation cannot be calculated: all Y values are equal.";
inline constexpr char kAllXAndYEqual[] =
    "The correlation cannot be calculated: all X values are equal and all Y values are equal.";

// What the results window shows for a number of degrees of freedom and a coefficient.
struct Figures {
    std::string degFree;
    std::string coefficient;
    MdlStats::Verdict verdict;
    std::string verdictText;
};

// The least-squares line y = intercept + slope * x through the pairs, in double.
struct Line {
    double slope;
    double intercept;
};

struct Result {
    std::vector<MdlStats::Pair> pairs; // as stored, in the order entered
    std::int16_t degFree;              // pairs - 2
    float r; // the exact coefficient of the stored pairs, rounded to single once
    Figures figures;
    Line line;
};

// The texts and the verdict for degFree and r as handed to the results window: r is judged by
// its size as stored, not as shown, against the r table row for degFree.
Figures FiguresOf(std::int16_t degFree, float r);

bool HasEnoughPairs(const MdlStats::PairValues& pairs);

// The exact coefficient of the pairs in double; needs pairs whose X and Y values both vary.
double CoefficientOf(const MdlStats::ShiftedPairs& pairs);

// The coefficient of the pairs, or why there is none: too few pairs (the insufficient-data
// message) or a series whose values are all equal.
MdlStats::Outcome<Result> Compute(const MdlStats::PairValues& pairs);

// The chart of the pairs: a scatter plot with the least-squares line and the coefficient.
Chart::ChartData ChartOf(const Result& result);

} // namespace Correlation
