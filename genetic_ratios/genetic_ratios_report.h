#pragma once

// The report of a genetic ratio: the number of specimens, the window's chi-squared with its p,
// for two phenotypes also chi-squared without Yates' correction, the degrees of freedom and the
// smallest expected count, from the fit as computed.

#include "genetic_ratios/genetic_ratios_core.h"
#include "stats/report.h"

namespace GeneticRatios {

Report::Table ReportOf(const Fit& fit);

} // namespace GeneticRatios
