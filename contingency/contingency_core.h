#pragma once

// The chi-squared test of independence on a table of observed counts of two to four rows by two
// to four columns. Plain C++: the entry window reads its grid into an ObservedTable and hands the
// outcome on to the results window.

#include "chart/chart_data.h"
#include "stats/mdl_stats.h"
#include "stats/outcome.h"

#include <array>
#include <cstdint>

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

struct Independence {
    float chi = 0;     // as stored: handed on and judged, never its rounded text
    bool warn = false; // expected counts too small for a reliable result
    std::int16_t degFree = 0;
    MdlStats::Verdict verdict = MdlStats::Verdict::NotSignificant;
    std::int16_t rows = 0;
    std::int16_t cols = 0;
    std::array<std::array<Cell, kMaxStates>, kMaxStates> cells{}; // [row - 1][column - 1]
};

// Why no chi-squared is formed, with the row and column (from 1) a kind names.
struct Refusal {
    enum class Kind {
        OutOfRange,        // a total, an expected count or a term leaves the single range
        TableAddsUpToZero, // the grand total is 0
        RowAddsUpToZero,   // row `row` adds up to 0
        ColAddsUpToZero,   // column `col` adds up to 0
        ExpectedBelowZero, // the cell at row `row`, column `col` has an expected count below 0
    };
    Kind kind;
    int row = 0;
    int col = 0;
};

// The verdict on chi-squared as stored, not as shown, against the critical values for degFree
// degrees of freedom.
MdlStats::Verdict VerdictOf(std::int16_t degFree, float chi);

// Forms the row, column and grand totals and chi-squared, with Yates's correction when the table
// has one degree of freedom, every value stored in single precision after each step. A cell adds
// 20 to the warning score when its expected count is below 1 and a further 1 when it is below 5;
// the result is flagged unreliable when the score exceeds a fifth of the number of cells.
//
// A table with a row, a column or the whole summing to 0 has no expected counts to divide by,
// and one whose totals, expected counts or terms leave the single-precision range cannot be
// computed: both are refused. The verdict judges chi-squared as stored.
MdlStats::Outcome<Independence, Refusal> TestIndependence(const ObservedTable& observed);

// The chart of the test: each cell's observed count beside its expected one, row by row, the
// small expected counts marked.
Chart::ChartData ChartOf(const Independence& result);

} // namespace Contingency
