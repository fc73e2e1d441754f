#pragma once

// A pasted text cut into lines and cells, as a spreadsheet copies a block of cells, and read by
// the same entry rules as a typed value. A paste is entered whole or not at all: the first cell
// at fault is named in one plain message by its line (and cell) and what it holds.

#include "stats/outcome.h"
#include "stats/pair_values.h"
#include "stats/sample_values.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pasted {

// The cells of one line, left to right.
using Line = std::vector<std::string>;

struct Table {
    std::vector<Line> lines;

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
// are dropped.
Table Split(std::string_view text);

// The values of a table, line by line and cell by cell, in the table's shape.
using Values = std::vector<std::vector<float>>;

// Every cell read as a typed value is read: the thousands-group comma rule, the number test and
// the single-precision range. The first cell at fault (or the first empty line) is refused.
MdlStats::Outcome<Values> Read(const Table& table);

// The message that refuses the whole paste for a fault in the cell given (lines and cells
// counted from 0): names its line (and cell, when the table has rows), quotes what it holds
// and gives the reason, one of EntryMessages::kPasted....
std::string FaultMessage(const Table& table, std::size_t line, std::size_t cell,
                         const char* reason);

// The first line that does not hold exactly `cells` cells, refused with a message naming it;
// std::nullopt when every line does. For windows that take a fixed number of values a line.
std::optional<MdlStats::Refusal> LineOfOtherLength(const Table& table, std::size_t cells);

// Reads the table and adds every value, line by line and cell by cell, to a copy of the sample:
// the copy holding them all, or a refusal naming the first cell at fault, whether it breaks an
// entry rule or would pass a limit of the sample (full, or a running sum out of range). The
// sample itself is never changed, so a window takes the result only when every value fits.
MdlStats::Outcome<MdlStats::SampleValues> AddAll(const MdlStats::SampleValues& sample,
                                                 const Table& table);

// The same for a table of pairs, X and Y on each line: a line of other than two cells is
// refused too, unless a cell before it is at fault first.
MdlStats::Outcome<MdlStats::PairValues> AddAllPairs(const MdlStats::PairValues& pairs,
                                                    const Table& table);

} // namespace Pasted
