/*
 * Computes chi-squared for the independence of two classifications from a table of counts.
 * TestIndependence has AddMargins write the totals into row 0 and column 0 of the caller's table,
 * has UnusableMargin check them, and only then walks the cells, taking each expected count from
 * those margins. A margin, expected count or term that cannot be used ends the run with a message
 * instead of a figure. The caller's table keeps its new margins even then.
 */
#include "contingency/independence.h"

#include "stats/mdl_stats.h"
#include "stats/number_rules.h"
#include "stats/running_sum.h"

#include <cmath>
#include <optional>

namespace Contingency {

namespace {

const char kOutOfRange[] =
    "The numbers in this table are too large or too small to be used: no chi-squared can be "
    "calculated.";

NoChiSquared AddsUpToZero(const std::string& what) {
    return {what + " adds up to 0: no chi-squared can be calculated."};
}

std::string Numbered(const char* what, int index) {
    return what + numrules::NumberText(static_cast<std::int16_t>(index));
}

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// Row totals, then column totals with the grand total taken column by column.
void AddMargins(CountTable& t, int rows, int cols) {
    // The margins are running sums, so leftovers in the caller's table must be cleared first;
    // starting at column 0 clears the grand total too.
    for (int c = 0; c <= cols; ++c)
        t[0][At(c)] = 0;
    for (int r = 1; r <= rows; ++r)
        t[At(r)][0] = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            t[At(r)][0] = MdlStats::AddToSum(t[At(r)][0], static_cast<double>(t[At(r)][At(c)]));
    // Counts 10, 20 over 30, 40 give row totals 30 and 70, column totals 40 and 60 and a grand
    // total of 100. Each column must be complete before it goes into the grand total.
    for (int c = 1; c <= cols; ++c) {
        for (int r = 1; r <= rows; ++r)
            t[0][At(c)] = MdlStats::AddToSum(t[0][At(c)], static_cast<double>(t[At(r)][At(c)]));
        t[0][0] = MdlStats::AddToSum(t[0][0], static_cast<double>(t[0][At(c)]));
    }
}

// Every expected count divides by the grand total and every cell term by its expected count,
// so each margin must be a finite number other than 0.
std::optional<NoChiSquared> UnusableMargin(const CountTable& t, int rows, int cols) {
    // Starting at row 0 takes in the grand total. Finiteness comes before the tests for 0, as a
    // NaN would pass those unnoticed.
    for (int r = 0; r <= rows; ++r)
        if (!std::isfinite(t[At(r)][0]))
            return NoChiSquared{kOutOfRange};
    for (int c = 1; c <= cols; ++c)
        if (!std::isfinite(t[0][At(c)]))
            return NoChiSquared{kOutOfRange};
    // The whole table is tested before its rows, so a grid of zeros is reported as the table and
    // not as row 1.
    if (t[0][0] == 0)
        return AddsUpToZero("The table");
    for (int r = 1; r <= rows; ++r)
        if (t[At(r)][0] == 0)
            return AddsUpToZero(Numbered("Row ", r));
    for (int c = 1; c <= cols; ++c)
        if (t[0][At(c)] == 0)
            return AddsUpToZero(Numbered("Col ", c));
    return std::nullopt;
}

// Column total times row total, multiplied first, then divided by the grand total.
float ExpectedCount(const CountTable& t, int r, int c) {
    // The product of two floats always fits in a double, so only the final quotient can leave the
    // float range. With totals 40 and 30 out of 100 the count is 1200 / 100 = 12.
    const double product = static_cast<double>(t[0][At(c)]) * static_cast<double>(t[At(r)][0]);
    return static_cast<float>(product / static_cast<double>(t[0][0]));
}

} // namespace

std::variant<Independence, NoChiSquared> TestIndependence(CountTable& table, std::int16_t rows,
                                                          std::int16_t cols) {
    AddMargins(table, rows, cols);
    if (std::optional<NoChiSquared> refusal = UnusableMargin(table, rows, cols))
        return *refusal;

    Independence result;
    // A 3 by 4 table has 2 * 3 = 6 degrees of freedom; only 2 by 2 gives 1 and so takes the Yates
    // term.
    result.degFree = static_cast<std::int16_t>((cols - 1) * (rows - 1));
    const bool yates = result.degFree == 1;
    float warnScore = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const float expected = ExpectedCount(table, r, c);
            // An expected count that underflows to 0 or overflows cannot be divided by.
            if (expected == 0 || !std::isfinite(expected))
                return NoChiSquared{kOutOfRange};
            // A count below 1 passes this test and the next, so it scores 21 in all.
            if (expected < 1)
                warnScore = MdlStats::AddToSum(warnScore, 20.0);
            if (expected < 5)
                warnScore = MdlStats::AddToSum(warnScore, 1.0);
            const float observed = table[At(r)][At(c)];
            const float term = yates ? MdlStats::ChiTermYates(observed, expected)
                                     : MdlStats::ChiTerm(observed, expected);
            result.chi = MdlStats::AddToSum(result.chi, static_cast<double>(term));
            if (!MdlStats::AllFinite(term, result.chi))
                return NoChiSquared{kOutOfRange};
            result.lastExpected = expected;
        }
    }
    // For 2 by 2 the limit is 0.8, so one expected count below 5 already warns; for 3 by 3 it is
    // 1.8 and two are needed. One count below 1 is enough in every size up to 4 by 4.
    const auto limit = static_cast<float>(static_cast<double>(rows * cols) / 5.0);
    result.warn = limit < warnScore;
    return result;
}

} // namespace Contingency
