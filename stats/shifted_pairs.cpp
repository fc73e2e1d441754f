#include "stats/shifted_pairs.h"

#include <cfloat>
#include <cmath>

namespace MdlStats {

void ShiftedPairs::reset() {
    *this = ShiftedPairs{};
}

void ShiftedPairs::add(float x, float y) {
    x_.add(x);
    y_.add(y);
    const double dx = static_cast<double>(x) - static_cast<double>(x_.origin());
    const double dy = static_cast<double>(y) - static_cast<double>(y_.origin());
    dxdy_ += dx * dy;
}

double ShiftedPairs::coProductAboutMeans() const {
    const double n = static_cast<double>(count());
    return dxdy_ - x_.sumOfDeviations() * y_.sumOfDeviations() / n;
}

float NoiseBoundOfCorrectedCoProduct(float sumOfSquaresX, float sumOfSquaresY, std::int16_t n) {
    // Every partial sum of the products x*y is bounded by the sum of |x*y|, and that by
    // sqrt(sumX2 * sumY2) (Cauchy-Schwarz), so the n float additions into sumXY carry up to about
    // n * eps/2 * sqrt(sumX2 * sumY2) of rounding. |sumXY| itself would understate it: products
    // of both signs cancel in the total but not in the partial sums. The errors of sumX and sumY
    // taken into sumX*sumY/n are of like size, since |sumX*sumY|/n is bounded by the same root.
    // n * eps * sqrt(sumX2 * sumY2) covers both, as NoiseBoundOfCorrectedSS does for one series.
    const double root =
        std::sqrt(static_cast<double>(sumOfSquaresX) * static_cast<double>(sumOfSquaresY));
    return static_cast<float>(static_cast<double>(n) * static_cast<double>(FLT_EPSILON) * root);
}

float ResolvedCorrectedCoProduct(float specified, float sumOfSquaresX, float sumOfSquaresY,
                                 std::int16_t n, double shifted) {
    if (std::fabs(specified) > NoiseBoundOfCorrectedCoProduct(sumOfSquaresX, sumOfSquaresY, n)) {
        return specified;
    }
    return static_cast<float>(shifted);
}

} // namespace MdlStats
