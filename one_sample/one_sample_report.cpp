/*
 * Turns a described sample into report rows and one sentence, working from the stored values
 * instead of copying the rounded figures of the result. ReportOf forms the shifted sums once and
 * takes the moments, the interval and the shape from them, while the median, the extremes and the
 * Shapiro-Wilk test use a double copy of the values. Values that are all equal keep their skewness
 * and kurtosis rows, marked as lacking, so the order of rows is the same for every sample.
 */
#include "one_sample/one_sample_report.h"

#include "one_sample/one_sample_core.h"
#include "one_sample/shapiro_wilk.h"
#include "stats/exact_figures.h"
#include "stats/probabilities.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace OneSample {

namespace {

using Report::Figures;
using Report::Method;
using Report::Statistic;

// Takes its own copy because nth_element reorders it; needs at least one value.
double MedianOf(std::vector<double> values) {
    const std::size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half),
                     values.end());
    const double upper = values[half];
    if (values.size() % 2 == 1)
        return upper;
    // With an even count, nothing before the upper middle is larger than it, so the lower middle
    // is the maximum of that part: 4, 1, 3, 2 gives upper 3, lower 2 and median 2.5.
    const double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half));
    return lower + (upper - lower) / 2.0;
}

// A shape coefficient with the two-sided Normal p of its z test, as the window judges it.
Report::Row ShapeRow(Statistic statistic, double coefficient, double standardError) {
    return Report::Known(statistic,
                         {.value = coefficient,
                          .p = Probabilities::NormalTwoSidedP(coefficient / standardError),
                          .method = Method::NormalZ});
}

Report::Sentence SentenceOf(const Report::Moments& sample, const Figures& mean, double minimum,
                            double maximum) {
    // The spread sets the decimals for every measured figure of the sentence, so that they line up
    // in precision.
    const int decimals = Report::DecimalsFor(sample.standardDeviation);
    const Report::Interval interval = mean.interval.value_or(Report::Interval{});
    // Testing two figures covers them all: the mean and the maximum are not below the minimum, nor
    // the upper limit below the lower. The values 0, 0, 0, 10 have no negative among them, yet
    // their interval is about 2.5 +/- 7.96 and starts below zero.
    const bool signedFigure = minimum < 0.0 || interval.lower < 0.0;
    using Report::Fixed;
    return {signedFigure ? Report::SentenceKind::OneSampleSigned : Report::SentenceKind::OneSample,
            {Fixed(sample.mean, decimals), Fixed(sample.standardDeviation, decimals),
             Fixed(minimum, decimals), Fixed(maximum, decimals), Report::ValueText(sample.n, true),
             Fixed(interval.lower, decimals), Fixed(interval.upper, decimals)}};
}

} // namespace

Report::Table ReportOf(const Result& described) {
    const MdlStats::ShiftedSums sums = Report::SumsOf(described.values);
    // Describe refuses smaller samples. ShapeOf divides by n - 3, and the extremes below are
    // dereferenced without a test for an empty range.
    assert(sums.count() >= kFewestValues);
    const Report::Moments moments = Report::MomentsOf(sums);
    const std::vector<double> values(described.values.begin(), described.values.end());
    // These are iterators into values, which must stay unchanged while they are in use.
    const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
    const Figures mean = Report::MeanWithInterval(moments);

    Report::Table table{
        Report::Analysis::OneSample, {}, SentenceOf(moments, mean, *minimum, *maximum)};
    std::vector<Report::Row>& rows = table.rows;
    rows.push_back(Report::Count(Statistic::N, moments.n));
    rows.push_back(Report::Known(Statistic::Mean, mean));
    rows.push_back(
        Report::Known(Statistic::StandardDeviation, {.value = moments.standardDeviation}));
    rows.push_back(Report::Known(Statistic::StandardError, {.value = moments.standardError}));
    rows.push_back(Report::Known(Statistic::Median, {.value = MedianOf(values)}));
    rows.push_back(Report::Known(Statistic::Minimum, {.value = *minimum}));
    rows.push_back(Report::Known(Statistic::Maximum, {.value = *maximum}));
    if (sums.hasSpread()) {
        const Shape shape = ShapeOf(sums);
        rows.push_back(ShapeRow(Statistic::Skewness, shape.skewness, shape.skewnessError));
        rows.push_back(ShapeRow(Statistic::Kurtosis, shape.kurtosis, shape.kurtosisError));
    } else {
        rows.push_back(Report::Lacking(Statistic::Skewness, Report::Missing::NoSpread));
        rows.push_back(Report::Lacking(Statistic::Kurtosis, Report::Missing::NoSpread));
    }
    // Quick at every size the test takes: at once.
    const auto shapiroWilk = ShapiroWilk(values, MdlStats::AlwaysKeepGoing);
    // Relies on the callback never declining, the one case in which ShapiroWilk returns nothing; a
    // sample it cannot take still comes back as a result with a reason.
    rows.push_back(Report::Known(Statistic::ShapiroWilkW,
                                 Report::ExactFigures(*shapiroWilk, Method::ShapiroWilkRoyston)));
    return table;
}

} // namespace OneSample
