#pragma once

// The report of a contingency table: the number of specimens, the window's chi-squared with
// its p, for 2 x 2 also chi-squared without Yates' correction, the degrees of freedom,
// Cramer's V (and phi and the odds ratio for 2 x 2) and the smallest expected count, from the
// table as computed.

#include "contingency/contingency_core.h"
#include "stats/report.h"

namespace Contingency {

Report::Table ReportOf(const Independence& table);

} // namespace Contingency
