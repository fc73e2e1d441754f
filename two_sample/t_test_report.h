#pragma once

// The report of the t test: each sample's size, mean with interval and spread; the difference
// of means with Student's pooled and Welch's tests and intervals; Hedges' g with its interval;
// and the F test of the variances, from the values as stored.

#include "stats/report.h"
#include "stats/sample_values.h"

namespace TwoSample {

// Needs at least kLeastSampleSize values in each sample, as the test does.
Report::Table ReportOf(const MdlStats::SampleValues& one, const MdlStats::SampleValues& two);

} // namespace TwoSample
