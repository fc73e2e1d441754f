#pragma once

namespace MdlStats {

// Adds a term formed in double to a single-precision running sum, rounding the total once.
inline float AddToSum(float sum, double term) {
    return static_cast<float>(static_cast<double>(sum) + term);
}

} // namespace MdlStats
