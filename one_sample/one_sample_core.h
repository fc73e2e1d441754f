#pragma once

// The description of one measured character in one sample, without any window: the entry window
// collects the values in a MdlStats::SampleValues, and Describe turns them into every figure
// and verdict the results window shows.
//
// Every figure is the exact statistic of the values as stored (each typed value rounded to
// single), rounded to single once where it is stored: the mean, the spread and the shape are
// formed in double from the sums about the first value, never from the single-precision running
// sums, so values that are large for their spread keep their digits.

#include "chart/chart_data.h"
#include "stats/mdl_stats.h"
#include "stats/outcome.h"
#include "stats/sample_values.h"
#include "stats/shifted_sums.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace OneSample {

// A skewness or kurtosis line: the coefficient and its test against the Normal curve.
struct ShapeLine {
    std::optional<float> coefficient; // as stored; none when the values are all equal
    double exact = 0;                 // the coefficient its text is written from
    MdlStats::Verdict verdict = MdlStats::Verdict::NotSignificant;
};

struct Result {
    // The values described, as stored, in the order they were entered.
    std::vector<float> values;
    // The figures as stored, each the exact one rounded to single once: what the verdicts
    // judge and what the public variables hold.
    std::int16_t degreesOfFreedom;
    float mean;
    float standardDeviation;
    float standardError;
    float halfWidth95; // the 95 % confidence interval is mean +/- halfWidth95
    float halfWidth99;
    ShapeLine skewness;
    ShapeLine kurtosis;

    // The same figures exactly, as the texts are written from them.
    struct Exact {
        double mean;
        double standardDeviation;
        double standardError;
        double halfWidth95;
        double halfWidth99;
    } exact;
};

// Why a sample is not described.
enum class Refused { TooFewValues };

// The fewest values a sample is described from.
inline constexpr std::int16_t kFewestValues = 4;

// The skewness G1 and the excess kurtosis G2 of the values, with their standard errors in a
// Normal sample of as many: each shape line judges |coefficient / standard error|. Needs at
// least kFewestValues values, not all equal.
struct Shape {
    double skewness;
    double skewnessError;
    double kurtosis;
    double kurtosisError;
};
Shape ShapeOf(const MdlStats::ShiftedSums& sums);

// The description of the sample, or, for fewer than kFewestValues values, its refusal.
MdlStats::Outcome<Result, Refused> Describe(const MdlStats::SampleValues& sample);

// The chart of the sample described: its values under the Normal curve of its mean and
// standard deviation, with the mean and its 95 % interval.
Chart::ChartData ChartOf(const Result& result);

} // namespace OneSample
