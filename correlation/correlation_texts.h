#pragma once

// What the correlation windows write from the core's result and its refusals, in the user's
// language: the coefficient written from its exact value by the number rules, the verdict and
// the refusals from their kinds.

#include "correlation/correlation_core.h"

#include <QString>

namespace Correlation {

// The texts of the results window: the degrees of freedom, the coefficient and the verdict.
struct Texts {
    QString degFree;
    QString coefficient;
    QString verdict;
};

Texts TextsOf(const Result& result);

// The message the entry window shows for pairs that give no coefficient.
QString RefusalText(Refused why);

} // namespace Correlation
