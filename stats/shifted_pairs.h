#pragma once

// Paired values (x, y) kept as shifted sums: the x and y values each in a ShiftedSums, and the
// sum of the products of their deviations from the first pair. The spreads and the co-product
// of the pairs as stored are computed from these in double, so they stay accurate for pairs
// that lie close together relative to their size, where single-precision sums of x*y leave
// only noise.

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

} // namespace MdlStats
