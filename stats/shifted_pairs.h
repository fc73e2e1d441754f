#pragma once

// Paired values (x, y) kept as shifted sums beside the float running sums of the paired entry
// window: the x and y values each in a ShiftedSums, and the sum of the products of their
// deviations from the first pair. The co-product then stays accurate where the float sums of
// x*y leave only noise, for pairs that lie close together relative to their size.

#include "stats/shifted_sums.h"

#include <cstdint>

namespace MdlStats {

class ShiftedPairs {
public:
    // Back to no pairs.
    void reset();
    // Accepts one more pair. At most 32767 pairs.
    void add(float x, float y);

    std::int16_t count() const { return x_.count(); }
    const ShiftedSums& x() const { return x_; }
    const ShiftedSums& y() const { return y_; }

    // Sum of (x - mean of x) * (y - mean of y). Needs at least one pair.
    double coProductAboutMeans() const;

private:
    ShiftedSums x_;
    ShiftedSums y_;
    // Sum of (x - x0) * (y - y0), with (x0, y0) the first pair.
    double dxdy_ = 0.0;
};

// Size of the rounding noise that float running sums of n pairs leave in the corrected sum of
// products sumXY - sumX*sumY/n formed from them: n * FLT_EPSILON * sqrt(sumX2 * sumY2).
float NoiseBoundOfCorrectedCoProduct(float sumOfSquaresX, float sumOfSquaresY, std::int16_t n);

// specified when its magnitude lies above NoiseBoundOfCorrectedCoProduct, otherwise shifted (the
// same sum from ShiftedPairs::coProductAboutMeans) rounded to float.
float ResolvedCorrectedCoProduct(float specified, float sumOfSquaresX, float sumOfSquaresY,
                                 std::int16_t n, double shifted);

} // namespace MdlStats
