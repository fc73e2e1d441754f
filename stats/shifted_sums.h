#pragma once

// Power sums of the values taken about the first of them, kept in double beside the float
// running sums of the entry windows. Shifting by a value from the sample removes the bulk of
// the values before they are raised to powers, so the central sums stay accurate for values
// that lie close together relative to their size, where the float sums leave only noise.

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

struct Shape {
    double skewness; // adjusted Fisher-Pearson coefficient G1
    double kurtosis; // sample excess kurtosis G2
};

// Skewness and kurtosis from the shifted sums, with sd the sample standard deviation as shown
// (a float). Needs at least 4 values and sd > 0; the caller checks that sd is positive and the
// results finite.
Shape SkewnessKurtosis(const ShiftedSums& sums, float sd);

} // namespace MdlStats
