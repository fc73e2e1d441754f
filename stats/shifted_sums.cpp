/*
 * Accumulates powers of each value's deviation from the first value, then moves them to the mean
 * by binomial expansion when a central sum is asked for.
 */
#include "stats/shifted_sums.h"

#include <cassert>
#include <cstdint>
#include <limits>

namespace MdlStats {

void ShiftedSums::reset() {
    *this = ShiftedSums{};
}

void ShiftedSums::add(float x) {
    assert(n_ < std::numeric_limits<std::int16_t>::max());
    // The origin must be set before the deviation is formed, so the first value's own deviation is
    // 0.
    if (n_ == 0) {
        x0_ = x;
    }
    const double d = static_cast<double>(x) - static_cast<double>(x0_);
    if (d != 0.0) {
        spread_ = true;
    }
    const double dd = d * d;
    d1_ += d;
    d2_ += dd;
    d3_ += dd * d;
    d4_ += dd * dd;
    n_ = static_cast<std::int16_t>(n_ + 1);
}

double ShiftedSums::sumOfSquaresAboutMean() const {
    const double n = static_cast<double>(n_);
    // Values 3, 5, 10 have deviations 0, 2, 7, so d1_ is 9 and d2_ is 53: 53 - 81 / 3 = 26.
    return d2_ - d1_ * d1_ / n;
}

double ShiftedSums::thirdCentralSum() const {
    const double n = static_cast<double>(n_);
    return d3_ - 3.0 * d1_ * d2_ / n + 2.0 * d1_ * d1_ * d1_ / (n * n);
}

double ShiftedSums::fourthCentralSum() const {
    const double n = static_cast<double>(n_);
    const double d1sq = d1_ * d1_;
    return d4_ - 4.0 * d1_ * d3_ / n + 6.0 * d1sq * d2_ / (n * n) - 3.0 * d1sq * d1sq / (n * n * n);
}

} // namespace MdlStats
