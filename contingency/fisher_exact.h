#pragma once

// Fisher's exact test of independence on a table of two to four rows by two to four columns,
// with the Freeman-Halton extension beyond 2 x 2: with the margins fixed, the two-sided p is
// the sum of the probabilities of every table no more probable than the one observed (within a
// relative 1e-7, so that tables of equal probability count alike).
//
// A 2 x 2 table sums the two tails of its hypergeometric distribution outward from the mode, so
// any total is quick. A larger table that no other with its margins outdoes (none is more
// probable) has p = 1 at once. Otherwise the tables are enumerated by a network over the
// columns (after Mehta and Patel), read whichever way round and with whichever two columns last
// asks least work: every set of row totals the last two columns can take is a node, its totals
// sorted, since the ways of filling it do not depend on the rows' order; each arrangement of a
// node over the rows meets the ways of filling the columns before it (also found once for
// every order of their totals). Exact bounds on both sides (the most probable filling of two
// columns, and the least probable, at a vertex of their polytope) settle most meetings whole;
// the rest look the node's fillings up in buckets of their sums. The enumeration runs under a
// budget of work counted in steps, not seconds, so that the same table always takes the same
// road; a table beyond it gets a Monte Carlo estimate from kMonteCarloDraws random tables of
// its margins (Patefield's algorithm), seeded from its cells: the share of the draws and the
// observed table together that are no more probable than it.

#include "stats/exact_result.h"
#include "stats/keep_going.h"

#include <optional>
#include <vector>

namespace Contingency {

// Totals above these are beyond the test: a 2 x 2 table's tails grow with the square root of the
// total; the larger tables' random draws grow with it too.
inline constexpr double kMaxFisherTotal2x2 = 1e9;
inline constexpr double kMaxFisherTotal = 100000;

struct FisherLimits {
    // Steps of the enumeration before it gives way to the Monte Carlo estimate: about a second
    // on one core, so that the estimate after it still ends within 2 s.
    long exactWork = 8'000'000;
    long monteCarloDraws = MdlStats::kMonteCarloDraws;
};

// counts[row][column], 2 to 4 rows of 2 to 4 counts each, as read. Rows and columns that sum to 0
// take no part (a table left with a single row or column has p = 1). Negative, fractional or
// non-finite counts make the test not apply, as does a total above the limits. No result when
// keepGoing asks to stop.
std::optional<MdlStats::ExactResult> FisherExactTest(const std::vector<std::vector<double>>& counts,
                                                     const MdlStats::KeepGoing& keepGoing,
                                                     const FisherLimits& limits = {});

} // namespace Contingency
