#pragma once

// Shared statistics: the critical-value tables, the chi-squared cell terms and the significance
// verdict. Every routine is a pure function.
//
// Values are float, counts and table rows std::int16_t. The cell terms work in double and round
// to float at the steps stated for them, since the displayed digits depend on them.

#include <cstdint>

namespace MdlStats {

// Critical values. The t and r tables have rows 1 to 33: rows 1 to 30 for 1 to 30 degrees of
// freedom, rows 31 to 33 for bands of larger ones, which the verdicts no longer use: beyond 30
// they take the exact quantile (TCritical, RCritical).
// The chi-squared tables have rows 1 to 9 for 1 to 9 degrees of freedom. A row outside its
// table reads the nearest row.
float TCrit05(std::int16_t row);
float TCrit01(std::int16_t row);
float RCrit05(std::int16_t row);
float RCrit01(std::int16_t row);
float ChiCrit05(std::int16_t df);
float ChiCrit01(std::int16_t df);

// The two critical values a statistic is judged against, at p = .05 and at p = .01.
struct CriticalValues {
    float at05;
    float at01;
};

// Two-sided critical values of t for df degrees of freedom: the table's own row for 1 to 30,
// and beyond 30 the exact quantiles of Student's t at df, held in single. df below 1 reads
// row 1. df is an int: two full samples give more degrees of freedom than a 16-bit count holds.
CriticalValues TCritical(int df);

// Critical values of the correlation coefficient r for df degrees of freedom, likewise: the
// table's own row for 1 to 30, beyond that r = t / sqrt(df + t^2) from the exact quantile t,
// held in single.
CriticalValues RCritical(int df);

// (observed - expected)^2 / expected: the difference rounded to float, then the square divided
// by expected in double and rounded once. expected must not be 0.
float ChiTerm(float observed, float expected);

// (|observed - expected| - 0.5)^2 / expected, with Yates's correction: the corrected difference
// formed in double from the unrounded difference and then rounded to float, its square divided
// by expected in double and rounded once. Not clamped: equal arguments give 0.25 / expected.
float ChiTermYates(float observed, float expected);

enum class Verdict { NotSignificant, AtP05, AtP01 };

// Not significant when crit05 exceeds the statistic, else significant at p = .05 when crit01
// exceeds it, else at p = .01. A statistic equal to a critical value is significant at that
// level.
Verdict Judge(float statistic, float crit05, float crit01);

} // namespace MdlStats
