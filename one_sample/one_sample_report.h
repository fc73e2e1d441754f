#pragma once

// The report of one sample: its size, mean with interval, spread, median and range, and the
// shape lines' coefficients with the p of their tests, from the values as stored.

#include "stats/report.h"
#include "stats/sample_values.h"

namespace OneSample {

// Needs at least kFewestValues values, as the description does.
Report::Table ReportOf(const MdlStats::SampleValues& sample);

} // namespace OneSample
