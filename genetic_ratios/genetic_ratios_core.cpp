#include "genetic_ratios/genetic_ratios_core.h"

#include "stats/mdl_stats.h"
#include "stats/number_rules.h"
#include "stats/stored.h"

#include <cassert>
#include <cmath>

namespace GeneticRatios {

namespace {

using MdlStats::Refusal;
using MdlStats::Stored;

std::string Numbered(const char* before, int i, const char* after) {
    return before + NumberRules::NumberText(static_cast<std::int16_t>(i)) + after;
}

const char* VerdictText(float chi, std::int16_t df) {
    switch (MdlStats::Judge(chi, MdlStats::ChiCrit05(df), MdlStats::ChiCrit01(df))) {
    case MdlStats::Verdict::NotSignificant:
        return "Observed numbers do not differ significantly from prediction";
    case MdlStats::Verdict::AtP05:
        return "Observed numbers differ significantly from zero at p.05";
    case MdlStats::Verdict::AtP01:
        return "Observed numbers differ significantly from zero at p.01";
    }
    return "";
}

struct Totals {
    float predicted = 0;
    float observed = 0;
};

// Phenotype by phenotype, each new total stored.
Totals TotalsOf(const RatioCounts& counts) {
    Totals total;
    for (std::size_t i = 0; i < static_cast<std::size_t>(counts.phenotypes); ++i) {
        total.predicted = Stored(static_cast<double>(counts.predicted[i]) + total.predicted);
        total.observed = Stored(static_cast<double>(counts.observed[i]) + total.observed);
    }
    return total;
}

// Both totals divide or are shared out: each must be a finite number other than 0.
const char* UnusableTotal(const Totals& total) {
    if (!std::isfinite(total.predicted))
        return "The predicted ratios add up to a number too large to be used.";
    if (!std::isfinite(total.observed))
        return "The observed counts add up to a number too large to be used.";
    if (total.predicted == 0)
        return "The predicted ratios must not add up to 0.";
    if (total.observed == 0)
        return "The observed counts must not add up to 0.";
    return nullptr;
}

// The observed total shared out in proportion to the predicted term: the product first, then
// the division.
float ExpectedCount(float predicted, const Totals& total) {
    return Stored(static_cast<double>(predicted) * total.observed / total.predicted);
}

} // namespace

ResultTexts ResultTextsFor(std::int16_t phenotypes, float chi) {
    const auto df = static_cast<std::int16_t>(phenotypes - 1);
    return {NumberRules::NumberText(df), NumberRules::RoundedText(chi), VerdictText(chi, df)};
}

MdlStats::Outcome<Fit> TestFit(const RatioCounts& counts) {
    const int n = counts.phenotypes;
    assert(n >= 2 && n <= kMaxPhenotypes);
    const Totals total = TotalsOf(counts);
    if (const char* refusal = UnusableTotal(total))
        return Refusal{refusal};

    Fit fit;
    fit.phenotypeCount = counts.phenotypes;
    fit.degFree = static_cast<std::int16_t>(n - 1);
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const float predicted = counts.predicted[at];
        const float observed = counts.observed[at];
        if (predicted == 0)
            return Refusal{
                Numbered("Predicted box ", i, " must not be 0: its expected count would be 0.")};
        const float expected = ExpectedCount(predicted, total);
        if (!std::isfinite(expected))
            return Refusal{
                Numbered("The expected count of phenotype ", i, " is too large to be used.")};
        if (expected == 0)
            return Refusal{
                Numbered("The expected count of phenotype ", i, " is too small to be used.")};
        // A count below 0 would give its term, and maybe chi-squared, a negative value.
        if (expected < 0)
            return Refusal{Numbered("The expected count of phenotype ", i,
                                    " is below 0: no chi-squared can be calculated.")};
        const float term = n == 2 ? MdlStats::ChiTermYates(observed, expected)
                                  : MdlStats::ChiTerm(observed, expected);
        fit.chi = Stored(static_cast<double>(term) + fit.chi);
        if (!std::isfinite(fit.chi))
            return Refusal{"Chi-squared is too large to be computed from these numbers."};
        fit.phenotypes[at] = {observed, expected, predicted};
    }
    fit.shown = ResultTextsFor(counts.phenotypes, fit.chi);
    return fit;
}

Chart::ChartData ChartOf(const Fit& fit) {
    Chart::GeneticRatiosChart chart{{}, fit.chi};
    for (std::size_t i = 0; i < static_cast<std::size_t>(fit.phenotypeCount); ++i) {
        const Phenotype& phenotype = fit.phenotypes.at(i);
        chart.phenotypes.push_back(
            {"Phenotype " + std::to_string(i + 1), phenotype.observed, phenotype.expected});
    }
    return chart;
}

} // namespace GeneticRatios
