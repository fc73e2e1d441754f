#include "two_sample/t_test_core.h"

#include "stats/number_rules.h"
#include "stats/shifted_sums.h"
#include "stats/stored.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TwoSample {

using MdlStats::Refusal;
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

const char* VerdictText(MdlStats::Verdict verdict) {
    switch (verdict) {
    case MdlStats::Verdict::NotSignificant:
        return kNotSignificant;
    case MdlStats::Verdict::AtP05:
        return kSignificantAtP05;
    case MdlStats::Verdict::AtP01:
        return kSignificantAtP01;
    }
    return kNotSignificant;
}

SampleSummary Summary(const SampleValues& sample, const Moments& m) {
    const double standardError = std::sqrt(m.ss / (m.n - 1.0)) / std::sqrt(m.n);
    const auto crit05 = static_cast<double>(MdlStats::TCritical(sample.count() - 1).at05);
    return {sample.values(), Stored(m.mean()), Stored(crit05 * standardError)};
}

// t and its verdict, or the reason t has no value.
void JudgeT(double difference, double standardError, int degrees, bool anySpread, Figures& figures,
            Texts& texts) {
    texts.t = kUndefined;
    if (!anySpread) {
        texts.verdict = kAllValuesEqual;
        return;
    }
    // A spread too small for its difference leaves t beyond the single-precision range.
    const float t = standardError > 0.0 ? Stored(std::fabs(difference) / standardError)
                                        : std::numeric_limits<float>::infinity();
    if (!std::isfinite(t)) {
        texts.verdict = kTooLittleSpread;
        return;
    }
    const MdlStats::CriticalValues critical = MdlStats::TCritical(degrees);
    const MdlStats::Verdict verdict = MdlStats::Judge(t, critical.at05, critical.at01);
    figures.t = t;
    figures.verdict = verdict;
    texts.t = NumberRules::RoundedText(t);
    texts.verdict = VerdictText(verdict);
}

} // namespace

SampleValues NewSample() {
    return SampleValues(2);
}

std::optional<Refusal> SizeRefusal(const SampleValues& sample) {
    if (sample.count() < kLeastSampleSize)
        return Refusal{kTooFewValues};
    return std::nullopt;
}

MdlStats::Outcome<Result> Compare(const SampleValues& one, const SampleValues& two) {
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
    f.meanOne = Stored(a.mean());
    f.meanTwo = Stored(b.mean());
    f.difference = Stored(difference);
    f.standardError = Stored(standardError);

    Texts& texts = r.texts;
    texts.degreesOfFreedom = NumberRules::NumberText(f.degreesOfFreedom);
    texts.meanOne = NumberRules::RoundedText(f.meanOne);
    texts.meanTwo = NumberRules::RoundedText(f.meanTwo);
    texts.difference = NumberRules::RoundedText(f.difference);
    texts.standardError = NumberRules::RoundedText(f.standardError);
    JudgeT(difference, standardError, degrees, a.spread || b.spread, f, texts);

    r.one = Summary(one, a);
    r.two = Summary(two, b);
    return r;
}

namespace {

// A sample as the chart draws it: its values, mean and 95 % interval. The t-test chart shows
// no standard deviation, so none is handed over.
Chart::SampleFigures Drawn(const SampleSummary& sample) {
    const double mean = sample.mean;
    const double half = sample.halfWidth95;
    return {std::vector<double>(sample.values.begin(), sample.values.end()),
            mean,
            std::numeric_limits<double>::quiet_NaN(),
            {mean - half, mean + half}};
}

} // namespace

Chart::ChartData ChartOf(const Result& result) {
    const std::optional<float> t = result.figures.t;
    return Chart::TTestChart{Drawn(result.one), Drawn(result.two),
                             t ? static_cast<double>(*t)
                               : std::numeric_limits<double>::quiet_NaN()};
}

} // namespace TwoSample
