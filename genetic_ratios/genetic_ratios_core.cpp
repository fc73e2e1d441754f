/*
 * Computes the chi-squared fit of observed counts to a predicted ratio, and the chart data drawn
 * from it. TestFit first totals both rows and refuses totals it cannot use, then goes through the
 * phenotypes in order, adding each term to chi-squared and stopping at the first fault. Products
 * and sums are formed in double and go through Stored into float at each step, so the order of the
 * operations can affect the last digits.
 */
#include "genetic_ratios/genetic_ratios_core.h"

#include "stats/mdl_stats.h"
#include "stats/stored.h"

#include <cassert>
#include <cmath>
#include <optional>
#include <string>

namespace GeneticRatios {

namespace {

using MdlStats::Stored;

struct Totals {
    float predicted = 0;
    float observed = 0;
};

// Phenotype by phenotype, each new total stored.
Totals TotalsOf(const RatioCounts& counts) {
    Totals total;
    // Only the first counts.phenotypes elements are read; what the later ones hold has no effect.
    for (std::size_t i = 0; i < static_cast<std::size_t>(counts.phenotypes); ++i) {
        total.predicted = Stored(static_cast<double>(counts.predicted[i]) + total.predicted);
        total.observed = Stored(static_cast<double>(counts.observed[i]) + total.observed);
    }
    return total;
}

// Both totals divide or are shared out: each must be a finite number other than 0.
std::optional<Refusal> UnusableTotal(const Totals& total) {
    using Kind = Refusal::Kind;
    // The predicted total is tested first, so it is the one named when both are too large.
    if (!std::isfinite(total.predicted))
        return Refusal{Kind::PredictedTotalTooLarge};
    if (!std::isfinite(total.observed))
        return Refusal{Kind::ObservedTotalTooLarge};
    // A total of 0 need not mean empty terms: 1 and -1 cancel.
    if (total.predicted == 0)
        return Refusal{Kind::PredictedTotalZero};
    if (total.observed == 0)
        return Refusal{Kind::ObservedTotalZero};
    return std::nullopt;
}

// The observed total shared out in proportion to the predicted term: the product first, then
// the division.
float ExpectedCount(float predicted, const Totals& total) {
    // For 9:3:3:1 and 160 observed, the first term expects 9 * 160 / 16 = 90.
    return Stored(static_cast<double>(predicted) * total.observed / total.predicted);
}

} // namespace

MdlStats::Verdict VerdictOf(std::int16_t degFree, float chi) {
    return MdlStats::Judge(chi, MdlStats::ChiCrit05(degFree), MdlStats::ChiCrit01(degFree));
}

MdlStats::Outcome<Fit, Refusal> TestFit(const RatioCounts& counts) {
    using Kind = Refusal::Kind;
    const int n = counts.phenotypes;
    // Callers must keep to this range, as the assert vanishes when NDEBUG is defined.
    assert(n >= 2 && n <= kMaxPhenotypes);
    const Totals total = TotalsOf(counts);
    if (const std::optional<Refusal> refusal = UnusableTotal(total))
        return *refusal;

    Fit fit;
    fit.phenotypeCount = counts.phenotypes;
    // The expected counts are made to share the observed total, which takes one degree of freedom.
    fit.degFree = static_cast<std::int16_t>(n - 1);
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const float predicted = counts.predicted[at];
        const float observed = counts.observed[at];
        // Tested before the expected count, so that a term of 0 is told apart from a tiny one
        // whose share rounds to 0. The refusal carries the phenotype's number, counted from 1.
        if (predicted == 0)
            return Refusal{Kind::PredictedZero, i};
        const float expected = ExpectedCount(predicted, total);
        if (!std::isfinite(expected))
            return Refusal{Kind::ExpectedTooLarge, i};
        if (expected == 0)
            return Refusal{Kind::ExpectedTooSmall, i};
        // A count below 0 would give its term, and maybe chi-squared, a negative value.
        if (expected < 0)
            return Refusal{Kind::ExpectedBelowZero, i};
        const float term = n == 2 ? MdlStats::ChiTermYates(observed, expected)
                                  : MdlStats::ChiTerm(observed, expected);
        fit.chi = Stored(static_cast<double>(term) + fit.chi);
        // Tested after every addition; the refusal names no phenotype, since the sum is at fault.
        if (!std::isfinite(fit.chi))
            return Refusal{Kind::ChiTooLarge};
        fit.phenotypes[at] = {observed, expected, predicted};
    }
    // Judged only once chi-squared is complete.
    fit.verdict = VerdictOf(fit.degFree, fit.chi);
    return fit;
}

Chart::ChartData ChartOf(const Fit& fit) {
    Chart::GeneticRatiosChart chart{{}, fit.chi};
    for (std::size_t i = 0; i < static_cast<std::size_t>(fit.phenotypeCount); ++i) {
        const Phenotype& phenotype = fit.phenotypes.at(i);
        // Labels count from 1 while the array counts from 0.
        chart.phenotypes.push_back(
            {"Phenotype " + std::to_string(i + 1), phenotype.observed, phenotype.expected});
    }
    return chart;
}

} // namespace GeneticRatios
