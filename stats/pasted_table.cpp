/*
 * Turns pasted text into lines of cells and reads those cells as columns, pairs, a single series
 * or a small grid. Split walks the UTF-16 text and drives a Splitter, which builds the Table and
 * marks what it met on the way: an over-long cell, words that look like digit groups, a cut at the
 * limits. The reading functions work from the finished Table and its marks, and give either what
 * they read or a Refusal that states the fault. Functions that add to a sample work on a copy, so
 * a refused paste leaves the caller's sample unchanged.
 */
#include "stats/pasted_table.h"

#include "stats/number_rules.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Pasted {

namespace {

// At most this many bytes of a cell are quoted in a message, so that a long text cannot fill
// the screen.
constexpr std::size_t kQuotedLength = 24;
// Stands for an ill-formed byte or a lone surrogate, so that the damage stays in the cell as a
// character instead of vanishing and leaving a different text that might read as a number.
constexpr char32_t kReplacement = 0xFFFD;

bool IsBlankOrBreak(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Expects a code point up to 0x10FFFF that is no surrogate; nothing here checks it. For 0x2212 the
// three-byte branch gives 0xE0 | 2, 0x80 | 0x08 and 0x80 | 0x12, that is E2 88 92, the bytes
// StartsLikeANumber looks for.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The code point at text[i] and the bytes it takes; a byte that starts no well-formed UTF-8
// sequence is one byte of U+FFFD.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1FU, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0FU, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07U, least = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    // Tested before the loop, so that byte() does not read past the end when the text stops inside
    // a sequence.
    if (i + length > text.size())
        return {kReplacement, 1};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0U) != 0x80U)
            return {kReplacement, 1};
        c = (c << 6) | (byte(i + k) & 0x3FU);
    }
    // Refuses a value written in more bytes than it needs: E0 80 AF decodes to 0x2F, below the
    // least 0x800 of three bytes. F4 90 80 80 gives 0x110000 and is refused by the upper bound. As
    // one byte is consumed, the bytes after the lead are then decoded on their own.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {kReplacement, 1};
    return {c, length};
}

// Control and format characters (Unicode categories Cc and Cf), and the line and paragraph
// separators: characters that show nothing, or turn or break the text around them.
bool IsInvisible(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr std::array<Range, 25> kRanges{{
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
        {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
        {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
        {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xFFFE, 0xFFFF},
        {0xD800, 0xDFFF},
    }};
    return std::any_of(kRanges.begin(), kRanges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Pads to at least four hex digits and lets longer values run on: 9 gives "U+0009", 0xE0001 gives
// "U+E0001". Eight digits, the most a 32-bit value needs, still fit the buffer with the prefix and
// the terminator.
std::string Escape(char32_t c) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "U+%04X", static_cast<unsigned>(c));
    return buffer.data();
}

// Builds the table as the text is read, and says when to stop.
class Splitter {
public:
    explicit Splitter(Limits limits) : limits_(limits) {}

    // False once reading should stop, or skip the rest of a cell too long to keep.
    bool character(char32_t c, std::size_t units) {
        lineOpen_ = true;
        // The first character after a blank, tab or line break opens a new cell. The cell is made
        // before units_ is reset, so a push refused at the cell limit leaves inWord_ false and the
        // word uncounted.
        if (!inWord_) {
            if (!push(std::string()))
                return false;
            inWord_ = true;
            ++wordsInField_;
            units_ = 0;
        }
        units_ += units;
        // Length is counted in UTF-16 units, a surrogate pair as 2. The cell keeps what was
        // appended before the limit and the first such place is recorded; cut stays false, which
        // tells Split to skip the rest of this cell and read on.
        if (units_ > kLongestCell) {
            if (!table_.overlong)
                table_.overlong = Place{table_.lines.size(), line_.size() - 1};
            return false;
        }
        AppendUtf8(line_.back(), c);
        return true;
    }
    // Ends the word but not the field, so a run of blanks makes no empty cells: "1  2" gives two
    // cells, both in one field, where endField can check them for digit groups.
    void blank() {
        lineOpen_ = true;
        inWord_ = false;
    }
    bool tab() {
        lineOpen_ = true;
        return endField();
    }
    bool cut() const { return table_.cut; }
    // False once reading should stop: the text goes on past the most lines.
    bool lineBreak() {
        // The line is closed before the count is tested. With a limit of 3, the second break
        // leaves two lines and reading goes on; a third break makes it 3 and cuts, and Split has
        // already dropped breaks at the end, so more text does follow.
        endLine();
        if (table_.lines.size() >= limits_.lines) {
            table_.cut = true;
            return false;
        }
        return true;
    }
    Table finish() {
        // The last line has no break after it and is closed here. After a cut by lines nothing is
        // open; after a cut by cells the line begun is kept, and ReadGrid reports its length.
        if (lineOpen_)
            endLine();
        if (!table_.cut)
            while (!table_.lines.empty() && table_.lines.back().empty())
                table_.lines.pop_back();
        // The table is moved out, so finish() is the last call a Splitter can take.
        return std::move(table_);
    }

private:
    bool push(std::string cell) {
        // The limit covers the whole table: cells_ is not reset at a line end, nor lowered when
        // endLine drops empty cells.
        if (cells_ >= limits_.cells) {
            table_.cut = true;
            return false;
        }
        ++cells_;
        line_.push_back(std::move(cell));
        return true;
    }
    bool endField() {
        // A field without words still takes a cell, so that later cells keep their column: "1",
        // tab, tab, "2" gives "1", "" and "2".
        if (wordsInField_ == 0 && !push(std::string()))
            return false;
        if (wordsInField_ > 1 && !table_.digitGroups)
            noteDigitGroups();
        inWord_ = false;
        wordsInField_ = 0;
        fieldStart_ = line_.size();
        return true;
    }
    void endLine() {
        // Must come before the state is reset below, since noteDigitGroups reads line_ from
        // fieldStart_ and places the result on the line numbered table_.lines.size(), which is
        // this line only until it is stored.
        if (wordsInField_ > 1 && !table_.digitGroups)
            noteDigitGroups();
        // Empty cells at the end of a line carry no position that matters, and a line of tabs
        // alone becomes an empty line, which the readers refuse as such.
        while (!line_.empty() && line_.back().empty())
            line_.pop_back();
        table_.lines.push_back(std::move(line_));
        line_.clear();
        lineOpen_ = false;
        inWord_ = false;
        wordsInField_ = 0;
        fieldStart_ = 0;
    }
    // The words of the field just ended look like one number with blanks between its digit
    // groups: 1 to 3 digits (after an optional sign), then groups of exactly 3 digits, the last
    // of which may carry a fraction.
    void noteDigitGroups() {
        // For "1 024 512.5" the first word has 1 digit, "024" has 3 and "512.5" is tested as
        // "512", so three cells are marked. "10 25" is left alone because "25" has two digits.
        // Values separated by tabs are separate fields and are not joined, but "100 200" with a
        // blank matches.
        const auto digits = [](std::string_view s) {
            return !s.empty() &&
                   std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        std::string_view first = line_[fieldStart_];
        if (!first.empty() && (first.front() == '+' || first.front() == '-'))
            first.remove_prefix(1);
        if (!digits(first) || first.size() > 3)
            return;
        for (std::size_t k = fieldStart_ + 1; k < line_.size(); ++k) {
            std::string_view group = line_[k];
            if (k + 1 == line_.size()) {
                const std::size_t point = group.find('.');
                // The point is set aside only when digits follow it, so a last word "512." keeps
                // its four characters and fails the size test.
                if (point != std::string_view::npos && digits(group.substr(point + 1)))
                    group = group.substr(0, point);
            }
            if (group.size() != 3 || !digits(group))
                return;
        }
        table_.digitGroups = Place{table_.lines.size(), fieldStart_};
        table_.digitGroupCells = line_.size() - fieldStart_;
    }

    Limits limits_;
    Table table_;
    Line line_;
    std::size_t cells_ = 0;
    std::size_t units_ = 0;
    std::size_t wordsInField_ = 0;
    // Index in line_ of the first cell of the current tab-separated field.
    std::size_t fieldStart_ = 0;
    bool inWord_ = false;
    // Set by a character, blank or tab and cleared by endLine, so finish() adds no line for an
    // empty text.
    bool lineOpen_ = false;
};

bool IsSeparator(char16_t c) {
    // The comparison comes first to turn away most characters with one test; the skipping loop in
    // Split calls this for each unit it passes.
    return c <= u' ' && IsBlankOrBreak(c);
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool StartsLikeANumber(std::string_view cell) {
    // The cell must not be empty; IsLabel tests that first. A cell such as "3rd" or "-x" counts as
    // a number gone wrong, so it is refused by name rather than passed over as a label.
    const char c = cell.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' ||
           cell.substr(0, 3) == "\xE2\x88\x92";
}

// The reason a cell's text is refused by the entry rules, or std::nullopt with its value.
std::optional<Refusal> ReadCell(const std::string& text, float& value) {
    if (text.empty())
        return Refusal{.fault = Fault::Empty};
    // A cell with a fixed-width space is refused either way; this decides how. The spaces are
    // taken out and the rest is tested: "1", U+00A0, "024" leaves "1024" and gives SpaceInNumber
    // with the character found, while a word with such a space in it gives NotANumber.
    if (const std::optional<char32_t> space = NumberRules::FixedSpaceIn(text)) {
        std::string without;
        for (std::size_t i = 0; i < text.size();) {
            const auto [c, length] = DecodeUtf8(text, i);
            // Asked about one character at a time: an empty answer differs from c, so the
            // character is kept, and a fixed space equals c and is left out.
            if (NumberRules::FixedSpaceIn(text.substr(i, length)) != c)
                without.append(text, i, length);
            i += length;
        }
        const std::optional<std::string> ungrouped = NumberRules::EntryText(without);
        if (ungrouped && NumberRules::IsNumberText(*ungrouped))
            return Refusal{.fault = Fault::SpaceInNumber, .character = *space};
        return Refusal{.fault = Fault::NotANumber};
    }
    const std::optional<std::string> ungrouped = NumberRules::EntryText(text);
    if (!ungrouped)
        return Refusal{.fault =
                           NumberRules::ActiveCommaRule() == NumberRules::CommaRule::DecimalComma
                               ? Fault::MisplacedDecimalComma
                               : Fault::MisplacedComma};
    if (!NumberRules::IsNumberText(*ungrouped))
        return Refusal{.fault = Fault::NotANumber};
    // LeadingValue stops at a comma and ignores trailing text, so it is used only now that
    // EntryText has dealt with the commas and the whole text has passed IsNumberText. What can
    // still fail is the range: "1e40" is too large for a float. value is written on success alone.
    const std::optional<float> read = NumberRules::LeadingValue(*ungrouped);
    if (!read)
        return Refusal{.fault = Fault::TooLarge};
    value = *read;
    return std::nullopt;
}

// The refusal of the cell at the place, for the fault given.
Refusal CellRefusal(const Table& table, Place place, Refusal refusal) {
    refusal.place = place;
    refusal.byCell = table.hasRows();
    // An empty cell has nothing to quote, and may not exist at all: ReadColumns names a missing
    // cell past the end of a short line, for which at() would throw.
    if (refusal.fault != Fault::Empty)
        refusal.quoted = Quoted(table.lines.at(place.line).at(place.cell));
    return refusal;
}

Refusal CellRefusal(const Table& table, Place place, Fault fault) {
    return CellRefusal(table, place, Refusal{.fault = fault});
}

Refusal EmptyLine(std::size_t line) {
    return Refusal{.fault = Fault::Empty, .place = {line, 0}};
}

// The refusal every reading gives first, for what stopped the reading or a cell it could not
// take: an over-long cell, or a text beyond the limits.
std::optional<Refusal> StoppedEarly(const Table& table) {
    // A cut table is not refused here. ReadColumns and ReadPairs answer it with TooMuch,
    // ReadRowOrColumn with NoRoom and ReadGrid with a fault about rows or columns.
    if (table.overlong)
        return CellRefusal(table, *table.overlong, Fault::TooLongForBox);
    return std::nullopt;
}

std::optional<Refusal> DigitGroupsRefusal(const Table& table) {
    if (!table.digitGroups)
        return std::nullopt;
    const Place at = *table.digitGroups;
    const Line& line = table.lines.at(at.line);
    std::string number;
    for (std::size_t k = at.cell; k < at.cell + table.digitGroupCells; ++k)
        number += (k == at.cell ? "" : " ") + line.at(k);
    // The marked words are joined with single blanks and quoted as one number, "1 024". The cell
    // is pointed out only when the line holds more than these words.
    return Refusal{.fault = Fault::DigitGroups,
                   .place = at,
                   .byCell = table.hasRows() && line.size() > table.digitGroupCells,
                   .quoted = Quoted(number)};
}

bool IsLabelLine(const Line& line) {
    // One number or empty cell makes the line data. The test for an empty line is needed because
    // all_of is true of nothing.
    return !line.empty() && std::all_of(line.begin(), line.end(),
                                        [](const std::string& cell) { return IsLabel(cell); });
}

std::string QuotedLabels(const Line& line, std::size_t from = 0) {
    std::string labels;
    for (std::size_t c = from; c < line.size(); ++c)
        if (!line[c].empty())
            labels += (labels.empty() ? "" : " ") + Quoted(line[c]);
    return labels;
}

} // namespace

std::size_t Table::cellCount() const {
    std::size_t count = 0;
    for (const Line& line : lines)
        count += line.size();
    return count;
}

bool Table::holdsSeveralCells() const {
    // A cut table counts as several cells even if one was kept, since the text went on past it.
    return lines.size() > 1 || cellCount() > 1 || cut;
}

bool Table::hasRows() const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const Line& line) { return line.size() > 1; });
}

Table Split(std::u16string_view text, Limits limits) {
    // Blank lines at the end are dropped: found from the end, so that a long run of them is
    // never built up line by line.
    std::size_t end = text.size();
    // Tabs are dropped here along with blanks and breaks, so the text handed to the Splitter ends
    // in a character of a cell.
    while (end > 0 && IsBlankOrBreak(text[end - 1]))
        --end;
    Splitter splitter(limits);
    for (std::size_t i = 0; i < end; ++i) {
        const char16_t c = text[i];
        bool goOn = true;
        if (c == u'\r' || c == u'\n') {
            // A carriage return followed by a line feed is one break; counted as two it would put
            // an empty line after each line, and the readers refuse those.
            if (c == u'\r' && i + 1 < end && text[i + 1] == u'\n')
                ++i;
            goOn = splitter.lineBreak();
        } else if (c == u'\t') {
            goOn = splitter.tab();
        } else if (c == u' ') {
            splitter.blank();
        } else if (IsHighSurrogate(c) && i + 1 < end && IsLowSurrogate(text[i + 1])) {
            // The high unit carries the upper ten bits above 0x10000 and the low unit the lower
            // ten: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            const char32_t pair = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                                  (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            goOn = splitter.character(pair, 2);
            ++i;
        } else {
            const bool lone = IsHighSurrogate(c) || IsLowSurrogate(c);
            goOn = splitter.character(lone ? kReplacement : c, 1);
        }
        // False has two meanings, told apart by cut(): at a limit reading ends, whereas after an
        // over-long cell it resumes at the next separator.
        if (!goOn && splitter.cut())
            break;
        if (!goOn) {
            // The rest of a cell too long to keep, passed over quickly.
            while (i + 1 < end && !IsSeparator(text[i + 1]))
                ++i;
        }
    }
    return splitter.finish();
}

Table SplitUtf8(std::string_view text, Limits limits) {
    std::u16string wide;
    // Enough for any input: a sequence of one to three bytes becomes one unit, a sequence of four
    // bytes two, and an ill-formed byte one.
    wide.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = DecodeUtf8(text, i);
        if (c >= 0x10000) {
            wide.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            wide.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return Split(wide, limits);
}

std::string Quoted(std::string_view text) {
    std::size_t cut = text.size();
    if (cut > kQuotedLength) {
        cut = kQuotedLength;
        // Steps back to the start of a character the limit would split. If a three-byte character
        // fills bytes 23 to 25, byte 24 is a continuation byte and the cut moves to 23.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U)
            --cut;
    }
    std::string quoted = "\"";
    for (std::size_t i = 0; i < cut;) {
        const auto [c, length] = DecodeUtf8(text, i);
        // Invisible characters are spelled out, so the user can see why a cell that looks right
        // was refused. The limit applies to the bytes of the text, so the escapes can make the
        // quotation longer than that.
        if (IsInvisible(c))
            quoted += Escape(c);
        else
            AppendUtf8(quoted, c);
        i += length;
    }
    return quoted + (cut < text.size() ? "...\"" : "\"");
}

bool IsLabel(std::string_view cell) {
    // The order matters: StartsLikeANumber reads the first character and needs a cell that is not
    // empty. A cell with a fixed-width space is no label, so that ReadCell gets to name the space.
    return !cell.empty() && !StartsLikeANumber(cell) && !NumberRules::FixedSpaceIn(cell) &&
           !NumberRules::IsNumberText(cell);
}

Result<Values> Read(const Table& table) {
    // Neither a cut nor marked digit groups are refused here; a caller that cares tests them
    // itself, as ReadRowOrColumn does for the cut.
    if (const auto stopped = StoppedEarly(table))
        return *stopped;
    Values values;
    values.reserve(table.lines.size());
    for (std::size_t l = 0; l < table.lines.size(); ++l) {
        const Line& line = table.lines[l];
        if (line.empty())
            return EmptyLine(l);
        std::vector<float>& row = values.emplace_back(line.size(), 0.0f);
        for (std::size_t c = 0; c < line.size(); ++c)
            if (auto refusal = ReadCell(line[c], row[c]))
                return CellRefusal(table, {l, c}, *refusal);
    }
    return values;
}

namespace {

// Every cell at the places given read in turn; the first at fault refused.
std::optional<Refusal> ReadInto(const Table& table, Place place, Series& series) {
    float value = 0;
    if (auto refusal = ReadCell(table.lines[place.line][place.cell], value))
        return CellRefusal(table, place, *refusal);
    // The place travels with the value, so that a sample found full later can still name the cell
    // that did not fit.
    series.push_back({value, place});
    return std::nullopt;
}

} // namespace

Result<Columns> ReadColumns(const Table& table, std::size_t mostColumns) {
    if (const auto stopped = StoppedEarly(table))
        return *stopped;
    if (const auto groups = DigitGroupsRefusal(table))
        return *groups;
    if (table.cut)
        return Refusal{.fault = Fault::TooMuch, .expected = kMostValues};
    const std::vector<Line>& lines = table.lines;
    Columns read;
    if (lines.empty()) {
        // An empty table gives one empty column, so that AddAll can take columns.front() without a
        // test.
        read.columns.emplace_back();
        return read;
    }
    std::size_t from = 0;
    // Labels are passed over only when another line follows; a label line standing alone is read
    // as values and refused.
    if (lines.size() > 1 && IsLabelLine(lines.front())) {
        from = 1;
        read.passedOver = QuotedLabels(lines.front());
    }
    if (lines.size() - from == 1) {
        // One row: its cells are the values.
        Series& row = read.columns.emplace_back();
        // The cells of a single row form one series whatever mostColumns is: "1 2 3" gives one
        // column of three values. An empty cell among them is refused by ReadCell.
        for (std::size_t c = 0; c < lines[from].size(); ++c)
            if (auto refusal = ReadInto(table, {from, c}, row))
                return *refusal;
        return read;
    }
    std::size_t width = 0;
    for (std::size_t l = from; l < lines.size(); ++l)
        width = std::max(width, lines[l].size());
    if (width > mostColumns)
        return Refusal{.fault = mostColumns == 1 ? Fault::NotOneSeries : Fault::NotTwoSamples,
                       .place = {from, 0}};
    read.columns.resize(width);
    // A column may end early, in empty cells, but has no gap.
    std::vector<std::optional<Place>> ended(width);
    for (std::size_t l = from; l < lines.size(); ++l) {
        const Line& line = lines[l];
        if (line.empty())
            return EmptyLine(l);
        for (std::size_t c = 0; c < width; ++c) {
            // Short lines and empty cells are treated alike, as the end of that column. With the
            // lines "1, 2", "3" and "4, 5" in two columns, the second column ends on the second
            // line; the 5 then shows it was a gap, and the refusal names the missing cell, not the
            // 5.
            const bool present = c < line.size() && !line[c].empty();
            if (!present) {
                if (!ended[c])
                    ended[c] = Place{l, c};
                continue;
            }
            if (ended[c])
                return CellRefusal(table, *ended[c], Fault::Empty);
            if (auto refusal = ReadInto(table, {l, c}, read.columns[c]))
                return *refusal;
        }
    }
    return read;
}

Result<MdlStats::SampleValues> AddAll(const MdlStats::SampleValues& sample, const Series& series,
                                      const Table& table) {
    using Added = MdlStats::SampleValues::Added;
    // All or nothing: the extended copy is returned only when each value was taken.
    MdlStats::SampleValues extended = sample;
    for (const Value& value : series) {
        const Added added = extended.add(value.value);
        if (added == Added::SampleFull)
            return CellRefusal(table, value.place, Fault::SampleFull);
    }
    return extended;
}

Result<MdlStats::SampleValues> AddAll(const MdlStats::SampleValues& sample, const Table& table) {
    const Result<Columns> read = ReadColumns(table, 1);
    if (!read)
        return read.refusal();
    return AddAll(sample, read->columns.front(), table);
}

Result<Pairs> ReadPairs(const Table& table) {
    if (const auto stopped = StoppedEarly(table))
        return *stopped;
    if (const auto groups = DigitGroupsRefusal(table))
        return *groups;
    if (table.cut)
        return Refusal{.fault = Fault::TooMuch, .expected = kMostValues};
    const std::vector<Line>& lines = table.lines;
    Pairs read;
    std::size_t from = 0;
    if (lines.size() > 1 && IsLabelLine(lines.front())) {
        from = 1;
        read.passedOver = QuotedLabels(lines.front());
    }
    std::size_t otherLength = from;
    // Finds the first line that does not hold two cells, without refusing it yet, so that a bad
    // cell higher up is reported first. Line lengths 2, 2, 3 stop it at the third line, refused
    // with count 3 and expected 2.
    while (otherLength < lines.size() && lines[otherLength].size() == 2)
        ++otherLength;
    // The lines before it are read for an earlier fault; an empty line is named as empty.
    for (std::size_t l = from; l < otherLength; ++l) {
        Series pair;
        for (std::size_t c = 0; c < 2; ++c)
            if (auto refusal = ReadInto(table, {l, c}, pair))
                return *refusal;
        read.pairs.emplace_back(pair[0], pair[1]);
    }
    if (otherLength == lines.size())
        return read;
    if (lines[otherLength].empty())
        return EmptyLine(otherLength);
    return Refusal{.fault = Fault::OtherLength,
                   .place = {otherLength, 0},
                   .count = lines[otherLength].size(),
                   .expected = 2};
}

namespace {

// The pairs added in turn to a copy of the pairs given. A refused pair is named by the cell of
// the value to mend, or, with `namedByY` given, always by its X or always by its Y cell.
Result<MdlStats::PairValues> AddPairs(MdlStats::PairValues extended, const Table& table,
                                      const std::vector<std::pair<Value, Value>>& pairs,
                                      std::optional<bool> namedByY) {
    using Added = MdlStats::PairValues::Added;
    for (const auto& [x, y] : pairs) {
        const Added added = extended.add(x.value, y.value);
        if (added == Added::Yes)
            continue;
        // Without a choice the X cell is named. PairValues refuses a pair only for a full sample,
        // so neither value is at fault and the cell just marks where room ran out.
        const bool byY = namedByY.value_or(false);
        return CellRefusal(table, byY ? y.place : x.place, Fault::SampleFull);
    }
    return extended;
}

} // namespace

Result<MdlStats::PairValues> AddAllPairs(const MdlStats::PairValues& pairs, const Pairs& read,
                                         const Table& table) {
    return AddPairs(pairs, table, read.pairs, std::nullopt);
}

Result<MdlStats::PairValues> AddSeriesAsPairs(const MdlStats::PairValues& pairs, const Series& x,
                                              const Series& y, const Table& lastPasted,
                                              bool lastIsY) {
    const Series& last = lastIsY ? y : x;
    const Series& waiting = lastIsY ? x : y;
    // Lengths are compared before joining, as the loop below indexes y by the size of x. The
    // counts are told from the side of the last paste: 4 values pasted against 5 waiting give
    // count 4, expected 5.
    if (x.size() != y.size())
        return Refusal{.fault = Fault::SeriesLengths,
                       .count = last.size(),
                       .expected = waiting.size(),
                       .observed = lastIsY};
    std::vector<std::pair<Value, Value>> joined;
    joined.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        joined.emplace_back(x[i], y[i]);
    // The two series come from different tables and only the last one is at hand. Passing lastIsY
    // makes a refusal use a place from that table; the other series' place would quote an
    // unrelated cell or throw.
    return AddPairs(pairs, lastPasted, joined, lastIsY);
}

Result<std::vector<std::string>> ReadRowOrColumn(const Table& table, std::size_t first,
                                                 std::size_t boxes, bool observed) {
    if (const auto stopped = StoppedEarly(table))
        return *stopped;
    std::vector<std::string> cells;
    if (table.lines.size() == 1) {
        cells = table.lines.front();
    } else {
        for (const Line& line : table.lines) {
            if (line.size() > 1)
                return Refusal{.fault = Fault::NotOneSeries};
            // An empty line stands as an empty text, so the cells below it keep their position and
            // count; Read then refuses it.
            cells.push_back(line.empty() ? std::string() : line.front());
        }
    }
    // first counts boxes from 1 and must not exceed boxes, or the room would wrap around. Four
    // cells from box 3 of 5 would end at box 6, so they are refused with a room of 5 - 3 + 1 = 3.
    if (table.cut || first + cells.size() - 1 > boxes)
        return Refusal{.fault = Fault::NoRoom,
                       .count = cells.size(),
                       .first = first,
                       .room = boxes - first + 1,
                       .cut = table.cut,
                       .observed = observed};
    // The values are dropped: Read serves here to check the cells, and the caller gets their
    // texts.
    if (const Result<Values> read = Read(table); !read)
        return read.refusal();
    return cells;
}

Result<Grid> ReadGrid(const Table& table) {
    if (const auto stopped = StoppedEarly(table))
        return *stopped;
    const std::vector<Line>& lines = table.lines;
    if (table.cut) {
        // Relies on the table having been split with kGridLimits. Fewer lines than that limit mean
        // the cells ran out first, so the last line is the one that was too long; otherwise there
        // were too many lines.
        if (lines.size() < kGridLimits.lines)
            return Refusal{.fault = Fault::GridColumns,
                           .place = {lines.size() - 1, 0},
                           .count = lines.back().size(),
                           .cut = true};
        return Refusal{.fault = Fault::GridRows, .count = lines.size(), .cut = true};
    }
    Grid grid;
    // A first row of labels, its first cell left empty above a column of labels.
    if (lines.size() > 2 && !lines.front().empty()) {
        const Line& top = lines.front();
        // An empty corner cell is skipped, as it is not a label and would make the whole row count
        // as data. More than two lines are asked for so that two rows of values remain under the
        // labels.
        const std::size_t from = top.front().empty() ? 1 : 0;
        grid.labelRow = from < top.size() &&
                        std::all_of(top.begin() + static_cast<std::ptrdiff_t>(from), top.end(),
                                    [](const std::string& cell) { return IsLabel(cell); });
    }
    const std::size_t firstRow = grid.labelRow ? 1 : 0;
    // Looked for after the label row is set aside, so that its corner does not count. Each line
    // needs more than two cells, which leaves at least two values beside the label.
    grid.labelColumn =
        lines.size() > firstRow &&
        std::all_of(lines.begin() + static_cast<std::ptrdiff_t>(firstRow), lines.end(),
                    [](const Line& line) { return line.size() > 2 && IsLabel(line.front()); });
    const std::size_t firstCell = grid.labelColumn ? 1 : 0;
    const std::size_t rows = lines.size() - firstRow;
    const auto fits = [](std::size_t n) { return n >= 2 && n <= 4; };
    if (!fits(rows))
        return Refusal{.fault = Fault::GridRows, .count = rows};
    // The subtraction is unsigned, and the min keeps it from wrapping for a line shorter than the
    // label column: an empty line counts as 0 and is refused.
    for (std::size_t l = firstRow; l < lines.size(); ++l)
        if (!fits(lines[l].size() - std::min(firstCell, lines[l].size())))
            return Refusal{.fault = Fault::GridColumns,
                           .place = {l, 0},
                           .count = lines[l].size() - std::min(firstCell, lines[l].size())};
    // The first row of values sets the width. Each row has passed the range test by now, so it
    // holds at least two values and the plain subtractions here and below cannot wrap.
    const std::size_t cols = lines[firstRow].size() - firstCell;
    for (std::size_t l = firstRow; l < lines.size(); ++l)
        if (lines[l].size() - firstCell != cols)
            return Refusal{.fault = Fault::OtherLength,
                           .place = {l, 0},
                           .count = lines[l].size() - firstCell,
                           .expected = cols};
    for (std::size_t l = firstRow; l < lines.size(); ++l) {
        Line& row = grid.rows.emplace_back();
        for (std::size_t c = firstCell; c < lines[l].size(); ++c) {
            float value = 0;
            if (auto refusal = ReadCell(lines[l][c], value))
                return CellRefusal(table, {l, c}, *refusal);
            // The grid keeps the text as pasted; the value read was needed only to find a cell at
            // fault.
            row.push_back(lines[l][c]);
        }
    }
    return grid;
}

} // namespace Pasted
