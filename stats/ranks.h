#pragma once

// Ranks with ties shared: each value's rank among all, tied values taking the mean of the ranks
// they span (their midrank). Doubled, every midrank is a whole number.

#include <span>
#include <vector>

namespace MdlStats {

// The midrank of each value, in the order given: 1 for the smallest.
std::vector<double> Midranks(std::span<const double> values);

// The sizes of the groups of equal values, smallest value first.
std::vector<long> TieGroups(std::span<const double> values);

} // namespace MdlStats
