#pragma once

// What the genetic-ratio windows write from the core's fit and its refusals, in the user's
// language: chi-squared by the number rules from its single, the verdict and the refusals from
// their kinds.

#include "genetic_ratios/genetic_ratios_core.h"

#include <QString>

namespace GeneticRatios {

// The texts of the results window: the degrees of freedom, chi-squared and the verdict.
struct Texts {
    QString degFree;
    QString chi;
    QString verdict;
};

Texts TextsOf(const Fit& fit);

// The message the entry window shows for counts that give no chi-squared.
QString RefusalText(const Refusal& why);

} // namespace GeneticRatios
