#pragma once

#include "chart/chart_data.h"

#include <cstddef>
#include <string>
#include <vector>

// The points the charts are drawn from, worked out without Qt so that they can be checked
// against the data alone.
namespace Chart {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// The half-open interval [low, high) and how many values fall in it.
struct Bin {
    double low = 0;
    double high = 0;
    int count = 0;
    bool operator==(const Bin&) const = default;
};

// Below this many values a sample is drawn as dots, one for each value; from it on as bars.
inline constexpr std::size_t kDotsBelow = 20;
bool DrawsDots(std::size_t valueCount);

// Equal bins covering every value: about Sturges' number of them (log2 n + 1), their width
// rounded up to 1, 2, 2.5 or 5 times a power of ten and their edges at multiples of it, so
// that the axis reads in round numbers. Values all alike get one bin of width 1 around them;
// no values, no bins.
std::vector<Bin> HistogramBins(const std::vector<double>& values);

// A dot plot on the same bins: each value a dot over the middle of its bin, stacked 1, 2,
// 3 ... upwards in the order given, so that the height of a stack is its bin's count. (Dots at
// their own x would stand in one bin's stack above values they are not.)
std::vector<Point> DotStacks(const std::vector<double>& values, const std::vector<Bin>& bins);

// The outline of the bars as one line: along the axis to each bar, up its left side, across
// its top and down its right side. Filled down to the axis it gives the bars themselves.
struct Bar {
    double left = 0;
    double right = 0;
    double height = 0;
};
std::vector<Point> BarOutline(const std::vector<Bar>& bars);
std::vector<Bar> BinBars(const std::vector<Bin>& bins);

// The Normal curve of mean and sd over [from, to] in `steps` equal steps, scaled to the
// expected number of `count` values in an interval of `binWidth`: what a histogram of a
// Normal sample would show. Empty unless sd is positive and finite.
std::vector<Point> NormalCurve(double mean, double sd, std::size_t count, double binWidth,
                               double from, double to, int steps = 120);

// The least-squares line across the x range of the pairs: its two ends. Empty when the pairs
// span no x range or the line is not finite.
std::vector<Point> LineAcross(const std::vector<Pair>& pairs, double slope, double intercept);

// Lowest value, quartiles (linear interpolation between order statistics) and highest value.
struct FiveNumbers {
    double lowest = 0;
    double lowerQuartile = 0;
    double median = 0;
    double upperQuartile = 0;
    double highest = 0;
    bool operator==(const FiveNumbers&) const = default;
};
FiveNumbers FiveNumberSummary(std::vector<double> values);

// A box plot of the five numbers at `centre`, as one line: the box from quartile to quartile
// `halfWidth` either side, the median across it and whiskers to the extremes.
std::vector<Point> BoxOutline(const FiveNumbers& five, double centre, double halfWidth);

// A mark for the interval at `centre`: a vertical line from low to high with a cap at each end.
std::vector<Point> IntervalMark(const Interval& interval, double centre, double capHalfWidth);

// A sample's dots in a column at `centre`: equal values side by side, `step` apart, centred.
std::vector<Point> DotColumn(const std::vector<double>& values, double centre, double step);

// The range a set of coordinates is drawn over, with a margin of `share` of its width either side
// so that no mark sits on the frame; a single value gets a unit either side. The margin never
// takes the range across zero: coordinates that are all at or above zero are drawn from zero
// or above, all at or below zero up to zero or below.
struct Range {
    double low = 0;
    double high = 0;
    bool operator==(const Range&) const = default;
};
Range Padded(double low, double high, double share = 0.05);

// The ticks of an axis over a range: at first·step, (first + 1)·step ... last·step, covering
// the range, about six of them, the step 1, 2, 2.5 or 5 times a power of ten (at least 1 for
// an axis of counts), each labelled as the number rules write numbers, 7 significant digits,
// plain or in exponent form ("0.25", "1.5E+38", "1E-40"). Neighbouring labels always differ.
struct AxisTicks {
    long long first = 0;
    long long last = 0;
    double step = 1;
    std::vector<std::string> labels; // first to last
};
AxisTicks TicksOver(Range range, bool counts = false);

} // namespace Chart
