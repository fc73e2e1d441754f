/*
 * Turns a finished comparison into a table of statistics and a summary sentence. ReportOf computes
 * the moments again from the stored values instead of reading the rounded figures, then derives
 * the pooled and Welch tests, Hedges' g and the variance ratio from them. Whether the pooled
 * standard error is above zero decides if the t-based rows get values or are marked as lacking
 * spread. The Mann-Whitney row is handed over as a function to be run later. The order of the rows
 * matters, because the sentence picks its t and g rows by index.
 */
#include "two_sample/t_test_report.h"

#include "stats/exact_figures.h"
#include "stats/probabilities.h"
#include "two_sample/mann_whitney.h"
#include "two_sample/t_test_core.h"

#include <vector>

#include <cassert>
#include <cmath>
#include <optional>

namespace TwoSample {

namespace {

using Report::Figures;
using Report::Interval;
using Report::Method;
using Report::Moments;
using Report::Statistic;

// An interval of half-width t(0.975, df) * standardError about the difference.
std::optional<Interval> DifferenceInterval(double difference, double standardError, double df) {
    // The 0.975 quantile leaves 2.5 % in each tail, hence a 95 % interval. With df 60 it is about
    // 2.00, so a difference of 2 with standard error 0.5 gives 1 to 3. A zero standard error
    // shrinks the interval to the difference itself.
    const auto t = Probabilities::TQuantile(0.975, df);
    if (!t)
        return std::nullopt;
    return Interval{difference - *t * standardError, difference + *t * standardError};
}

struct Pooled {
    double df;
    double standardError; // of the difference
    double standardDeviation;
};

// Multiplying each variance by n - 1 restores its sum of squares, so the larger sample weighs
// more. Sizes 4 and 6 with variances 2 and 4 give df 8, variance (6 + 20) / 8 = 3.25 and a
// standard error of about 1.16. The sizes must add up to more than 2.
Pooled PooledOf(const Moments& one, const Moments& two) {
    const double df = one.n + two.n - 2.0;
    const double variance = ((one.n - 1.0) * one.variance + (two.n - 1.0) * two.variance) / df;
    return {df, std::sqrt(variance * (1.0 / one.n + 1.0 / two.n)), std::sqrt(variance)};
}

// Hedges' small-sample correction J(df) = Gamma(df / 2) / (sqrt(df / 2) Gamma((df - 1) / 2)),
// through logarithms so that large df do not overflow.
double HedgesCorrection(double df) {
    // The factor lies below 1 and nears 1 as df grows: df 8 gives about 0.903. It needs df above
    // 1, which two samples of at least four values ensure.
    return std::exp(std::lgamma(df / 2.0) - std::lgamma((df - 1.0) / 2.0)) / std::sqrt(df / 2.0);
}

// g = J d, d = t sqrt(1/n1 + 1/n2); the interval is that of the noncentrality of the pooled t,
// scaled alike.
Report::Row HedgesRow(double t, const Moments& one, const Moments& two, double df) {
    const double scale = HedgesCorrection(df) * std::sqrt(1.0 / one.n + 1.0 / two.n);
    Figures figures{.value = t * scale, .method = Method::NoncentralT};
    // The larger probability belongs to the lower limit: the greater the noncentrality, the less
    // probability lies below a given t.
    const auto lower = Probabilities::NoncentralityFor(t, df, 0.975);
    const auto upper = Probabilities::NoncentralityFor(t, df, 0.025);
    // Without both limits g keeps its value but has no interval, and ReportOf then chooses the
    // sentence that leaves g out.
    if (lower && upper)
        figures.interval = Interval{*lower * scale, *upper * scale};
    return Report::Known(Statistic::HedgesG, figures);
}

Report::Row VarianceRatioRow(const Moments& one, const Moments& two) {
    // Only the divisor needs this check. If sample one alone has no spread, the ratio is simply 0.
    if (two.variance == 0.0)
        return Report::Lacking(Statistic::VarianceRatio, Report::Missing::NoSpread);
    const double f = one.variance / two.variance;
    const double df1 = one.n - 1.0;
    const double df2 = two.n - 1.0;
    Figures figures{
        .value = f, .p = Probabilities::FTwoSidedP(f, df1, df2), .method = Method::FTest};
    // Dividing by the upper quantile gives the lower limit, and the reverse. For variances 9 and 4
    // with ten values each, f is 2.25, the quantiles are about 4.03 and 0.248, and the interval
    // runs from about 0.56 to 9.06.
    const auto upperQuantile = Probabilities::FQuantile(0.975, df1, df2);
    const auto lowerQuantile = Probabilities::FQuantile(0.025, df1, df2);
    if (upperQuantile && lowerQuantile && *lowerQuantile > 0.0)
        figures.interval = Interval{f / *upperQuantile, f / *lowerQuantile};
    return Report::Known(Statistic::VarianceRatio, figures);
}

} // namespace

Report::Table ReportOf(const Result& compared) {
    const Moments a = Report::MomentsOf(Report::SumsOf(compared.one.values));
    const Moments b = Report::MomentsOf(Report::SumsOf(compared.two.values));
    assert(a.n >= kLeastSampleSize && b.n >= kLeastSampleSize);
    const double difference = a.mean - b.mean;
    const Pooled pooled = PooledOf(a, b);
    const double welchVarianceOne = a.variance / a.n;
    const double welchVarianceTwo = b.variance / b.n;
    const double welchError = std::sqrt(welchVarianceOne + welchVarianceTwo);
    // Welch's df is usually fractional: sizes 4 and 6 with variances 2 and 4 give about 7.9
    // against the pooled 8. If both variances are 0 this is 0 / 0, so it is read only where there
    // is spread.
    const double welchDf = (welchVarianceOne + welchVarianceTwo) *
                           (welchVarianceOne + welchVarianceTwo) /
                           (welchVarianceOne * welchVarianceOne / (a.n - 1.0) +
                            welchVarianceTwo * welchVarianceTwo / (b.n - 1.0));

    Report::Table table{Report::Analysis::TTest, {}, {}};
    std::vector<Report::Row>& rows = table.rows;
    rows.push_back(Report::Count(Statistic::NSample1, a.n));
    rows.push_back(Report::Count(Statistic::NSample2, b.n));
    rows.push_back(Report::Known(Statistic::MeanSample1, Report::MeanWithInterval(a)));
    rows.push_back(Report::Known(Statistic::MeanSample2, Report::MeanWithInterval(b)));
    rows.push_back(
        Report::Known(Statistic::StandardDeviationSample1, {.value = a.standardDeviation}));
    rows.push_back(
        Report::Known(Statistic::StandardDeviationSample2, {.value = b.standardDeviation}));

    const bool spread = pooled.standardError > 0.0;
    const std::optional<Interval> pooledInterval =
        DifferenceInterval(difference, pooled.standardError, pooled.df);
    rows.push_back(Report::Known(
        Statistic::DifferenceOfMeans,
        {.value = difference, .interval = pooledInterval, .method = Method::StudentPooled}));
    // This t keeps the sign of the difference, whereas the results window shows the absolute value
    // that JudgeT forms.
    const double t = spread ? difference / pooled.standardError : 0.0;
    if (spread)
        rows.push_back(
            Report::Known(Statistic::TPooled, {.value = t,
                                               .p = Probabilities::TTwoSidedP(t, pooled.df),
                                               .method = Method::StudentPooled}));
    else
        rows.push_back(Report::Lacking(Statistic::TPooled, Report::Missing::NoSpread));
    rows.push_back(Report::Count(Statistic::DegreesOfFreedomPooled, pooled.df));
    if (spread) {
        const double tWelch = difference / welchError;
        rows.push_back(
            Report::Known(Statistic::TWelch, {.value = tWelch,
                                              .p = Probabilities::TTwoSidedP(tWelch, welchDf),
                                              .method = Method::Welch}));
        rows.push_back(Report::Known(Statistic::DegreesOfFreedomWelch, {.value = welchDf}));
        rows.push_back(
            Report::Known(Statistic::DifferenceOfMeansWelch,
                          {.value = difference,
                           .interval = DifferenceInterval(difference, welchError, welchDf),
                           .method = Method::Welch}));
        rows.push_back(HedgesRow(t, a, b, pooled.df));
    } else {
        // The same four statistics in the same order as in the branch above, so that later rows
        // keep their positions either way.
        for (Statistic s : {Statistic::TWelch, Statistic::DegreesOfFreedomWelch,
                            Statistic::DifferenceOfMeansWelch, Statistic::HedgesG})
            rows.push_back(Report::Lacking(s, Report::Missing::NoSpread));
    }
    rows.push_back(VarianceRatioRow(a, b));
    // The lambda owns copies of the values because it may run after the compared result is gone.
    // Widening float to double is exact, so tied values stay tied. The two methods name the exact
    // count and the Normal approximation, between which MannWhitney chooses by sample size.
    rows.push_back(Report::LaterExact(
        Statistic::MannWhitneyU,
        [one = std::vector<double>(compared.one.values.begin(), compared.one.values.end()),
         two = std::vector<double>(compared.two.values.begin(), compared.two.values.end())](
            const MdlStats::KeepGoing& keepGoing) { return MannWhitney(one, two, keepGoing); },
        Method::MannWhitneyExact, Method::MannWhitneyNormal));

    const int decimals = Report::DecimalsFor(pooled.standardDeviation);
    using Report::Fixed;
    if (!spread) {
        table.sentence = {Report::SentenceKind::TTestNoSpread, {Fixed(difference, decimals)}};
        return table;
    }
    // Positions count from 0 in the order of the pushes above: 7 is TPooled and 12 is HedgesG. A
    // row inserted earlier shifts both. The references are taken after the last push_back, since
    // growing the vector would invalidate them.
    const Report::Row& tRow = rows[7];
    const Report::Row& g = rows[12];
    const Interval interval = pooledInterval.value_or(Interval{});
    std::vector<std::string> figures{Report::ValueText(pooled.df, true),
                                     Fixed(t, 2),
                                     Report::ApaP(tRow.figures.p.value_or(1.0)),
                                     Fixed(difference, decimals),
                                     Fixed(interval.lower, decimals),
                                     Fixed(interval.upper, decimals)};
    if (g.figures.interval) {
        figures.push_back(Fixed(*g.figures.value, 2));
        figures.push_back(Fixed(g.figures.interval->lower, 2));
        figures.push_back(Fixed(g.figures.interval->upper, 2));
        table.sentence = {Report::SentenceKind::TTest, figures};
    } else {
        table.sentence = {Report::SentenceKind::TTestWithoutG, figures};
    }
    return table;
}

} // namespace TwoSample
