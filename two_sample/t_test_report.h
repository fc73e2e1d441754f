#pragma once

// The report of the t test: each sample's size, mean with interval and spread; the difference
// of means with Student's pooled and Welch's tests and intervals; Hedges' g with its interval;
// and the F test of the variances, from the values as stored.

#include "stats/report.h"
#include "two_sample/t_test_core.h"

namespace TwoSample {

// The report of the samples compared.
Report::Table ReportOf(const Result& compared);

} // namespace TwoSample
