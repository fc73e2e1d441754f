#pragma once

#include "stats/outcome.h"
#include "stats/shifted_sums.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace MdlStats {

// The values of one sample as stored (each typed value rounded to single), in the order they
// were entered, with the single-precision running sums of their first powers that the entry
// windows hand over, and the shifted sums from which the exact figures are computed. The values
// are kept so that the last one can be taken back: the sums are then rebuilt by adding the
// remaining values again in the same order, so they are bit for bit what they were before it.
class SampleValues {
public:
    enum class Added { Yes, SampleFull };

    // powers: how many running sums are kept, 2 (sum and sum of squares) or 4.
    explicit SampleValues(int powers);

    // Back to no values.
    void reset();
    // Adds the value, unless the sample already holds the most values a count can hold; then
    // nothing changes. Every value a single holds is taken: no figure is computed from the
    // running sums, which hold what single-precision addition gives, infinity past its range.
    Added add(float x);
    // Removes the last value entered and gives it back; std::nullopt when there is none.
    std::optional<float> takeBackLast();

    std::int16_t count() const { return static_cast<std::int16_t>(values_.size()); }
    // Running sum of the power-th powers, power from 1 to powers(); beyond the single range it
    // is infinite (or NaN, once infinities of both signs met), as single-precision addition
    // leaves it. Nothing computes from it: the figures come from shifted().
    float sum(int power) const { return sums_.at(static_cast<std::size_t>(power - 1)); }
    int powers() const { return static_cast<int>(sums_.size()); }
    const std::vector<float>& values() const { return values_; }
    const ShiftedSums& shifted() const { return shifted_; }

private:
    void addCounted(float x);

    std::vector<float> values_;
    std::vector<float> sums_;
    ShiftedSums shifted_;
};

// Adds a typed value to the sample; the refusal an entry window shows, with nothing counted,
// when the sample is full.
std::optional<Refusal> AddOrRefuse(SampleValues& sample, float x);

} // namespace MdlStats
