/*
 * Feeds each coordinate to its own ShiftedSums and accumulates the products of the deviations
 * alongside.
 */
#include "stats/shifted_pairs.h"

namespace MdlStats {

void ShiftedPairs::reset() {
    *this = ShiftedPairs{};
}

void ShiftedPairs::add(float x, float y) {
    x_.add(x);
    y_.add(y);
    // Both sums must take the pair first, since the first add sets the origins; that pair then
    // contributes 0.
    const double dx = static_cast<double>(x) - static_cast<double>(x_.origin());
    const double dy = static_cast<double>(y) - static_cast<double>(y_.origin());
    dxdy_ += dx * dy;
}

double ShiftedPairs::coProductAboutMeans() const {
    const double n = static_cast<double>(count());
    return dxdy_ - x_.sumOfDeviations() * y_.sumOfDeviations() / n;
}

} // namespace MdlStats
