#pragma once

// The report of the correlation: the number of pairs, r with its interval by Fisher's z and the
// p of its t test, and r squared, from the pairs as stored.

#include "stats/pair_values.h"
#include "stats/report.h"

namespace Correlation {

// Needs pairs from which the coefficient is computed (Compute gives a result).
Report::Table ReportOf(const MdlStats::PairValues& pairs);

} // namespace Correlation
