#pragma once

// The Shapiro-Wilk test of normality by Royston's algorithm (Applied Statistics algorithm R94,
// 1995): the coefficients from the expected Normal order statistics with polynomial corrections
// for the outermost two, W from the sorted values, and its p from Royston's normalising
// transformations (exact for 3 values).

#include "stats/exact_result.h"
#include "stats/keep_going.h"

#include <optional>
#include <span>

namespace OneSample {

inline constexpr std::size_t kShapiroWilkFewest = 3;
inline constexpr std::size_t kShapiroWilkMost = 5000;

// statistic: W. Not applicable below 3 or above 5,000 values, or with every value equal. No
// result when keepGoing asks to stop.
std::optional<MdlStats::ExactResult> ShapiroWilk(std::span<const double> values,
                                                 const MdlStats::KeepGoing& keepGoing);

} // namespace OneSample
