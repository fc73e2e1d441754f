#include "one_sample/one_sample_core.h"

#include "stats/mdl_stats.h"
#include "stats/shifted_sums.h"
#include "stats/stored.h"

#include <cmath>

namespace OneSample {

namespace {

using MdlStats::Stored;

// Limits of the standard Normal deviate, held in single as the verdict compares them.
constexpr float kNormal05 = 1.96f;
constexpr float kNormal01 = 2.576f;

// The coefficient as stored and its test: |coefficient / standardError| is the judged figure.
ShapeLine Judged(double coefficient, double standardError) {
    return {Stored(coefficient), coefficient,
            MdlStats::Judge(Stored(std::fabs(coefficient / standardError)), kNormal05, kNormal01)};
}

// Standard errors of the skewness G1 and of the excess kurtosis G2 of a Normal sample of n.
double SkewnessStandardError(double n) {
    return std::sqrt(6.0 * n * (n - 1.0) / ((n - 2.0) * (n + 1.0) * (n + 3.0)));
}
double KurtosisStandardError(double n) {
    return std::sqrt(24.0 * n * (n - 1.0) * (n - 1.0) /
                     ((n - 3.0) * (n - 2.0) * (n + 3.0) * (n + 5.0)));
}

void DescribeShape(const MdlStats::ShiftedSums& sums, Result& result) {
    const Shape shape = ShapeOf(sums);
    result.skewness = Judged(shape.skewness, shape.skewnessError);
    result.kurtosis = Judged(shape.kurtosis, shape.kurtosisError);
}

} // namespace

Shape ShapeOf(const MdlStats::ShiftedSums& sums) {
    // G1 and G2 from the central sums about the mean.
    const double n = sums.count();
    const double ss = sums.sumOfSquaresAboutMean();
    const double variance = ss / (n - 1.0);
    const double q3 = n * sums.thirdCentralSum() / ((n - 1.0) * (n - 2.0));
    const double k = n * ((n + 1.0) * sums.fourthCentralSum() - 3.0 * (n - 1.0) * ss * ss / n);
    const double q4 = k / ((n - 1.0) * (n - 2.0) * (n - 3.0));
    const double sd = std::sqrt(variance);
    return {q3 / (variance * sd), SkewnessStandardError(n), q4 / (variance * variance),
            KurtosisStandardError(n)};
}

MdlStats::Outcome<Result, Refused> Describe(const MdlStats::SampleValues& sample) {
    const MdlStats::ShiftedSums& sums = sample.shifted();
    const std::int16_t count = sums.count();
    if (count < kFewestValues)
        return Refused::TooFewValues;

    const double n = count;
    const double mean = static_cast<double>(sums.origin()) + sums.sumOfDeviations() / n;
    const double variance = sums.sumOfSquaresAboutMean() / (n - 1.0);
    const double sd = std::sqrt(variance);
    const double se = sd / std::sqrt(n);
    const auto df = static_cast<std::int16_t>(count - 1);
    const MdlStats::CriticalValues t = MdlStats::TCritical(df);

    Result result{};
    result.values = sample.values();
    result.degreesOfFreedom = df;
    result.mean = Stored(mean);
    result.standardDeviation = Stored(sd);
    result.standardError = Stored(se);
    result.exact = {mean, sd, se, static_cast<double>(t.at05) * se,
                    static_cast<double>(t.at01) * se};
    result.halfWidth95 = Stored(result.exact.halfWidth95);
    result.halfWidth99 = Stored(result.exact.halfWidth99);
    // Without spread the shape lines keep no coefficient: it is 0 divided by 0.
    if (sums.hasSpread())
        DescribeShape(sums, result);
    return result;
}

Chart::ChartData ChartOf(const Result& result) {
    const double mean = result.exact.mean;
    const double half = result.exact.halfWidth95;
    return Chart::OneSampleChart{{std::vector<double>(result.values.begin(), result.values.end()),
                                  mean,
                                  result.exact.standardDeviation,
                                  {mean - half, mean + half}}};
}

} // namespace OneSample
