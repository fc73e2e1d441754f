/*
 * Builds report rows from computed figures, derives a sample's moments from its shifted sums, and
 * writes numbers as text. The row builders all go through Known, and so through Finite, which
 * keeps infinities and NaN out of a row. SumsOf, MomentsOf and MeanWithInterval form a chain from
 * raw values to a mean with its interval.
 */
#include "stats/report.h"

#include "stats/number_rules.h"
#include "stats/probabilities.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

namespace Report {

Figures Finite(Figures figures) {
    const auto finite = [](double x) { return std::isfinite(x); };
    // Without a finite value the whole row goes, interval, p and method included; the checks below
    // drop only the figure that failed.
    if (figures.value && !finite(*figures.value))
        return {.missing = Missing::NotDefined};
    if (figures.interval && !(finite(figures.interval->lower) && finite(figures.interval->upper)))
        figures.interval.reset();
    if (figures.p && !finite(*figures.p))
        figures.p.reset();
    if (figures.pStandardError && !finite(*figures.pStandardError))
        figures.pStandardError.reset();
    return figures;
}

Row Known(Statistic statistic, Figures figures, bool whole) {
    return {statistic, Finite(figures), whole, {}};
}

Row Count(Statistic statistic, double count) {
    return Known(statistic, {.value = count}, true);
}

Row Lacking(Statistic statistic, Missing why) {
    return Known(statistic, {.missing = why});
}

Moments MomentsOf(const MdlStats::ShiftedSums& sums) {
    const double n = sums.count();
    const double mean = static_cast<double>(sums.origin()) + sums.sumOfDeviations() / n;
    // Rounding can leave the sum of squares just below zero, and the square root would then be
    // NaN. The divisor n - 1 is why two values are needed.
    const double variance = std::max(0.0, sums.sumOfSquaresAboutMean()) / (n - 1.0);
    const double sd = std::sqrt(variance);
    return {n, mean, variance, sd, sd / std::sqrt(n)};
}

MdlStats::ShiftedSums SumsOf(const std::vector<float>& values) {
    MdlStats::ShiftedSums sums;
    for (const float x : values)
        sums.add(x);
    return sums;
}

Figures MeanWithInterval(const Moments& sample) {
    Figures figures{.value = sample.mean, .method = Method::TInterval};
    // The 0.975 quantile leaves 2.5 % in each tail. When there is no quantile, the mean is still
    // returned, without an interval.
    if (const auto t = Probabilities::TQuantile(0.975, sample.n - 1.0)) {
        const double half = *t * sample.standardError;
        figures.interval = Interval{sample.mean - half, sample.mean + half};
    }
    return figures;
}

std::string ValueText(double value, bool whole) {
    // A count is at most 7 digits long (a sum of single-precision counts), written in full.
    return NumberRules::SignificantText(value, whole ? 7 : 4);
}

std::string PText(double p) {
    return NumberRules::SignificantText(p, 3);
}

std::string ApaP(double p) {
    if (p < 0.001)
        return "< .001";
    // From 0.9995 up, three decimals would round to 1.000, and cutting the first character below
    // would leave ".000".
    if (p >= 0.9995)
        return "> .999";
    const std::string text = Fixed(p, 3); // "0.032"
    return "= " + text.substr(1);
}

std::string Fixed(double x, int decimals) {
    assert(std::isfinite(x));
    // The largest double has 309 digits before the point, so sign, point and the decimals asked
    // for must fit in the remaining 91 characters.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    // A figure that rounds to zero is written without its sign.
    if (text.front() == '-') {
        // A text such as "-0.00" holds nothing but these characters.
        if (text.find_first_not_of("-0.") == std::string::npos)
            return text.substr(1);
        return "\u2212" + text.substr(1);
    }
    return text;
}

int DecimalsFor(double spread) {
    // The negated comparison catches NaN as well as zero and negative spreads.
    if (!(spread > 0.0) || !std::isfinite(spread))
        return 2;
    const int power = static_cast<int>(std::floor(std::log10(spread)));
    // For 0.3525 the power is -1, giving 2 decimals; for 35.25 it is 1, giving 0.
    return std::clamp(1 - power, 0, 10);
}

} // namespace Report
