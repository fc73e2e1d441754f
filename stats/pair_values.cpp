/*
 * Keeps the pairs, running sums and shifted sums in step: new sums are computed from the old ones,
 * then all three are stored together, and taking back a pair replays the kept ones through that
 * same step.
 */
#include "stats/pair_values.h"

#include "stats/running_sum.h"

#include <limits>
#include <utility>

namespace MdlStats {

void PairValues::reset() {
    pairs_.clear();
    sums_ = Sums{};
    shifted_.reset();
}

PairValues::Sums PairValues::with(Pair pair) const {
    // The product of two singles is exact in double, since 24 + 24 significant bits fit in 53.
    const auto x = static_cast<double>(pair.x);
    const auto y = static_cast<double>(pair.y);
    return {AddToSum(sums_.x1, x), AddToSum(sums_.x2, x * x), AddToSum(sums_.y1, y),
            AddToSum(sums_.y2, y * y), AddToSum(sums_.xy, x * y)};
}

PairValues::Added PairValues::add(float x, float y) {
    if (pairs_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return Added::SampleFull;
    const Pair pair{x, y};
    addCounted(pair, with(pair));
    return Added::Yes;
}

void PairValues::addCounted(Pair pair, const Sums& sums) {
    sums_ = sums;
    pairs_.push_back(pair);
    shifted_.add(pair.x, pair.y);
}

std::optional<Pair> PairValues::takeBackLast() {
    if (pairs_.empty())
        return std::nullopt;
    const Pair last = pairs_.back();
    // The pairs are moved out first because reset() clears pairs_.
    std::vector<Pair> kept = std::move(pairs_);
    kept.pop_back();
    reset();
    pairs_.reserve(kept.capacity());
    for (const Pair pair : kept)
        addCounted(pair, with(pair));
    return last;
}

} // namespace MdlStats
