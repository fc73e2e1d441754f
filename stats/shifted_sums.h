#pragma once

// Power sums of the values as stored, taken about the first of them and kept in double: the
// sums from which the mean, the corrected sum of squares and the third and fourth central sums
// of a sample are computed exactly. Shifting by a value from the sample removes the bulk of the
// values before they are raised to powers, so these figures keep their digits for values that
// lie close together relative to their size.

#include <cstdint>

namespace MdlStats {

class ShiftedSums {
public:
    // Back to no values.
    void reset();
    // Accepts one more value. At most 32767 values.
    void add(float x);

    std::int16_t count() const { return n_; }
    // The first value accepted since the last reset (0 before any).
    float origin() const { return x0_; }
    // True when some accepted value differs from the first.
    bool hasSpread() const { return spread_; }
    // Sum of the deviations x - origin().
    double sumOfDeviations() const { return d1_; }

    // Sums of the second, third and fourth powers of the deviations from the mean. They need at
    // least one value.
    double sumOfSquaresAboutMean() const;
    double thirdCentralSum() const;
    double fourthCentralSum() const;

private:
    std::int16_t n_ = 0;
    float x0_ = 0.0f;
    bool spread_ = false;
    // Sums of d, d^2, d^3 and d^4 with d = x - x0.
    double d1_ = 0.0;
    double d2_ = 0.0;
    double d3_ = 0.0;
    double d4_ = 0.0;
};

} // namespace MdlStats
