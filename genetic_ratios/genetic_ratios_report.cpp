/*
 * Turns a finished fit into a report table. One pass over the phenotypes gathers the total,
 * chi-squared without correction and the smallest expected count in double precision, while the
 * stored chi-squared is taken over unchanged. The rows are then appended, the exact test as a
 * callable to be run later, and a sentence completes the table.
 */
#include "genetic_ratios/genetic_ratios_report.h"

#include "genetic_ratios/exact_goodness_of_fit.h"
#include "stats/exact_figures.h"
#include "stats/probabilities.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace GeneticRatios {

using Report::Method;
using Report::Statistic;

Report::Table ReportOf(const Fit& fit) {
    const double df = fit.degFree;
    double n = 0;
    double uncorrected = 0;
    // Starts at infinity so that the first finite expected count replaces it.
    double smallest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < fit.phenotypeCount; ++i) {
        const Phenotype& phenotype = fit.phenotypes[static_cast<std::size_t>(i)];
        const double observed = phenotype.observed;
        const double expected = phenotype.expected;
        n += observed;
        // Divides by the expected count, so the fit must hold none that is 0. Observed 70 and 30
        // against expected 75 and 25 give 25/75 + 25/25 = 1.33.
        uncorrected += (observed - expected) * (observed - expected) / expected;
        smallest = std::min(smallest, expected);
    }
    const bool yates = fit.phenotypeCount == 2;
    const double chi = fit.chi;
    const auto p = Probabilities::ChiSquaredUpperP(chi, df);

    Report::Table table{Report::Analysis::GeneticRatios, {}, {}};
    table.rows.push_back(Report::Count(Statistic::N, n));
    table.rows.push_back(Report::Known(
        Statistic::ChiSquared,
        {.value = chi, .p = p, .method = yates ? Method::ChiSquaredYates : Method::ChiSquared}));
    if (yates)
        table.rows.push_back(Report::Known(Statistic::ChiSquaredWithoutYates,
                                           {.value = uncorrected,
                                            .p = Probabilities::ChiSquaredUpperP(uncorrected, df),
                                            .method = Method::ChiSquared}));
    table.rows.push_back(Report::Count(Statistic::DegreesOfFreedom, df));
    table.rows.push_back(Report::Known(Statistic::SmallestExpectedCount, {.value = smallest}));
    std::vector<double> predicted;
    std::vector<double> observed;
    for (int i = 0; i < fit.phenotypeCount; ++i) {
        predicted.push_back(fit.phenotypes[static_cast<std::size_t>(i)].predicted);
        observed.push_back(fit.phenotypes[static_cast<std::size_t>(i)].observed);
    }
    // The callable owns copies of both vectors, so it can run after this function has returned and
    // its locals are gone.
    table.rows.push_back(Report::LaterExact(
        Statistic::ExactTest,
        [predicted, observed](const MdlStats::KeepGoing& keepGoing) {
            return ExactGoodnessOfFit(predicted, observed, keepGoing);
        },
        yates ? Method::ExactBinomial : Method::ExactMultinomial));

    // The sentence needs a number, so a p without a value is passed as 1 here, while the row above
    // keeps it empty.
    table.sentence = {yates ? Report::SentenceKind::ChiSquaredYates
                            : Report::SentenceKind::ChiSquared,
                      {Report::ValueText(df, true), Report::Fixed(chi, 2),
                       Report::ApaP(p.value_or(1.0)), Report::ValueText(n, true)}};
    return table;
}

} // namespace GeneticRatios
