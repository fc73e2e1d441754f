#pragma once

#include "stats/shifted_pairs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace MdlStats {

// One pair of measurements of a specimen as stored (each typed value rounded to single).
struct Pair {
    float x;
    float y;
    bool operator==(const Pair&) const = default;
};

// The pairs of one sample as stored, in the order they were entered, with the five
// single-precision running sums of the paired entry window (of X, X^2, Y, Y^2 and X*Y, each
// square and product formed from the stored values and each sum stored after each addition)
// and the shifted pair sums from which the exact figures are computed. The pairs are kept so
// that the last one can be taken back: the sums are then rebuilt by adding the remaining pairs
// again in the same order, so they are bit for bit what they were before it.
class PairValues {
public:
    enum class Added { Yes, SampleFull };

    // Back to no pairs.
    void reset();
    // Adds the pair, unless the sample already holds the most pairs a count can hold; then
    // nothing changes. Every pair of singles is taken: no figure is computed from the running
    // sums, which hold what single-precision addition gives, infinity past its range.
    Added add(float x, float y);
    // Removes the last pair entered and gives it back; std::nullopt when there is none.
    std::optional<Pair> takeBackLast();

    std::int16_t count() const { return static_cast<std::int16_t>(pairs_.size()); }
    const std::vector<Pair>& pairs() const { return pairs_; }
    const ShiftedPairs& shifted() const { return shifted_; }

    float sumX1() const { return sums_.x1; }
    float sumX2() const { return sums_.x2; }
    float sumY1() const { return sums_.y1; }
    float sumY2() const { return sums_.y2; }
    float sumXY() const { return sums_.xy; }

private:
    struct Sums {
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0, xy = 0;
    };
    // The sums with the pair added, each rounded to single once.
    Sums with(Pair pair) const;
    void addCounted(Pair pair, const Sums& sums);

    std::vector<Pair> pairs_;
    Sums sums_;
    ShiftedPairs shifted_;
};

} // namespace MdlStats
