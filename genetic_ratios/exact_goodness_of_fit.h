#pragma once

// The exact test of observed phenotype counts against a predicted ratio: the binomial test for
// two phenotypes, the multinomial test for three and four. The two-sided p is the sum of the
// probabilities, under the ratio, of every outcome of the same total no more probable than the
// one observed (within a relative 1e-7).
//
// The outcomes are summed one phenotype at a time: the count of the first is binomial, and
// where it alone is no more probable than the observed outcome, every outcome with that count
// counts whole, so only the central counts go on to the next phenotype; the last two phenotypes
// are a binomial whose two tails are summed outward from the mode. The work is counted in
// steps under a budget, so the same counts always take the same road; beyond it the p is
// estimated from kMonteCarloDraws random samples of the total, seeded from the counts.

#include "stats/exact_result.h"
#include "stats/keep_going.h"

#include <optional>
#include <span>

namespace GeneticRatios {

// Totals above these are beyond the test: the binomial's tails grow with the square root of the
// total, the multinomial's enumeration and random draws with its powers.
inline constexpr double kMaxExactTotal2 = 1e9;
inline constexpr double kMaxExactTotal = 1e6;

struct GoodnessLimits {
    long exactWork = 40'000'000; // about a second on one core
    long monteCarloDraws = MdlStats::kMonteCarloDraws;
};

// predicted: the terms of the ratio (any positive scale); observed: the counts, as many. Two to
// four phenotypes. A term of 0 or below, or a count that is negative, fractional or not finite,
// makes the test not apply. No result when keepGoing asks to stop.
std::optional<MdlStats::ExactResult> ExactGoodnessOfFit(std::span<const double> predicted,
                                                        std::span<const double> observed,
                                                        const MdlStats::KeepGoing& keepGoing,
                                                        const GoodnessLimits& limits = {});

} // namespace GeneticRatios
