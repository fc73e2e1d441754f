#pragma once

// The Mann-Whitney U test of two samples: U of sample 1 from the midranks of the pooled values,
// with a two-sided p from the exact permutation distribution of the rank sum given the ties
// (every way of choosing which values make up the smaller sample, equally likely), or, where
// that would take too long, from the Normal approximation with continuity and tie corrections.
//
// The exact distribution is counted by the shift algorithm over the groups of tied values in
// ascending order: choosing i of a group's t values into the smaller sample shifts the doubled
// rank sum by i times the group's doubled midrank, in C(t, i) ways. Two-sided p: twice the
// smaller tail at the observed sum, at most 1.

#include "stats/exact_result.h"
#include "stats/keep_going.h"

#include <optional>
#include <span>

namespace TwoSample {

// Whether the exact distribution is counted for samples of these sizes: always up to 200 values
// in all (100 + 100 with ties well within 100 ms), further while its work stays as small.
bool MannWhitneyIsExact(long n1, long n2);

// statistic: U of sample 1. Not applicable with an empty sample or with every value equal. No
// result when keepGoing asks to stop.
std::optional<MdlStats::ExactResult> MannWhitney(std::span<const double> sample1,
                                                 std::span<const double> sample2,
                                                 const MdlStats::KeepGoing& keepGoing);

} // namespace TwoSample
