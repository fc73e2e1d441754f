#pragma once

// The chi-squared test of independence on a table of observed counts of two to four rows by two
// to four columns. Plain C++: the entry window reads its grid into an ObservedTable and hands the
// outcome on through its public variables; the results window writes what ResultTextsFor gives
// for them.

#include "chart/chart_data.h"
#include "stats/outcome.h"

#include <array>
#include <cstdint>
#include <string>

namespace Contingency {

inline constexpr int kMaxStates = 4;

// The cells of the table in use as read, indexed [row - 1][column - 1].
struct ObservedTable {
    std::int16_t rows = 2; // 2, 3 or 4
    std::int16_t cols = 2; // 2, 3 or 4
    std::array<std::array<float, kMaxStates>, kMaxStates> counts{};
};

// One cell as a chart draws it.
struct Cell {
    float observed = 0;
    float expected = 0; // column total times row total, divided by the grand total
    bool expectedBelowFive() const { return expected < 5; }
};

// What the results window shows: every figure as its text, the verdict's caption, and whether
// the warning that the result is unreliable stands.
struct ResultTexts {
    std::string degFree;
    std::string chi;
    std::string verdict;
    bool warning = false;
};

struct Independence {
    float chi = 0;          // as stored: handed on and judged, never its rounded text
    float lastExpected = 0; // the expected count of the last cell, bottom right
    bool warn = false;      // expected counts too small for a reliable result
    std::int16_t degFree = 0;
    std::int16_t rows = 0;
    std::int16_t cols = 0;
    std::array<std::array<Cell, kMaxStates>, kMaxStates> cells{}; // [row - 1][column - 1]
    ResultTexts shown;
};

// The results window's texts for the outcome handed on: the degrees of freedom, chi-squared
// rounded to two places, the verdict on the stored value, and the warning.
ResultTexts ResultTextsFor(std::int16_t degFree, float chi, bool warn);

// Forms the row, column and grand totals and chi-squared, with Yates's correction when the table
// has one degree of freedom, every value stored in single precision after each step. A cell adds
// 20 to the warning score when its expected count is below 1 and a further 1 when it is below 5;
// the result is flagged unreliable when the score exceeds a fifth of the number of cells.
//
// A table with a row, a column or the whole summing to 0 has no expected counts to divide by,
// and one whose totals, expected counts or terms leave the single-precision range cannot be
// computed: both are refused, with the reason in words for the user.
MdlStats::Outcome<Independence> TestIndependence(const ObservedTable& observed);

// The chart of the test: each cell's observed count beside its expected one, row by row, the
// small expected counts marked.
Chart::ChartData ChartOf(const Independence& result);

} // namespace Contingency
