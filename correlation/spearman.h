#pragma once

// Spearman's rank correlation rho of paired values: the correlation of their midranks, with a
// two-sided p. Up to kMostExactPairs pairs without ties the p is exact, from the distribution of
// the sum of squared rank differences over every permutation of the ranks (counted by a
// dynamic programme over the sets of ranks already placed, not by listing the n! orders);
// otherwise it comes from t = rho sqrt((n - 2) / (1 - rho^2)) with n - 2 degrees of freedom.

#include "stats/exact_result.h"
#include "stats/keep_going.h"

#include <optional>
#include <span>

namespace Correlation {

inline constexpr std::size_t kMostExactPairs = 10;

// x and y: the pairs, as many of each (at least 3). Not applicable where either has every value
// equal. No result when keepGoing asks to stop.
std::optional<MdlStats::ExactResult> SpearmanRho(std::span<const double> x,
                                                 std::span<const double> y,
                                                 const MdlStats::KeepGoing& keepGoing);

} // namespace Correlation
