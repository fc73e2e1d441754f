#pragma once

// The report of one sample: its size, mean with interval, spread, median and range, and the
// shape lines' coefficients with the p of their tests, from the values as stored.

#include "one_sample/one_sample_core.h"
#include "stats/report.h"

namespace OneSample {

// The report of the sample described.
Report::Table ReportOf(const Result& described);

} // namespace OneSample
