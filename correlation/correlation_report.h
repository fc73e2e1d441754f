#pragma once

// The report of the correlation: the number of pairs, r with its interval by Fisher's z and the
// p of its t test, and r squared, from the pairs as stored.

#include "correlation/correlation_core.h"
#include "stats/report.h"

namespace Correlation {

// The report of the pairs correlated.
Report::Table ReportOf(const Result& correlated);

} // namespace Correlation
