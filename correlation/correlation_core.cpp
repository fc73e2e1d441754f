#include "correlation/correlation_core.h"

#include "stats/entry_messages.h"
#include "stats/number_rules.h"
#include "stats/stored.h"

#include <algorithm>
#include <cmath>

namespace Correlation {

namespace {

std::string VerdictText(MdlStats::Verdict verdict) {
    switch (verdict) {
    case MdlStats::Verdict::NotSignificant:
        return "Correlation does not differ significantly from zero";
    case MdlStats::Verdict::AtP05:
        return "Correlation differs signifcantly from zero at p.05";
    case MdlStats::Verdict::AtP01:
        return "Correlation differs significantly from zero at p.01";
    }
    return {};
}

const char* WhyNoCoefficient(const MdlStats::ShiftedPairs& shifted) {
    const bool xVaries = shifted.x().hasSpread();
    const bool yVaries = shifted.y().hasSpread();
    if (!xVaries && !yVaries)
        return kAllXAndYEqual;
    if (!xVaries)
        return kAllXEqual;
    if (!yVaries)
        return kAllYEqual;
    return nullptr;
}

double Mean(const MdlStats::ShiftedSums& sums) {
    return static_cast<double>(sums.origin()) +
           sums.sumOfDeviations() / static_cast<double>(sums.count());
}

} // namespace

Figures FiguresOf(std::int16_t degFree, float r) {
    const MdlStats::CriticalValues critical = MdlStats::RCritical(degFree);
    const MdlStats::Verdict verdict = MdlStats::Judge(std::fabs(r), critical.at05, critical.at01);
    return {NumberRules::RoundedText(static_cast<float>(degFree)), NumberRules::RoundedText(r),
            verdict, VerdictText(verdict)};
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

MdlStats::Outcome<Result> Compute(const MdlStats::PairValues& pairs) {
    if (!HasEnoughPairs(pairs))
        return MdlStats::Refusal{EntryMessages::kInsufficient};
    const MdlStats::ShiftedPairs& shifted = pairs.shifted();
    if (const char* why = WhyNoCoefficient(shifted))
        return MdlStats::Refusal{why};

    const double r = CoefficientOf(shifted);
    const double ssX = shifted.x().sumOfSquaresAboutMean();
    const double coProduct = shifted.coProductAboutMeans();
    const double slope = coProduct / ssX;
    const Line line{slope, Mean(shifted.y()) - slope * Mean(shifted.x())};
    const auto degFree = static_cast<std::int16_t>(pairs.count() - 2);
    const float stored = MdlStats::Stored(r);
    return Result{pairs.pairs(), degFree, stored, FiguresOf(degFree, stored), line};
}

Chart::ChartData ChartOf(const Result& result) {
    Chart::CorrelationChart chart{{}, result.line.slope, result.line.intercept, result.r};
    chart.pairs.reserve(result.pairs.size());
    for (const MdlStats::Pair& pair : result.pairs)
        chart.pairs.push_back({pair.x, pair.y});
    return chart;
}

} // namespace Correlation
