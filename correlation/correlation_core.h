#pragma once

// The correlation of paired measurements, without windows: from the pairs as stored to every
// figure the results window shows and its verdict; or the kind of reason why no coefficient can
// be formed.

#include "chart/chart_data.h"
#include "stats/mdl_stats.h"
#include "stats/outcome.h"
#include "stats/pair_values.h"

#include <cstdint>
#include <vector>

namespace Correlation {

// Fewer pairs than this are not enough for a coefficient.
inline constexpr std::int16_t kFewestPairs = 4;

// Why no coefficient is formed: too few pairs, or a series whose values are all equal.
enum class Refused { TooFewPairs, AllXEqual, AllYEqual, AllXAndYEqual };

// The least-squares line y = intercept + slope * x through the pairs, in double.
struct Line {
    double slope;
    double intercept;
};

struct Result {
    std::vector<MdlStats::Pair> pairs; // as stored, in the order entered
    std::int16_t degFree;              // pairs - 2
    float r;       // the exact coefficient of the stored pairs, rounded to single once
    double exactR; // the exact coefficient, which its text is written from
    MdlStats::Verdict verdict;
    Line line;
};

// The verdict on r as stored, not as shown: its size against the critical values of r for
// degFree degrees of freedom.
MdlStats::Verdict VerdictOf(std::int16_t degFree, float r);

bool HasEnoughPairs(const MdlStats::PairValues& pairs);

// The exact coefficient of the pairs in double; needs pairs whose X and Y values both vary.
double CoefficientOf(const MdlStats::ShiftedPairs& pairs);

// The coefficient of the pairs, or why there is none: too few pairs or a series whose values are
// all equal.
MdlStats::Outcome<Result, Refused> Compute(const MdlStats::PairValues& pairs);

// The chart of the pairs: a scatter plot with the least-squares line and the coefficient.
Chart::ChartData ChartOf(const Result& result);

} // namespace Correlation
