#pragma once

// What the one-sample windows write from the core's description and its refusals, in the
// user's language: every figure written from its exact value by the number rules, every verdict
// and refusal from its kind.

#include "one_sample/one_sample_core.h"

#include <QString>

namespace OneSample {

// The texts of the results window, box by box, each verdict after its coefficient.
struct Texts {
    QString degreesOfFreedom;
    QString mean;
    QString standardDeviation;
    QString standardError;
    QString interval95;
    QString interval99;
    QString skewness;
    QString skewnessVerdict;
    QString kurtosis;
    QString kurtosisVerdict;
};

Texts TextsOf(const Result& result);

// The message the entry window shows for a sample that is not described.
QString RefusalText(Refused why);

} // namespace OneSample
