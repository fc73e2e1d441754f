#pragma once

// The t test of two samples' means with their variances pooled, without any window: the values
// of each sample as stored go in, every figure of the results window comes out as its text, or a
// refusal with the message the window shows.
//
// Every figure shown or judged is the exact statistic of the stored values rounded to single
// once: means and corrected sums of squares come from the sums about each sample's first value
// in double, and every later step is carried in double until the figure is stored.

#include "chart/chart_data.h"
#include "stats/mdl_stats.h"
#include "stats/outcome.h"
#include "stats/sample_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TwoSample {

// Each sample needs more than three values.
inline constexpr std::int16_t kLeastSampleSize = 4;
inline constexpr char kTooFewValues[] = "Insufficient data. More than 3 values required.";

inline constexpr char kNotSignificant[] = "There is no significant difference between sample means";
inline constexpr char kSignificantAtP05[] = "The sample means differ significantly at p.05";
inline constexpr char kSignificantAtP01[] = "The sample means differ significantly at p.01";

// What stands in the box of t, and in place of the verdict, when t has no value.
inline constexpr char kUndefined[] = "undefined";
inline constexpr char kAllValuesEqual[] =
    "t is not defined: all values within each sample are equal";
inline constexpr char kTooLittleSpread[] = "t cannot be computed: the spread is too small";

// A new sample, holding the sum and the sum of squares beside its values.
MdlStats::SampleValues NewSample();

// The refusal a sample with fewer than kLeastSampleSize values gets; std::nullopt otherwise.
std::optional<MdlStats::Refusal> SizeRefusal(const MdlStats::SampleValues& sample);

// One sample as a chart draws it: its values, its mean and the half-width of the 95 % interval
// of that mean (the .05 value of MdlStats::TCritical at the sample's own degrees of freedom,
// times its standard error).
struct SampleSummary {
    std::vector<float> values;
    float mean = 0;
    float halfWidth95 = 0;
};

// The figures as stored, each the exact value rounded to single once. t and the verdict are
// absent when t has no value.
struct Figures {
    float degreesOfFreedom = 0;
    float meanOne = 0;
    float meanTwo = 0;
    float difference = 0; // meanOne - meanTwo
    float standardError = 0;
    std::optional<float> t;
    std::optional<MdlStats::Verdict> verdict;
};

// The texts of the results window's boxes, from the degrees of freedom to t, and of its verdict
// line; where t has no value, "undefined" and the reason.
struct Texts {
    std::string degreesOfFreedom;
    std::string meanOne;
    std::string meanTwo;
    std::string difference;
    std::string standardError;
    std::string t;
    std::string verdict;
};

struct Result {
    Figures figures;
    Texts texts;
    SampleSummary one;
    SampleSummary two;
};

// The test of sample one against sample two; refused when either has too few values.
MdlStats::Outcome<Result> Compare(const MdlStats::SampleValues& one,
                                  const MdlStats::SampleValues& two);

// The chart of the two samples compared: each with its mean and 95 % interval, and t.
Chart::ChartData ChartOf(const Result& result);

} // namespace TwoSample
