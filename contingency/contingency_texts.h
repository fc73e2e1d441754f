#pragma once

// What the contingency windows write from the core's test and its refusals, in the user's
// language: chi-squared by the number rules from its single, the verdict and the refusals from
// their kinds.

#include "contingency/contingency_core.h"

#include <QString>

namespace Contingency {

// The texts of the results window: the degrees of freedom, chi-squared and the verdict.
struct Texts {
    QString degFree;
    QString chi;
    QString verdict;
};

Texts TextsOf(const Independence& result);

// The message the entry window shows for a table that gives no chi-squared.
QString RefusalText(const Refusal& why);

} // namespace Contingency
