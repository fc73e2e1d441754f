// Fuzz target for the paste reader: Split and every reading of its table.
//
// Any clipboard may reach the reader. Checked for every input and every window's limits: the
// table stays within the limits and holds no separator in a cell; a paste is taken whole or not
// at all, its sums those of adding its values one by one; and every refusal quotes valid UTF-8
// with no control or format character left to turn or hide the message around it.

#include "fuzz/property.h"
#include "stats/pasted_table.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF) with no C0 or C1
// control, no bidi control (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) and no BOM.
bool IsShownSafely(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t length = b < 0x80   ? 1
                             : b < 0xC2 ? 0
                             : b < 0xE0 ? 2
                             : b < 0xF0 ? 3
                             : b < 0xF5 ? 4
                                        : 0;
        if (length == 0 || i + length > s.size())
            return false;
        char32_t c = length == 1 ? b : b & (0xFFU >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0U) != 0x80U)
                return false;
            c = (c << 6) | (next & 0x3FU);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
            (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
            return false;
        i += length;
    }
    return true;
}

void CheckRefusal(const Pasted::Refusal& refusal, std::string_view text) {
    Require(IsShownSafely(refusal.quoted), "a refusal quotes valid UTF-8, shown safely", text);
}

void CheckTable(const Pasted::Table& table, Pasted::Limits limits, std::string_view text) {
    Require(table.lines.size() <= limits.lines, "no more lines than the limit", text);
    Require(table.cellCount() <= limits.cells, "no more cells than the limit", text);
    for (const Pasted::Line& line : table.lines) {
        Require(line.empty() || !line.back().empty(), "no line ends in an empty cell", text);
        for (const std::string& cell : line) {
            Require(cell.find_first_of(" \t\r\n") == std::string::npos,
                    "no cell holds a blank, tab or line break", text);
            Require(cell.size() <= 4 * Pasted::kLongestCell, "no cell is kept longer than a box",
                    text);
        }
    }
    Require(table.cut || table.lines.empty() || !table.lines.back().empty(),
            "blank lines at the end are dropped", text);
}

// The sums and count of a sample, bit for bit.
bool SameSample(const MdlStats::SampleValues& a, const MdlStats::SampleValues& b) {
    if (a.count() != b.count() || a.values() != b.values())
        return false;
    for (int power = 1; power <= a.powers(); ++power)
        if (std::bit_cast<std::uint32_t>(a.sum(power)) !=
            std::bit_cast<std::uint32_t>(b.sum(power)))
            return false;
    return true;
}

void CheckSample(const Pasted::Table& table, std::string_view text) {
    MdlStats::SampleValues before(4);
    before.add(1.5f);
    const auto read = Pasted::ReadColumns(table, 2);
    if (!read)
        return CheckRefusal(read.refusal(), text);
    Require(!read->columns.empty() && read->columns.size() <= 2, "one or two columns", text);
    Require(IsShownSafely(read->passedOver), "labels passed over are shown safely", text);
    for (const Pasted::Series& series : read->columns) {
        const auto added = Pasted::AddAll(before, series, table);
        if (!added) {
            CheckRefusal(added.refusal(), text);
            continue;
        }
        // Re-adding the values one by one gives the same sample.
        MdlStats::SampleValues typed = before;
        for (const Pasted::Value& value : series)
            Require(typed.add(value.value) == MdlStats::SampleValues::Added::Yes,
                    "every value taken whole can be typed in", text);
        Require(SameSample(*added, typed), "a paste's sums are those of adding its values", text);
    }
    Require(before.count() == 1, "the sample pasted into is never changed", text);
}

void CheckPairs(const Pasted::Table& table, std::string_view text) {
    const auto read = Pasted::ReadPairs(table);
    if (!read)
        return CheckRefusal(read.refusal(), text);
    const auto added = Pasted::AddAllPairs({}, *read, table);
    if (!added)
        return CheckRefusal(added.refusal(), text);
    Require(added->pairs().size() == read->pairs.size(), "every pair read is entered", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const Pasted::Limits limits :
         {Pasted::kSampleLimits, Pasted::kRowLimits, Pasted::kGridLimits, Pasted::Limits{3, 4}}) {
        const Pasted::Table table = Pasted::SplitUtf8(text, limits);
        CheckTable(table, limits, text);
        CheckSample(table, text);
        CheckPairs(table, text);
        if (const auto row = Pasted::ReadRowOrColumn(table, 2, 4, false); !row)
            CheckRefusal(row.refusal(), text);
        if (const auto grid = Pasted::ReadGrid(table); !grid)
            CheckRefusal(grid.refusal(), text);
        else
            Require(grid->rows.size() >= 2 && grid->rows.size() <= 4, "a grid of 2 to 4 rows",
                    text);
        if (const auto values = Pasted::Read(table); !values)
            CheckRefusal(values.refusal(), text);
    }
    return 0;
}
