#include "two_sample/t_test_core.h"

#include "stats/shifted_sums.h"
#include "stats/stored.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TwoSample {

using MdlStats::SampleValues;
using MdlStats::Stored;

namespace {

// One sample in double, from the sums of its deviations from its first value: the mean is
// origin + offset, and ss its corrected sum of squares.
struct Moments {
    double n;
    double origin;
    double offset;
    double ss;
    bool spread;

    double mean() const { return origin + offset; }
};

Moments MomentsOf(const SampleValues& sample) {
    const MdlStats::ShiftedSums& sums = sample.shifted();
    const auto n = static_cast<double>(sums.count());
    // Rounding can leave a sample without spread a little below 0.
    const double ss = std::max(0.0, sums.sumOfSquaresAboutMean());
    return {n, static_cast<double>(sums.origin()), sums.sumOfDeviations() / n, ss,
            sums.hasSpread()};
}

// meanOne - meanTwo from the exact means: the first values, which carry the size of the values,
// cancel exactly, so close means of large values keep their difference.
double Difference(const Moments& one, const Moments& two) {
    return (one.origin - two.origin) + (one.offset - two.offset);
}

SampleSummary Summary(const SampleValues& sample, const Moments& m) {
    const double standardError = std::sqrt(m.ss / (m.n - 1.0)) / std::sqrt(m.n);
    const auto crit05 = static_cast<double>(MdlStats::TCritical(sample.count() - 1).at05);
    return {sample.values(), m.mean(), crit05 * standardError};
}

// t and its verdict, or the reason t has no value.
void JudgeT(double difference, double standardError, int degrees, bool anySpread,
            Figures& figures) {
    if (!anySpread) {
        figures.whyNoT = NoT::AllValuesEqual;
        return;
    }
    const double exact = standardError > 0.0 ? std::fabs(difference) / standardError
                                             : std::numeric_limits<double>::infinity();
    const float t = Stored(exact);
    if (!std::isfinite(t)) {
        figures.whyNoT = NoT::TooLittleSpread;
        return;
    }
    const MdlStats::CriticalValues critical = MdlStats::TCritical(degrees);
    figures.t = t;
    figures.exact.t = exact;
    figures.verdict = MdlStats::Judge(t, critical.at05, critical.at01);
}

} // namespace

SampleValues NewSample() {
    return SampleValues(2);
}

std::optional<Refused> SizeRefusal(const SampleValues& sample) {
    if (sample.count() < kLeastSampleSize)
        return Refused::TooFewValues;
    return std::nullopt;
}

MdlStats::Outcome<Result, Refused> Compare(const SampleValues& one, const SampleValues& two) {
    if (auto refusal = SizeRefusal(one))
        return *refusal;
    if (auto refusal = SizeRefusal(two))
        return *refusal;

    const Moments a = MomentsOf(one);
    const Moments b = MomentsOf(two);
    // Formed as int: two full samples pass the 16-bit range.
    const int degrees = one.count() + two.count() - 2;
    const double pooledVariance = (b.ss + a.ss) / static_cast<double>(degrees);
    const double standardError = std::sqrt(pooledVariance) * std::sqrt(1.0 / b.n + 1.0 / a.n);
    const double difference = Difference(a, b);

    Result r;
    Figures& f = r.figures;
    f.degreesOfFreedom = static_cast<float>(degrees); // exact: at most 65532
    f.exact = {a.mean(), b.mean(), difference, standardError, 0.0};
    f.meanOne = Stored(f.exact.meanOne);
    f.meanTwo = Stored(f.exact.meanTwo);
    f.difference = Stored(difference);
    f.standardError = Stored(standardError);
    JudgeT(difference, standardError, degrees, a.spread || b.spread, f);

    r.one = Summary(one, a);
    r.two = Summary(two, b);
    return r;
}

namespace {

// A sample as the chart draws it: its values, mean and 95 % interval. The t-test chart shows
// no standard deviation, so none is handed over.
Chart::SampleFigures Drawn(const SampleSummary& sample) {
    return {std::vector<double>(sample.values.begin(), sample.values.end()),
            sample.mean,
            std::numeric_limits<double>::quiet_NaN(),
            {sample.mean - sample.halfWidth95, sample.mean + sample.halfWidth95}};
}

} // namespace

Chart::ChartData ChartOf(const Result& result) {
    const Figures& f = result.figures;
    return Chart::TTestChart{Drawn(result.one), Drawn(result.two),
                             f.t ? f.exact.t : std::numeric_limits<double>::quiet_NaN()};
}

} // namespace TwoSample
