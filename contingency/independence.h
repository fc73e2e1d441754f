#pragma once

// The chi-squared test of independence on a table of observed counts of two to four rows by
// two to four columns. Plain C++: the entry window reads the grid into a CountTable and hands
// the outcome on through its public variables.

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace Contingency {

// Indexed [row][column]. Rows and columns 1 to 4 hold the observed counts; row 0 and column 0
// hold the margins: [r][0] the total of row r, [0][c] the total of column c, [0][0] the grand
// total.
using CountTable = std::array<std::array<float, 5>, 5>;

struct Independence {
    float chi = 0;
    float lastExpected = 0; // the expected count of the last cell, bottom right
    bool warn = false;      // expected counts too small for a reliable result
    std::int16_t degFree = 0;
};

// Why no chi-squared can be formed, in words for the user.
struct NoChiSquared {
    std::string message;
};

// Fills the margins of the table and computes chi-squared, with Yates's correction when the
// table has one degree of freedom. A cell adds 20 to the warning score when its expected count
// is below 1 and a further 1 when it is below 5; the result is flagged unreliable when the
// score exceeds a fifth of the number of cells. Every value is held in float after each step.
//
// A table with a row, a column or the whole summing to 0 has no expected counts to divide by,
// and one whose totals, expected counts or terms leave the float range cannot be computed:
// both give NoChiSquared.
std::variant<Independence, NoChiSquared> TestIndependence(CountTable& table, std::int16_t rows,
                                                          std::int16_t cols);

} // namespace Contingency
