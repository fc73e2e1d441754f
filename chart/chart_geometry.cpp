/*
 * Works out where the marks of a chart lie, in the data's own units, and leaves the drawing to the
 * chart builder. HistogramBins sorts values into bins, which DotStacks or BinBars then turn into
 * dots or bars; the other functions give curves, boxes, interval marks and axis ticks. Nothing is
 * kept between calls, so DotStacks has to be given the bins made from the same values.
 */
#include "chart/chart_geometry.h"

#include "stats/number_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Chart {

namespace {

// The smallest of 1, 2, 2.5, 5 and 10 times a power of ten that is at least `raw`.
double RoundWidth(double raw) {
    // Needs a raw above zero, for the logarithm. For 0.3 the power is 0.1, and of 0.1, 0.2, 0.25
    // and 0.5 the last is the first to reach it.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // The small tolerance keeps a raw that rounding left a hair above a step from jumping to the
    // next one.
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * power >= raw * (1 - 1e-12))
            return step * power;
    return 10 * power;
}

// Values below the start, and NaN, go to the first bin before the cast to an unsigned type; those
// past the end go to the last. binCount must be at least 1, or binCount - 1 wraps round.
std::size_t BinIndex(double value, double start, double width, std::size_t binCount) {
    const double place = std::floor((value - start) / width);
    if (!(place > 0))
        return 0;
    return std::min(static_cast<std::size_t>(place), binCount - 1);
}

} // namespace

bool DrawsDots(std::size_t valueCount) {
    return valueCount < kDotsBelow;
}

std::vector<Bin> HistogramBins(const std::vector<double>& values) {
    if (values.empty())
        return {};
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const double range = *highest - *lowest;
    // When all values are equal, a single bin of width 1 is centred on them.
    double width = 1;
    double start = *lowest - 0.5;
    std::size_t binCount = 1;
    if (range > 0) {
        // Sturges' rule: 8 values from 0 to 10 ask for 4 bins, so a width of 2.5. Starting at 0,
        // the highest value falls on an edge and opens a fifth bin, from 10 to 12.5.
        const double sturges = std::ceil(std::log2(static_cast<double>(values.size()))) + 1;
        width = RoundWidth(range / sturges);
        start = std::floor(*lowest / width) * width;
        binCount = static_cast<std::size_t>(std::floor((*highest - start) / width)) + 1;
    }
    std::vector<Bin> bins(binCount);
    for (std::size_t i = 0; i < binCount; ++i) {
        // Both edges come from the index, not from a running sum, so each bin ends exactly where
        // the next begins.
        bins[i].low = start + static_cast<double>(i) * width;
        bins[i].high = start + static_cast<double>(i + 1) * width;
    }
    for (const double value : values)
        ++bins[BinIndex(value, start, width, binCount)].count;
    return bins;
}

std::vector<Point> DotStacks(const std::vector<double>& values, const std::vector<Bin>& bins) {
    if (bins.empty())
        return {};
    const double start = bins.front().low;
    const double width = bins.front().high - bins.front().low;
    std::vector<int> heights(bins.size(), 0);
    std::vector<Point> dots;
    dots.reserve(values.size());
    for (const double value : values) {
        const std::size_t bin = BinIndex(value, start, width, bins.size());
        // The nth value met in a bin stands at height n, so the top dot reads as the bin's count
        // on the axis.
        const int level = ++heights[bin];
        dots.push_back({(bins[bin].low + bins[bin].high) / 2, static_cast<double>(level)});
    }
    return dots;
}

std::vector<Bar> BinBars(const std::vector<Bin>& bins) {
    std::vector<Bar> bars;
    bars.reserve(bins.size());
    for (const Bin& bin : bins)
        bars.push_back({bin.low, bin.high, static_cast<double>(bin.count)});
    return bars;
}

// One line through all the bars, returning to zero after each, so that gaps between bars have no
// height when the area under it is filled.
std::vector<Point> BarOutline(const std::vector<Bar>& bars) {
    std::vector<Point> line;
    line.reserve(4 * bars.size());
    for (const Bar& bar : bars) {
        line.push_back({bar.left, 0});
        line.push_back({bar.left, bar.height});
        line.push_back({bar.right, bar.height});
        line.push_back({bar.right, 0});
    }
    return line;
}

// The density is scaled by count times bin width, the total area of the histogram's bars, so the
// curve can be read against the counts. With 20 values, bins of width 1 and an sd of 2 it peaks at
// about 3.99. Both ends are included, giving steps + 1 points.
std::vector<Point> NormalCurve(double mean, double sd, std::size_t count, double binWidth,
                               double from, double to, int steps) {
    if (!(sd > 0) || !std::isfinite(sd) || steps < 1)
        return {};
    const double scale =
        static_cast<double>(count) * binWidth / (sd * std::sqrt(2 * std::numbers::pi));
    std::vector<Point> curve;
    curve.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double x = from + (to - from) * i / steps;
        const double z = (x - mean) / sd;
        curve.push_back({x, scale * std::exp(-0.5 * z * z)});
    }
    return curve;
}

std::vector<Point> LineAcross(const std::vector<Pair>& pairs, double slope, double intercept) {
    if (pairs.empty() || !std::isfinite(slope) || !std::isfinite(intercept))
        return {};
    const auto [left, right] = std::minmax_element(
        pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.x < b.x; });
    // With every x the same there is no stretch to draw the line over.
    if (!(right->x > left->x))
        return {};
    return {{left->x, intercept + slope * left->x}, {right->x, intercept + slope * right->x}};
}

// Taken by value, so sorting leaves the caller's order alone.
FiveNumbers FiveNumberSummary(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const auto quantile = [&values](double p) {
        // Quartiles are interpolated between neighbours: for 1, 2, 3, 4 the lower one lies at
        // place 0.75, giving 1.75.
        const double place = p * static_cast<double>(values.size() - 1);
        const auto below = static_cast<std::size_t>(std::floor(place));
        const std::size_t above = std::min(below + 1, values.size() - 1);
        const double share = place - static_cast<double>(below);
        return values[below] + share * (values[above] - values[below]);
    };
    return {values.front(), quantile(0.25), quantile(0.5), quantile(0.75), values.back()};
}

// One unbroken line from the lower cap to the upper. The whiskers reach the extreme values; no
// outliers are set apart.
std::vector<Point> BoxOutline(const FiveNumbers& five, double centre, double halfWidth) {
    const double left = centre - halfWidth;
    const double right = centre + halfWidth;
    const double cap = halfWidth / 2;
    // Every stretch drawn twice runs along an edge, so that nothing is drawn inside the box
    // but the median line.
    return {
        {centre - cap, five.lowest},  {centre + cap, five.lowest}, {centre, five.lowest},
        {centre, five.lowerQuartile}, {left, five.lowerQuartile},  {left, five.upperQuartile},
        {right, five.upperQuartile},  {right, five.lowerQuartile}, {left, five.lowerQuartile},
        {left, five.median},          {right, five.median},        {right, five.upperQuartile},
        {centre, five.upperQuartile}, {centre, five.highest},      {centre - cap, five.highest},
        {centre + cap, five.highest},
    };
}

std::vector<Point> IntervalMark(const Interval& interval, double centre, double capHalfWidth) {
    return {{centre - capHalfWidth, interval.low},
            {centre + capHalfWidth, interval.low},
            {centre, interval.low},
            {centre, interval.high},
            {centre - capHalfWidth, interval.high},
            {centre + capHalfWidth, interval.high}};
}

// Only exactly equal values are spread sideways, evenly about the centre: three of them at centre
// 1 and step 0.035 stand at 0.965, 1 and 1.035. The dots come out in ascending order of value, not
// in the order given.
std::vector<Point> DotColumn(const std::vector<double>& values, double centre, double step) {
    std::map<double, int> ties;
    for (const double value : values)
        ++ties[value];
    std::vector<Point> dots;
    dots.reserve(values.size());
    for (const auto& [value, count] : ties) {
        const double first = centre - step * (count - 1) / 2;
        for (int i = 0; i < count; ++i)
            dots.push_back({first + step * i, value});
    }
    return dots;
}

Range Padded(double low, double high, double share) {
    if (!(high > low))
        return {low - 1, high + 1};
    const double margin = (high - low) * share;
    Range padded{low - margin, high + margin};
    // The margin never carries an axis across zero: 0.5 to 10.5 with a share of 0.1 becomes 0 to
    // 11.5, not -0.5 to 11.5.
    if (low >= 0)
        padded.low = std::max(padded.low, 0.0);
    if (high <= 0)
        padded.high = std::min(padded.high, 0.0);
    return padded;
}

AxisTicks TicksOver(Range range, bool counts) {
    constexpr double kTicksAimedAt = 6;
    // Seven significant digits tell apart ticks a millionth of the largest value apart.
    const double largest = std::max(std::abs(range.low), std::abs(range.high));
    double step = std::max((range.high - range.low) / kTicksAimedAt, largest * 1e-6);
    if (counts)
        step = std::max(step, 1.0);
    // A range of zero alone, or one that is not finite, has no usable step and falls back to 1.
    step = step > 0 && std::isfinite(step) ? RoundWidth(step) : 1;
    if (counts && step != std::floor(step))
        step = RoundWidth(step * 1.01); // 2.5 counts is no count: 5

    AxisTicks ticks;
    ticks.step = step;
    // Rounded outwards to whole steps, so the ticks enclose the range, and at least one step
    // apart, so the axis has a length. A range of 0.3 to 10.2 gets step 2 and ticks from 0 to 12.
    ticks.first = static_cast<long long>(std::floor(range.low / step));
    ticks.last = std::max(static_cast<long long>(std::ceil(range.high / step)), ticks.first + 1);
    // The builder places label i at first + i, so there must be one label for each step, in order.
    for (long long k = ticks.first; k <= ticks.last; ++k)
        ticks.labels.push_back(NumberRules::SignificantText(static_cast<double>(k) * step, 7));
    return ticks;
}

} // namespace Chart
