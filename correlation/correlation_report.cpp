/*
 * Builds the report of a correlation from the pairs kept in its result. ReportOf sums the pairs
 * again and takes the coefficient from CoefficientOf in double, then derives t, p and the Fisher
 * interval from it, adds Spearman's rho and picks the closing sentence. It relies on pairs that
 * Compute has accepted, since both series must vary.
 */
#include "correlation/correlation_report.h"

#include "correlation/correlation_core.h"
#include "correlation/spearman.h"
#include "stats/exact_figures.h"
#include "stats/probabilities.h"

#include <cmath>

namespace Correlation {

namespace {

using Report::Interval;
using Report::Statistic;

// Fisher's z: atanh(r) is near Normal with standard error 1 / sqrt(n - 3). A coefficient of 1
// in size has the interval of its own value.
std::optional<Interval> FisherInterval(double r, double n) {
    // atanh is infinite at 1 and -1, so these values must not reach the formula below.
    if (std::fabs(r) == 1.0)
        return Interval{r, r};
    // The 0.975 quantile leaves 2.5% in each tail, which makes a 95% interval. With 3 pairs or
    // fewer the standard error has no finite value.
    const auto z = Probabilities::NormalQuantile(0.975);
    if (!z || n <= 3.0)
        return std::nullopt;
    const double centre = std::atanh(r);
    const double half = *z / std::sqrt(n - 3.0);
    // For r = 0.5 and n = 28, half is about 1.96 / 5 = 0.392 around 0.549, which tanh turns into
    // about 0.16 to 0.74. The bounds therefore stay within -1 to 1 and need not lie evenly around
    // r.
    return Interval{std::tanh(centre - half), std::tanh(centre + half)};
}

} // namespace

Report::Table ReportOf(const Result& correlated) {
    MdlStats::ShiftedPairs pairs;
    for (const MdlStats::Pair& pair : correlated.pairs)
        pairs.add(pair.x, pair.y);
    const double n = pairs.count();
    const double r = CoefficientOf(pairs);
    const double df = n - 2.0;
    const double rSquared = r * r;
    // t is infinite for a coefficient of 1 in size: the p is then 0.
    const std::optional<double> t =
        rSquared < 1.0 ? std::optional<double>(r * std::sqrt(df / (1.0 - rSquared))) : std::nullopt;
    // With r = 0.6 and 18 pairs, t is 0.6 * sqrt(16 / 0.64) = 3 on 16 degrees of freedom.
    const std::optional<double> p = t ? Probabilities::TTwoSidedP(*t, df) : 0.0;
    const std::optional<Interval> interval = FisherInterval(r, n);

    Report::Table table{Report::Analysis::Correlation, {}, {}};
    table.rows.push_back(Report::Count(Statistic::NPairs, n));
    table.rows.push_back(Report::Known(
        Statistic::R,
        {.value = r, .interval = interval, .p = p, .method = Report::Method::FisherZ}));
    table.rows.push_back(Report::Known(Statistic::RSquared, {.value = rSquared}));
    // Exact up to 10 pairs, a few milliseconds at most; at once.
    std::vector<double> xs;
    std::vector<double> ys;
    for (const MdlStats::Pair& pair : correlated.pairs) {
        xs.push_back(pair.x);
        ys.push_back(pair.y);
    }
    const auto rho = SpearmanRho(xs, ys, MdlStats::AlwaysKeepGoing);
    table.rows.push_back(Report::Known(
        Statistic::SpearmansRho,
        Report::ExactFigures(*rho, Report::Method::SpearmanExact, Report::Method::SpearmanT)));

    using Report::Fixed;
    // The full sentence reads both t and the interval, so it is written only when both exist;
    // otherwise the shorter one gives just r and n.
    if (!t || !interval) {
        table.sentence = {Report::SentenceKind::CorrelationOnALine,
                          {Fixed(r, 2), Report::ValueText(n, true)}};
        return table;
    }
    table.sentence = {Report::SentenceKind::Correlation,
                      {Fixed(r, 2), Fixed(interval->lower, 2), Fixed(interval->upper, 2),
                       Report::ValueText(df, true), Fixed(*t, 2), Report::ApaP(p.value_or(1.0)),
                       Report::ValueText(n, true)}};
    return table;
}

} // namespace Correlation
