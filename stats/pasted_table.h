#pragma once

// A pasted text cut into lines and cells, as a spreadsheet copies a block of cells, and read by
// the same entry rules as a typed value. A paste is entered whole or not at all: a refusal names
// the first line (and cell) at fault, quotes what it holds and says why. Refusals are kinds with
// their arguments; the windows write them as sentences in the user's language.

#include "stats/pair_values.h"
#include "stats/sample_values.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Pasted {

// The cells of one line, left to right, in UTF-8.
using Line = std::vector<std::string>;

// The most characters (UTF-16 code units, as a box counts them) a cell may hold: what a box
// holds, so that a cell is never cut and read as another number.
inline constexpr std::size_t kLongestCell = 32767;

// How much of a text a window reads: once the text holds more lines or more cells than these,
// reading stops, so that a clipboard of any size is answered at once and in little memory.
struct Limits {
    std::size_t lines;
    std::size_t cells;
};
// The most values a sample holds.
inline constexpr std::size_t kMostValues = 32767;
// A sample, or a sample of pairs: its values in one or two columns, and a line of labels.
inline constexpr Limits kSampleLimits{kMostValues + 1, 2 * (kMostValues + 1)};
// A row of ratio boxes: four numbers, and one more so that a paste too long is counted.
inline constexpr Limits kRowLimits{5, 5};
// The grid: 4 x 4 counts with a row and a column of labels.
inline constexpr Limits kGridLimits{5, 25};

struct Place {
    std::size_t line = 0; // counted from 0
    std::size_t cell = 0;
    bool operator==(const Place&) const = default;
};

struct Table {
    std::vector<Line> lines;
    // Reading stopped before the end of the text: it holds more than the limits.
    bool cut = false;
    // The first cell longer than kLongestCell, kept short.
    std::optional<Place> overlong;
    // The first run of blank-separated cells that looks like one number with its digits grouped
    // by blanks ("1 024", "12 345 678.5"): its first cell and how many cells it spans.
    std::optional<Place> digitGroups;
    std::size_t digitGroupCells = 0;

    std::size_t cellCount() const;
    // More than one line or more than one cell: a paste to be entered as several values. A
    // text of one cell is pasted into the box as if it were typed.
    bool holdsSeveralCells() const;
    // True when some line holds more than one cell: faults are then named by line and cell.
    bool hasRows() const;
};

// Lines end at "\n", "\r\n" or "\r"; blank lines at the end (a spreadsheet's last line break
// among them) are dropped, a blank line elsewhere is kept with no cells. Within a line each tab
// ends a cell, so "1\t\t3" holds an empty second cell; between tabs, runs of blanks separate
// cells too, and blanks at either end of a cell are set aside. Empty cells at the end of a line
// are dropped. The text is read only as far as the limits allow.
Table Split(std::u16string_view text, Limits limits = kSampleLimits);
// The same for a UTF-8 text (any bytes: a byte that is not UTF-8 reads as U+FFFD).
Table SplitUtf8(std::string_view text, Limits limits = kSampleLimits);

// Why a paste is refused. The sentence for each kind is written by the windows.
enum class Fault : std::uint8_t {
    // A cell, named by its line (and cell, when the table has rows) and quoted:
    NotANumber,
    MisplacedComma,
    MisplacedDecimalComma, // where the comma is the decimal point: both marks, or two commas
    TooLarge,              // beyond the single-precision range
    SampleFull,            // a sample holds at most kMostValues
    TooLongForBox,         // longer than kLongestCell
    SpaceInNumber,         // a no-break, thin or other fixed space inside it: `character` names it
    DigitGroups,           // blank-separated cells that look like one number's digit groups
    Empty,                 // the line (or the cell) is empty: nothing quoted
    // The shape of the text:
    OtherLength,       // the line holds `count` cells where each line must hold `expected`
    TooMuch,           // more than `expected` values (reading stopped)
    NotOneSeries,      // more than one row and more than one column
    NotTwoSamples,     // wider than two columns (t test, sample 1)
    SampleOneNotEmpty, // two columns, but sample 1 already holds values
    SampleOneTooSmall, // two columns whose first holds `count`, fewer than `expected`
    NoRoom,            // boxes `first` to 4 hold `room`; the text `count` (more with `cut`)
    GridRows,          // the text holds `count` lines (more with `cut`), not 2 to 4
    GridColumns,       // the line holds `count` cells, not 2 to 4
    SeriesLengths,     // a column of `count` values for a waiting column of `expected`
    TextInBox,         // the box holds text not yet entered or cleared
};

struct Refusal {
    Fault fault = Fault::NotANumber;
    Place place{};
    bool byCell = false;  // name the cell as well as the line
    std::string quoted{}; // the cell's text as shown: escapes for invisible characters, cut short
    std::size_t count = 0;
    std::size_t expected = 0;
    std::size_t first = 0; // NoRoom: the box pasted into, from 1
    std::size_t room = 0;  // NoRoom: how many boxes from it
    bool cut = false;      // the count is a lower bound: the text holds more
    bool observed = false; // NoRoom: the observed boxes, else the predicted ones; SeriesLengths: Y
    char32_t character = 0;
    bool operator==(const Refusal&) const = default;
};

// A result or the refusal of the whole paste.
template <class T> class Result {
public:
    // cppcheck-suppress noExplicitConstructor
    Result(T value) : value_(std::move(value)) {} // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Result(Refusal refusal) : value_(std::move(refusal)) {} // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return std::holds_alternative<T>(value_); }
    const T& operator*() const {
        assert(*this);
        return std::get<T>(value_);
    }
    const T* operator->() const { return &**this; }
    const Refusal& refusal() const {
        assert(!*this);
        return std::get<Refusal>(value_);
    }

private:
    std::variant<T, Refusal> value_;
};

// What a cell's text shows in a message: in quotes, control and format characters (and bytes
// that are not UTF-8) written as visible escapes such as U+202E, and cut short with "..." when
// long, never inside a character. Always valid UTF-8.
std::string Quoted(std::string_view text);

// A cell that looks like a label rather than a number gone wrong: it does not start like a
// number (a digit, a sign, a point or a comma) and fails the number test.
bool IsLabel(std::string_view cell);

// One value of a paste, with the cell it came from.
struct Value {
    float value = 0;
    Place place{};
};
using Series = std::vector<Value>;

// The values of a paste into a sample: one column of the text, or one row, or (where two are
// allowed) two columns side by side, of which the shorter may end in empty cells. A first line
// of labels over numbers is passed over.
struct Columns {
    std::vector<Series> columns;
    // The labels passed over, quoted, or empty.
    std::string passedOver;
};
Result<Columns> ReadColumns(const Table& table, std::size_t mostColumns);

// The values of each cell of the table in its shape, by the entry rules; the first cell at fault
// (or the first empty line) refused.
using Values = std::vector<std::vector<float>>;
Result<Values> Read(const Table& table);

// The series added in turn to a copy of the sample: the copy holding them all, or the refusal
// naming the first value that would pass a limit of the sample (full, or a running sum out of
// range). The sample itself is never changed.
Result<MdlStats::SampleValues> AddAll(const MdlStats::SampleValues& sample, const Series& series,
                                      const Table& table);
// Reads a paste of one column or one row and adds it to a copy of the sample, as above.
Result<MdlStats::SampleValues> AddAll(const MdlStats::SampleValues& sample, const Table& table);

// The pairs of a paste, X and Y on each line (a first line of labels passed over): a line of
// other than two cells is refused, unless a cell before it is at fault first. Pairs split by
// blanks that look like a number's digit groups are refused.
struct Pairs {
    std::vector<std::pair<Value, Value>> pairs;
    std::string passedOver;
};
Result<Pairs> ReadPairs(const Table& table);
// The pairs added in turn to a copy of the pairs given.
Result<MdlStats::PairValues> AddAllPairs(const MdlStats::PairValues& pairs, const Pairs& read,
                                         const Table& table);
// Two columns pasted one at a time, X then Y (or Y then X): the pairs of equal-length series.
Result<MdlStats::PairValues> AddSeriesAsPairs(const MdlStats::PairValues& pairs, const Series& x,
                                              const Series& y, const Table& lastPasted,
                                              bool lastIsY);

// The texts of a row or column pasted into box `first` (from 1) of a row of `boxes` boxes, each
// checked by the entry rules to be typed in as it is; `observed` names the row in the refusal.
Result<std::vector<std::string>> ReadRowOrColumn(const Table& table, std::size_t first,
                                                 std::size_t boxes, bool observed);

// The texts of a pasted table for a grid of 2 to 4 rows and 2 to 4 columns, each checked by the
// entry rules; a first row and a first column of labels are passed over.
struct Grid {
    std::vector<Line> rows;
    bool labelRow = false;
    bool labelColumn = false;
};
Result<Grid> ReadGrid(const Table& table);

} // namespace Pasted
