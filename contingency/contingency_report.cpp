/*
 * Turns a computed contingency table into the rows and the sentence of a report. One pass over the
 * cells gathers the total, the uncorrected chi-squared and the smallest expected count, while the
 * main chi-squared is taken from the table as it stands. A 2 x 2 table gets extra rows and its own
 * wording. Fisher's test is not run here: the report receives a function that can run it later.
 */
#include "contingency/contingency_report.h"

#include "contingency/fisher_exact.h"
#include "stats/exact_figures.h"
#include "stats/probabilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Contingency {

namespace {

using Report::Figures;
using Report::Interval;
using Report::Method;
using Report::Statistic;

double Observed(const Independence& table, int row, int col) {
    return table.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].observed;
}

// The odds ratio a d / (b c) of a 2 x 2 table with Woolf's interval, exp(ln OR +/- z sqrt(1/a +
// 1/b + 1/c + 1/d)); 0.5 is added to every cell when one is 0.
Report::Row OddsRatioRow(const Independence& table) {
    double a = Observed(table, 0, 0);
    double b = Observed(table, 0, 1);
    double c = Observed(table, 1, 0);
    double d = Observed(table, 1, 1);
    // This comes before the zero test, since a negative count could make the logarithm or the
    // square root below NaN.
    if (a < 0 || b < 0 || c < 0 || d < 0)
        return Report::Lacking(Statistic::OddsRatio, Report::Missing::NegativeCount);
    Method method = Method::Woolf;
    // A zero would make the ratio 0, infinite or NaN and one of the reciprocals infinite. With
    // cells 5, 0, 3, 4 the ratio becomes 5.5 * 4.5 / (0.5 * 3.5), about 14.14.
    if (a == 0 || b == 0 || c == 0 || d == 0) {
        a += 0.5;
        b += 0.5;
        c += 0.5;
        d += 0.5;
        method = Method::WoolfWithHalfAdded;
    }
    const double ratio = a * d / (b * c);
    Figures figures{.value = ratio, .method = method};
    // The 0.975 quantile leaves 2.5% in each tail, hence a 95% interval. Without a quantile the
    // row still gives the ratio, but no interval.
    if (const auto z = Probabilities::NormalQuantile(0.975)) {
        const double half = *z * std::sqrt(1 / a + 1 / b + 1 / c + 1 / d);
        figures.interval =
            Interval{std::exp(std::log(ratio) - half), std::exp(std::log(ratio) + half)};
    }
    return Report::Known(Statistic::OddsRatio, figures);
}

} // namespace

Report::Table ReportOf(const Independence& table) {
    const double df = table.degFree;
    const bool twoByTwo = table.rows == 2 && table.cols == 2;
    double n = 0;
    double uncorrected = 0;
    double smallest = std::numeric_limits<double>::infinity();
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.cols; ++c) {
            const Cell& cell =
                table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const double observed = cell.observed;
            const double expected = cell.expected;
            n += observed;
            // Every expected count must be above 0, or this division gives infinity or NaN.
            uncorrected += (observed - expected) * (observed - expected) / expected;
            smallest = std::min(smallest, expected);
        }
    const double chi = table.chi;
    const auto p = Probabilities::ChiSquaredUpperP(chi, df);
    const int shorterSide = std::min(table.rows, table.cols);
    // V rests on the uncorrected sum even for 2 x 2, where table.chi carries Yates' correction.
    // The table needs at least two rows and two columns: a single one makes the divisor 0, and phi
    // below reads the cell at row 1, column 1 for every table.
    const double v = std::sqrt(uncorrected / (n * (shorterSide - 1)));

    Report::Table report{Report::Analysis::Contingency, {}, {}};
    std::vector<Report::Row>& rows = report.rows;
    rows.push_back(Report::Count(Statistic::N, n));
    rows.push_back(Report::Known(
        Statistic::ChiSquared,
        {.value = chi, .p = p, .method = twoByTwo ? Method::ChiSquaredYates : Method::ChiSquared}));
    if (twoByTwo)
        rows.push_back(Report::Known(Statistic::ChiSquaredWithoutYates,
                                     {.value = uncorrected,
                                      .p = Probabilities::ChiSquaredUpperP(uncorrected, df),
                                      .method = Method::ChiSquared}));
    rows.push_back(Report::Count(Statistic::DegreesOfFreedom, df));
    rows.push_back(Report::Known(Statistic::CramersV, {.value = v}));
    // Phi carries the sign of a d - b c; its size is V's.
    const double phi = Observed(table, 0, 0) * Observed(table, 1, 1) <
                               Observed(table, 0, 1) * Observed(table, 1, 0)
                           ? -v
                           : v;
    // For cells 10, 20, 30, 40 with expected counts 12, 18, 28, 42, the uncorrected sum is about
    // 0.79 and V about 0.089; as 400 is less than 600, phi is -0.089.
    if (twoByTwo) {
        rows.push_back(Report::Known(Statistic::Phi, {.value = phi}));
        rows.push_back(OddsRatioRow(table));
    }
    rows.push_back(Report::Known(Statistic::SmallestExpectedCount, {.value = smallest}));
    // The function below captures these counts by value, so it stays valid after the table is
    // gone.
    std::vector<std::vector<double>> counts(static_cast<std::size_t>(table.rows));
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.cols; ++c)
            counts[static_cast<std::size_t>(r)].push_back(Observed(table, r, c));
    rows.push_back(Report::LaterExact(
        Statistic::FishersExactTest,
        [counts](const MdlStats::KeepGoing& keepGoing) {
            return FisherExactTest(counts, keepGoing);
        },
        twoByTwo ? Method::FisherExact : Method::FreemanHalton));

    using Report::Fixed;
    // The sentence writes an absent p as 1, whereas the chi-squared row keeps it absent.
    std::vector<std::string> figures{Report::ValueText(df, true), Fixed(chi, 2),
                                     Report::ApaP(p.value_or(1.0)), Report::ValueText(n, true)};
    figures.push_back(Fixed(twoByTwo ? phi : v, 2));
    report.sentence = {twoByTwo ? Report::SentenceKind::ContingencyYates
                                : Report::SentenceKind::Contingency,
                       figures};
    return report;
}

} // namespace Contingency
