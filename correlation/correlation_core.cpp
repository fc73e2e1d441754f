/*
 * Turns the entered pairs into a coefficient, its verdict and the least-squares line. Compute
 * refuses too few pairs first and a series without spread second, because CoefficientOf and the
 * slope divide by the spreads. All figures come from sums of deviations held in ShiftedPairs. The
 * coefficient stays in double for the chart, while the verdict judges the value rounded to single.
 */
#include "correlation/correlation_core.h"

#include "stats/stored.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Correlation {

namespace {

// The case of both series is tested first; otherwise equal X values would hide that the Y values
// are equal too.
std::optional<Refused> WhyNoCoefficient(const MdlStats::ShiftedPairs& shifted) {
    const bool xVaries = shifted.x().hasSpread();
    const bool yVaries = shifted.y().hasSpread();
    if (!xVaries && !yVaries)
        return Refused::AllXAndYEqual;
    if (!xVaries)
        return Refused::AllXEqual;
    if (!yVaries)
        return Refused::AllYEqual;
    return std::nullopt;
}

// With origin 100 and values 101 and 105 the deviations sum to 6, so the mean is 100 + 6 / 2 =
// 103. The count must not be 0.
double Mean(const MdlStats::ShiftedSums& sums) {
    return static_cast<double>(sums.origin()) +
           sums.sumOfDeviations() / static_cast<double>(sums.count());
}

} // namespace

// Only the size of r counts: -0.9 and 0.9 get the same verdict.
MdlStats::Verdict VerdictOf(std::int16_t degFree, float r) {
    const MdlStats::CriticalValues critical = MdlStats::RCritical(degFree);
    return MdlStats::Judge(std::fabs(r), critical.at05, critical.at01);
}

bool HasEnoughPairs(const MdlStats::PairValues& pairs) {
    return pairs.count() >= kFewestPairs;
}

double CoefficientOf(const MdlStats::ShiftedPairs& pairs) {
    // The spreads and the co-product about the means, from the shifted sums in double.
    const double ssX = pairs.x().sumOfSquaresAboutMean();
    const double ssY = pairs.y().sumOfSquaresAboutMean();
    const double coProduct = pairs.coProductAboutMeans();
    // The roots apart, so that no product of the spreads can leave the double range. The
    // clamp only takes back rounding in the last bits of the double quotient.
    return std::clamp(coProduct / (std::sqrt(ssX) * std::sqrt(ssY)), -1.0, 1.0);
}

MdlStats::Outcome<Result, Refused> Compute(const MdlStats::PairValues& pairs) {
    if (!HasEnoughPairs(pairs))
        return Refused::TooFewPairs;
    const MdlStats::ShiftedPairs& shifted = pairs.shifted();
    if (const std::optional<Refused> why = WhyNoCoefficient(shifted))
        return *why;

    const double r = CoefficientOf(shifted);
    const double ssX = shifted.x().sumOfSquaresAboutMean();
    const double coProduct = shifted.coProductAboutMeans();
    const double slope = coProduct / ssX;
    // The intercept makes the line pass through both means: slope 2 with means 3 and 10 gives 10 -
    // 2 * 3 = 4.
    const Line line{slope, Mean(shifted.y()) - slope * Mean(shifted.x())};
    const auto degFree = static_cast<std::int16_t>(pairs.count() - 2);
    const float stored = MdlStats::Stored(r);
    return Result{pairs.pairs(), degFree, stored, r, VerdictOf(degFree, stored), line};
}

Chart::ChartData ChartOf(const Result& result) {
    Chart::CorrelationChart chart{{}, result.line.slope, result.line.intercept, result.exactR};
    chart.pairs.reserve(result.pairs.size());
    for (const MdlStats::Pair& pair : result.pairs)
        chart.pairs.push_back({pair.x, pair.y});
    return chart;
}

} // namespace Correlation
