#include "contingency/contingency_core.h"

#include "stats/mdl_stats.h"
#include "stats/stored.h"

#include <cassert>
#include <cmath>
#include <optional>

namespace Contingency {

namespace {

using MdlStats::Stored;

// Indexed [row][column]. Rows and columns 1 to 4 hold the observed counts; row 0 and column 0
// the margins: [r][0] the total of row r, [0][c] the total of column c, [0][0] the grand total.
using Table = std::array<std::array<float, kMaxStates + 1>, kMaxStates + 1>;

using Kind = Refusal::Kind;

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// The observed counts with their row totals, then the column totals with the grand total taken
// column by column, each new total stored.
Table WithMargins(const ObservedTable& observed) {
    Table t{};
    const int rows = observed.rows;
    const int cols = observed.cols;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            t[At(r)][At(c)] = observed.counts[At(r - 1)][At(c - 1)];
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            t[At(r)][0] = Stored(static_cast<double>(t[At(r)][At(c)]) + t[At(r)][0]);
    for (int c = 1; c <= cols; ++c) {
        for (int r = 1; r <= rows; ++r)
            t[0][At(c)] = Stored(static_cast<double>(t[At(r)][At(c)]) + t[0][At(c)]);
        t[0][0] = Stored(static_cast<double>(t[0][At(c)]) + t[0][0]);
    }
    return t;
}

// Every expected count divides by the grand total and every cell term by its expected count,
// so each margin must be a finite number other than 0.
std::optional<Refusal> UnusableMargin(const Table& t, int rows, int cols) {
    for (int r = 0; r <= rows; ++r)
        if (!std::isfinite(t[At(r)][0]))
            return Refusal{Kind::OutOfRange};
    for (int c = 1; c <= cols; ++c)
        if (!std::isfinite(t[0][At(c)]))
            return Refusal{Kind::OutOfRange};
    if (t[0][0] == 0)
        return Refusal{Kind::TableAddsUpToZero};
    for (int r = 1; r <= rows; ++r)
        if (t[At(r)][0] == 0)
            return Refusal{Kind::RowAddsUpToZero, r};
    for (int c = 1; c <= cols; ++c)
        if (t[0][At(c)] == 0)
            return Refusal{Kind::ColAddsUpToZero, 0, c};
    return std::nullopt;
}

// Column total times row total, multiplied first, then divided by the grand total.
float ExpectedCount(const Table& t, int r, int c) {
    return Stored(static_cast<double>(t[0][At(c)]) * t[At(r)][0] / t[0][0]);
}

} // namespace

MdlStats::Verdict VerdictOf(std::int16_t degFree, float chi) {
    return MdlStats::Judge(chi, MdlStats::ChiCrit05(degFree), MdlStats::ChiCrit01(degFree));
}

MdlStats::Outcome<Independence, Refusal> TestIndependence(const ObservedTable& observed) {
    const int rows = observed.rows;
    const int cols = observed.cols;
    assert(rows >= 2 && rows <= kMaxStates && cols >= 2 && cols <= kMaxStates);
    const Table table = WithMargins(observed);
    if (std::optional<Refusal> refusal = UnusableMargin(table, rows, cols))
        return *refusal;

    Independence result;
    result.rows = observed.rows;
    result.cols = observed.cols;
    result.degFree = static_cast<std::int16_t>((cols - 1) * (rows - 1));
    const bool yates = result.degFree == 1;
    float warnScore = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const float expected = ExpectedCount(table, r, c);
            // An expected count that underflows to 0 or overflows cannot be divided by.
            if (expected == 0 || !std::isfinite(expected))
                return Refusal{Kind::OutOfRange};
            // A count below 0 would give its term, and maybe chi-squared, a negative value.
            if (expected < 0)
                return Refusal{Kind::ExpectedBelowZero, r, c};
            if (expected < 1)
                warnScore = Stored(static_cast<double>(warnScore) + 20);
            if (expected < 5)
                warnScore = Stored(static_cast<double>(warnScore) + 1);
            const float count = table[At(r)][At(c)];
            const float term = yates ? MdlStats::ChiTermYates(count, expected)
                                     : MdlStats::ChiTerm(count, expected);
            result.chi = Stored(static_cast<double>(term) + result.chi);
            if (!std::isfinite(term) || !std::isfinite(result.chi))
                return Refusal{Kind::OutOfRange};
            result.cells[At(r - 1)][At(c - 1)] = {count, expected};
        }
    }
    result.warn = Stored(rows * cols / 5.0) < warnScore;
    result.verdict = VerdictOf(result.degFree, result.chi);
    return result;
}

Chart::ChartData ChartOf(const Independence& result) {
    Chart::ContingencyChart chart{{}, result.chi};
    for (int r = 1; r <= result.rows; ++r) {
        for (int c = 1; c <= result.cols; ++c) {
            const Cell& cell = result.cells.at(At(r - 1)).at(At(c - 1));
            chart.cells.push_back({r, c, cell.observed, cell.expected, cell.expectedBelowFive()});
        }
    }
    return chart;
}

} // namespace Contingency
