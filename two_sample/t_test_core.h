#pragma once

// The t test of two samples' means with their variances pooled, without any window: the values
// of each sample as stored go in, every figure and the verdict of the results window come out,
// or the kind of refusal the window shows a message for.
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
#include <vector>

namespace TwoSample {

// Each sample needs more than three values.
inline constexpr std::int16_t kLeastSampleSize = 4;

// Why two samples are not compared.
enum class Refused { TooFewValues };

// Why t has no value: every value of each sample equals the others of its sample, or the spread
// is too small for the difference, which leaves t beyond the single-precision range.
enum class NoT { AllValuesEqual, TooLittleSpread };

// A new sample, holding the sum and the sum of squares beside its values.
MdlStats::SampleValues NewSample();

// The refusal a sample with fewer than kLeastSampleSize values gets; std::nullopt otherwise.
std::optional<Refused> SizeRefusal(const MdlStats::SampleValues& sample);

// One sample as a chart draws it: its values, its mean and the half-width of the 95 % interval
// of that mean (the .05 value of MdlStats::TCritical at the sample's own degrees of freedom,
// times its standard error), exact: a chart draws them, and nothing judges or stores them, so
// they keep the double precision that holds them even for values near the single range.
struct SampleSummary {
    std::vector<float> values;
    double mean = 0;
    double halfWidth95 = 0;
};

// The figures as stored, each the exact value rounded to single once: what the verdict judges.
// t and the verdict are absent when t has no value, and whyNoT then says why.
struct Figures {
    float degreesOfFreedom = 0;
    float meanOne = 0;
    float meanTwo = 0;
    float difference = 0; // meanOne - meanTwo
    float standardError = 0;
    std::optional<float> t;
    std::optional<MdlStats::Verdict> verdict;
    std::optional<NoT> whyNoT;

    // The same figures exactly, as the texts are written from them.
    struct Exact {
        double meanOne = 0;
        double meanTwo = 0;
        double difference = 0;
        double standardError = 0;
        double t = 0;
    } exact;
};

struct Result {
    Figures figures;
    SampleSummary one;
    SampleSummary two;
};

// The test of sample one against sample two; refused when either has too few values.
MdlStats::Outcome<Result, Refused> Compare(const MdlStats::SampleValues& one,
                                           const MdlStats::SampleValues& two);

// The chart of the two samples compared: each with its mean and 95 % interval, and t.
Chart::ChartData ChartOf(const Result& result);

} // namespace TwoSample
