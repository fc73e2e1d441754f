/*
 * Keeps a sample's values, its single-precision power sums and its shifted sums in step. Each
 * value enters all three through addCounted, whether newly added or replayed by takeBackLast.
 */
#include "stats/sample_values.h"

#include "stats/entry_messages.h"
#include "stats/running_sum.h"

#include <algorithm>
#include <limits>

namespace MdlStats {

SampleValues::SampleValues(int powers) : sums_(static_cast<std::size_t>(powers), 0.0f) {}

void SampleValues::reset() {
    values_.clear();
    std::fill(sums_.begin(), sums_.end(), 0.0f);
    shifted_.reset();
}

SampleValues::Added SampleValues::add(float x) {
    // count() narrows the size to 16 bits, so this limit keeps it from overflowing.
    if (values_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return Added::SampleFull;
    addCounted(x);
    return Added::Yes;
}

void SampleValues::addCounted(float x) {
    double power = 1.0;
    for (float& runningSum : sums_) {
        // The power is built up in double and rounded only with the sum: x = 3 adds 3, 9, 27, 81
        // in turn.
        power *= static_cast<double>(x);
        runningSum = AddToSum(runningSum, power);
    }
    values_.push_back(x);
    shifted_.add(x);
}

std::optional<float> SampleValues::takeBackLast() {
    if (values_.empty())
        return std::nullopt;
    const float last = values_.back();
    // The values must be moved out first, because reset() clears values_ along with the sums.
    std::vector<float> kept = std::move(values_);
    kept.pop_back();
    reset();
    values_.reserve(kept.capacity());
    for (const float x : kept)
        addCounted(x);
    return last;
}

std::optional<Refusal> AddOrRefuse(SampleValues& sample, float x) {
    switch (sample.add(x)) {
    case SampleValues::Added::Yes:
        return std::nullopt;
    case SampleValues::Added::SampleFull:
        return Refusal{EntryMessages::kSampleFull};
    }
    return std::nullopt;
}

} // namespace MdlStats
