#pragma once

// Shared statistics: the standard deviation from running sums, the critical-value tables, the
// chi-squared cell terms and the significance verdict. Every routine is a pure function.
//
// Values are float, counts and table rows std::int16_t. Each formula works in double and
// rounds to float at the steps stated for it, since the displayed digits depend on them.

#include <cstdint>

namespace MdlStats {

// sumOfSquares - sum*sum/n, the square and the quotient in double, the difference rounded to
// float. Needs n >= 1; gives 0 for smaller n.
float CorrectedSumOfSquares(float sum, float sumOfSquares, std::int16_t n);

// sqrt(correctedSS / (n - 1)): the variance rounded to float, its square root taken in double
// and rounded to float. A variance below 0, which rounding in the running sums can leave for
// values without spread, is taken as 0, so the result is never NaN. Needs n >= 2; gives 0 for
// smaller n.
float StdDevFromCorrected(float correctedSS, std::int16_t n);

// Sample standard deviation from the sum and the sum of squares of n values:
// StdDevFromCorrected(CorrectedSumOfSquares(sum, sumOfSquares, n), n).
float StdDev(float sum, float sumOfSquares, std::int16_t n);

// Size of the rounding noise that float running sums of n values leave in the corrected sum of
// squares formed from them: n * FLT_EPSILON * sumOfSquares. A corrected sum of squares no
// larger than this says nothing about the spread of the values.
float NoiseBoundOfCorrectedSS(float sumOfSquares, std::int16_t n);

// specifiedSS when it lies above NoiseBoundOfCorrectedSS(sumOfSquares, n), otherwise shiftedSS
// (the same sum computed from shifted sums, see ShiftedSums) rounded to float. This mends
// values that lie too close together for their size, such as 10000001, 10000003, 10000002,
// 10000001 and 10000003, whose float sums leave only noise where the sum of squares is 4.
float ResolvedCorrectedSS(float specifiedSS, float sumOfSquares, std::int16_t n, double shiftedSS);

// StdDev through its stored steps, with its corrected sum of squares taken by ResolvedCorrectedSS
// from shiftedSS where the float sums leave only noise.
float ResolvedStdDev(float sum, float sumOfSquares, std::int16_t n, double shiftedSS);

// Critical values. The t and r tables have rows 1 to 33: rows 1 to 30 for 1 to 30 degrees of
// freedom, rows 31 to 33 for bands of larger ones (see TTableRow). The chi-squared tables have
// rows 1 to 9 for 1 to 9 degrees of freedom. A row outside its table reads the nearest row.
float TCrit05(std::int16_t row);
float TCrit01(std::int16_t row);
float RCrit05(std::int16_t row);
float RCrit01(std::int16_t row);
float ChiCrit05(std::int16_t df);
float ChiCrit01(std::int16_t df);

// t-table row for df degrees of freedom: df itself up to 30, 31 for 31 to 60, 32 for 61 to 100
// and 33 above 100. df below 1 gives row 1.
std::int16_t TTableRow(std::int16_t df);

// r-table row for df degrees of freedom: df itself up to 30, 31 for 31 to 50, 32 for 51 to 100
// and 33 above 100. df below 1 gives row 1.
std::int16_t RTableRow(std::int16_t df);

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
