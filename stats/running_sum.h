#pragma once

#include <cmath>

namespace MdlStats {

// Adds a term formed in double to a single-precision running sum, rounding the total once.
inline float AddToSum(float sum, double term) {
    return static_cast<float>(static_cast<double>(sum) + term);
}

// True while every running sum is still within the single-precision range.
template <class... Sums> bool AllFinite(Sums... sums) {
    return (std::isfinite(sums) && ...);
}

} // namespace MdlStats
