#pragma once

// What the t-test windows write from the core's comparison and its refusals, in the user's
// language: every figure written from its exact value by the number rules, the verdict and the
// refusal from their kinds.

#include "two_sample/t_test_core.h"

#include <QString>

namespace TwoSample {

// The texts of the results window's boxes, from the degrees of freedom to t, and of its verdict
// line; where t has no value, "undefined" and the reason.
struct Texts {
    QString degreesOfFreedom;
    QString meanOne;
    QString meanTwo;
    QString difference;
    QString standardError;
    QString t;
    QString verdict;
};

Texts TextsOf(const Result& result);

// The message the entry window shows for a sample too small to compare.
QString RefusalText(Refused why);

} // namespace TwoSample
