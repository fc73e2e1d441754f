#pragma once

// The report's figures of an exact test: its statistic and p, and the method the p came by,
// or why the test does not apply.

#include "stats/exact_result.h"
#include "stats/keep_going.h"
#include "stats/report.h"

#include <functional>
#include <optional>

namespace Report {

// exact: the method to name where the p is exact; approximate: where the test fell back to
// its Normal or t approximation. A Monte Carlo p carries its standard error.
Figures ExactFigures(const MdlStats::ExactResult& result, Method exact,
                     Method approximate = Method::None);

// An exact test as it runs: its result, or nothing once the KeepGoing asks it to stop.
using ExactTest = std::function<std::optional<MdlStats::ExactResult>(const MdlStats::KeepGoing&)>;

// A row whose figures the exact test gives, computed off the user-interface thread. The test
// must hold copies of its data.
Row LaterExact(Statistic statistic, ExactTest test, Method exact,
               Method approximate = Method::None);

} // namespace Report
