/*
 * Computes the Shapiro-Wilk W of a sample and its p by Royston's approximation. ShapiroWilk turns
 * away sizes outside its limits, sorts a copy, turns away samples without spread, then weights the
 * sorted values with Coefficients and has POf convert W to p. The coefficients belong to ranks, so
 * the sort must come before the weighting. A sample that does not qualify gives a result with a
 * reason, whereas an empty optional means that keepGoing stopped the test.
 */
#include "one_sample/shapiro_wilk.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace OneSample {

using MdlStats::ExactResult;
using MdlStats::NotApplicableReason;

namespace {

// c[0] + c[1] x + c[2] x^2 + ...
template <std::size_t N> double Polynomial(const std::array<double, N>& c, double x) {
    double sum = 0;
    // Works from the highest power down: for c = 1, 2, 3 and x = 2 the sum runs 3, 8, 17. The test
    // precedes the decrement, so the unsigned index stops after 0.
    for (std::size_t i = N; i-- > 0;)
        sum = sum * x + c[i];
    return sum;
}

// Royston's corrections of the largest two coefficients, in 1 / sqrt(n).
constexpr std::array<double, 6> kLargest{0.0, 0.221157, -0.147981, -2.07119, 4.434685, -2.706056};
constexpr std::array<double, 6> kSecond{0.0, 0.042981, -0.293762, -1.752461, 5.682633, -3.582633};
// The normalising transformation of W: for 4 to 11 values in n, from 12 on in log(n).
constexpr std::array<double, 2> kGamma{-2.273, 0.459};
constexpr std::array<double, 4> kMeanSmall{0.544, -0.39978, 0.025054, -6.714e-4};
// Gives the logarithm of the standard deviation; POf takes its exponential, which keeps the
// divisor positive.
constexpr std::array<double, 4> kLogSdSmall{1.3822, -0.77857, 0.062767, -0.0020322};
constexpr std::array<double, 4> kMeanLarge{-1.5861, -0.31082, -0.083751, 0.0038915};
constexpr std::array<double, 3> kLogSdLarge{-0.4803, -0.082676, 0.0030302};

// The coefficients a[0..n-1], antisymmetric, for the sorted values.
std::vector<double> Coefficients(std::size_t n) {
    std::vector<double> a(n, 0.0);
    // Three values have exact coefficients; the middle one keeps its initial 0.
    if (n == 3) {
        a[0] = -std::numbers::sqrt2 / 2;
        a[2] = std::numbers::sqrt2 / 2;
        return a;
    }
    const boost::math::normal normal;
    const auto count = static_cast<double>(n);
    std::vector<double> m(n);
    double sumOfSquares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Approximate expected Normal score of each rank. The offsets keep the argument strictly
        // between 0 and 1, where the quantile is finite: for n = 4 it runs from 0.625 / 4.25 =
        // 0.147 to 0.853.
        m[i] = boost::math::quantile(normal, (static_cast<double>(i + 1) - 0.375) / (count + 0.25));
        sumOfSquares += m[i] * m[i];
    }
    const double root = std::sqrt(sumOfSquares);
    const double u = 1 / std::sqrt(count);
    const double last = m[n - 1] / root + Polynomial(kLargest, u);
    a[n - 1] = last;
    a[0] = -last;
    std::size_t corrected = 1;
    double scale = 0;
    // From six values on the two outermost pairs are corrected, for four or five only the
    // outermost. The scale then shrinks the remaining scores so that the squares of all
    // coefficients add up to 1.
    if (n > 5) {
        const double second = m[n - 2] / root + Polynomial(kSecond, u);
        a[n - 2] = second;
        a[1] = -second;
        corrected = 2;
        scale = std::sqrt((sumOfSquares - 2 * m[n - 1] * m[n - 1] - 2 * m[n - 2] * m[n - 2]) /
                          (1 - 2 * last * last - 2 * second * second));
    } else {
        scale = std::sqrt((sumOfSquares - 2 * m[n - 1] * m[n - 1]) / (1 - 2 * last * last));
    }
    for (std::size_t i = corrected; i < n - corrected; ++i)
        a[i] = m[i] / scale;
    return a;
}

// The complement keeps the digits of a small upper tail, which 1 - cdf would lose.
double UpperNormal(double z) {
    return boost::math::cdf(boost::math::complement(boost::math::normal(), z));
}

double POf(double w, std::size_t n) {
    // Must come before the logarithm of 1 - w, which has no finite value at w = 1.
    if (w >= 1)
        return 1;
    const auto count = static_cast<double>(n);
    if (n == 3) {
        // Exact for three values: W = 0.75, the least possible, gives 0, and W near 1 gives nearly
        // 1. The clamp takes up rounding at the ends.
        const double p = 6 / std::numbers::pi * (std::asin(std::sqrt(w)) - std::numbers::pi / 3);
        return std::clamp(p, 0.0, 1.0);
    }
    const double logOneLess = std::log1p(-w);
    if (n <= 11) {
        const double gamma = Polynomial(kGamma, count);
        // The next logarithm needs a positive argument. For n = 4, gamma is -0.437, so any W up to
        // about 0.354 ends here.
        if (logOneLess >= gamma)
            return 0; // beyond the transformation's range: far below any level of interest
        const double y = -std::log(gamma - logOneLess);
        const double mean = Polynomial(kMeanSmall, count);
        const double sd = std::exp(Polynomial(kLogSdSmall, count));
        // A smaller W gives a larger y, so departure from Normal lies in the upper tail.
        return UpperNormal((y - mean) / sd);
    }
    const double logN = std::log(count);
    const double mean = Polynomial(kMeanLarge, logN);
    const double sd = std::exp(Polynomial(kLogSdLarge, logN));
    return UpperNormal((logOneLess - mean) / sd);
}

} // namespace

std::optional<ExactResult> ShapiroWilk(std::span<const double> values,
                                       const MdlStats::KeepGoing& keepGoing) {
    const std::size_t n = values.size();
    if (n < kShapiroWilkFewest)
        return ExactResult::NotApplicable(NotApplicableReason::TooFewValues);
    if (n > kShapiroWilkMost)
        return ExactResult::NotApplicable(NotApplicableReason::TooManyValues);
    std::vector<double> x(values.begin(), values.end());
    std::sort(x.begin(), x.end());
    // Equal values would make the sum of squares 0 and W a division of 0 by 0.
    if (x.front() == x.back())
        return ExactResult::NotApplicable(NotApplicableReason::NoSpread);
    if (!keepGoing(0))
        return std::nullopt;
    const std::vector<double> a = Coefficients(n);
    // Centred on the median, so that a large common offset does not swamp the spread.
    const double centre = x[n / 2];
    double sum = 0;
    for (const double v : x)
        sum += v - centre;
    const double mean = sum / static_cast<double>(n);
    double squares = 0;
    double weighted = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The mean is that of the centred values, so both offsets are taken off.
        const double d = x[i] - centre - mean;
        squares += d * d;
        weighted += a[i] * (x[i] - centre);
    }
    ExactResult result;
    // Rounding can carry the ratio slightly past 1.
    const double w = std::clamp(weighted * weighted / squares, 0.0, 1.0);
    result.statistic = w;
    result.p = POf(w, n);
    return result;
}

} // namespace OneSample
