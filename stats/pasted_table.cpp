#include "stats/pasted_table.h"

#include "stats/entry_messages.h"
#include "stats/number_rules.h"

#include <algorithm>

namespace Pasted {

namespace {

// At most this many characters of a cell are quoted in a message, so that a long text cannot
// fill the screen.
constexpr std::size_t kQuotedLength = 24;

bool IsBlank(char c) {
    return c == ' ';
}

// The lines of the text, without their line breaks.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(begin));
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// Adds the cells of one tab-separated field: itself when it is empty, else its blank-separated
// words.
void AddCellsOfField(std::string_view field, Line& cells) {
    bool anyWord = false;
    std::size_t i = 0;
    while (i < field.size()) {
        while (i < field.size() && IsBlank(field[i]))
            ++i;
        if (i == field.size())
            break;
        const std::size_t wordEnd = std::min(field.find(' ', i), field.size());
        cells.emplace_back(field.substr(i, wordEnd - i));
        anyWord = true;
        i = wordEnd;
    }
    if (!anyWord)
        cells.emplace_back();
}

Line SplitLine(std::string_view text) {
    Line cells;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t tab = text.find('\t', begin);
        AddCellsOfField(text.substr(begin, tab == std::string_view::npos ? tab : tab - begin),
                        cells);
        if (tab == std::string_view::npos)
            break;
        begin = tab + 1;
    }
    while (!cells.empty() && cells.back().empty())
        cells.pop_back();
    return cells;
}

// What the cell holds, in quotes, cut short with "..." when long. A cut never splits the bytes
// of one UTF-8 character.
std::string Quoted(const std::string& text) {
    if (text.size() <= kQuotedLength)
        return '"' + text + '"';
    std::size_t cut = kQuotedLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U)
        --cut;
    return '"' + text.substr(0, cut) + "...\"";
}

std::string PlaceText(const Table& table, std::size_t line, std::size_t cell) {
    std::string place = "Line " + std::to_string(line + 1);
    if (table.hasRows())
        place += ", cell " + std::to_string(cell + 1);
    return place;
}

// The reason a cell's text is refused by the entry rules, or nullptr with its value.
const char* ReadCell(const std::string& text, float& value) {
    const std::optional<std::string> ungrouped = NumberRules::EntryText(text);
    if (!ungrouped)
        return NumberRules::ActiveCommaRule() == NumberRules::CommaRule::DecimalComma
                   ? EntryMessages::kPastedMisplacedDecimalComma
                   : EntryMessages::kPastedMisplacedComma;
    if (!NumberRules::IsNumberText(*ungrouped))
        return EntryMessages::kPastedNotANumber;
    const std::optional<float> read = NumberRules::LeadingValue(*ungrouped);
    if (!read)
        return EntryMessages::kPastedTooLarge;
    value = *read;
    return nullptr;
}

} // namespace

std::size_t Table::cellCount() const {
    std::size_t count = 0;
    for (const Line& line : lines)
        count += line.size();
    return count;
}

bool Table::holdsSeveralCells() const {
    return lines.size() > 1 || cellCount() > 1;
}

bool Table::hasRows() const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const Line& line) { return line.size() > 1; });
}

Table Split(std::string_view text) {
    Table table;
    for (const std::string_view line : Lines(text))
        table.lines.push_back(SplitLine(line));
    while (!table.lines.empty() && table.lines.back().empty())
        table.lines.pop_back();
    return table;
}

std::string FaultMessage(const Table& table, std::size_t line, std::size_t cell,
                         const char* reason) {
    const std::string& text = table.lines.at(line).at(cell);
    if (text.empty())
        return PlaceText(table, line, cell) + ' ' + EntryMessages::kPastedEmpty + ". " +
               EntryMessages::kPastedNothingEntered;
    return PlaceText(table, line, cell) + " holds " + Quoted(text) + ": " + reason + ". " +
           EntryMessages::kPastedNothingEntered;
}

MdlStats::Outcome<Values> Read(const Table& table) {
    Values values;
    values.reserve(table.lines.size());
    for (std::size_t l = 0; l < table.lines.size(); ++l) {
        const Line& line = table.lines[l];
        if (line.empty())
            return MdlStats::Refusal{"Line " + std::to_string(l + 1) + ' ' +
                                     EntryMessages::kPastedEmpty + ". " +
                                     EntryMessages::kPastedNothingEntered};
        std::vector<float>& row = values.emplace_back(line.size(), 0.0f);
        for (std::size_t c = 0; c < line.size(); ++c)
            if (const char* reason = ReadCell(line[c], row[c]))
                return MdlStats::Refusal{FaultMessage(table, l, c, reason)};
    }
    return values;
}

std::optional<MdlStats::Refusal> LineOfOtherLength(const Table& table, std::size_t cells) {
    for (std::size_t l = 0; l < table.lines.size(); ++l) {
        const std::size_t held = table.lines[l].size();
        if (held != cells)
            return MdlStats::Refusal{
                "Line " + std::to_string(l + 1) + " holds " + std::to_string(held) +
                (held == 1 ? " cell " : " cells ") + EntryMessages::kPastedCellsWhereEachLineHolds +
                ' ' + std::to_string(cells) + ". " + EntryMessages::kPastedNothingEntered};
    }
    return std::nullopt;
}

MdlStats::Outcome<MdlStats::SampleValues> AddAll(const MdlStats::SampleValues& sample,
                                                 const Table& table) {
    const MdlStats::Outcome<Values> values = Read(table);
    if (!values)
        return MdlStats::Refusal{values.refusal()};
    using Added = MdlStats::SampleValues::Added;
    MdlStats::SampleValues extended = sample;
    for (std::size_t l = 0; l < values->size(); ++l) {
        for (std::size_t c = 0; c < (*values)[l].size(); ++c) {
            const Added added = extended.add((*values)[l][c]);
            if (added == Added::SampleFull)
                return MdlStats::Refusal{
                    FaultMessage(table, l, c, EntryMessages::kPastedSampleFull)};
            if (added == Added::TooLarge)
                return MdlStats::Refusal{
                    FaultMessage(table, l, c, EntryMessages::kPastedTotalsTooLarge)};
        }
    }
    return extended;
}

namespace {

// The pairs of a pasted table, X and Y on each line, read by the rules of typed values; or the
// refusal naming the first line at fault, whether it holds other than two cells or a cell that
// is no number.
MdlStats::Outcome<Values> ReadPairs(const Table& table) {
    const auto& lines = table.lines;
    const auto otherLength =
        std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.size() != 2; });
    if (otherLength == lines.end())
        return Read(table);
    // The lines before it are read for an earlier fault; an empty line is named as empty.
    const auto readTo = otherLength->empty() ? otherLength + 1 : otherLength;
    MdlStats::Outcome<Values> before = Read({{lines.begin(), readTo}});
    if (!before)
        return before;
    return *LineOfOtherLength(table, 2);
}

// The pairs added in turn to a copy of the pairs given: the copy holding them all, or the refusal
// naming the cell whose value a pair could not take.
MdlStats::Outcome<MdlStats::PairValues> AddPairs(const MdlStats::PairValues& pairs,
                                                 const Table& table, const Values& values) {
    using Added = MdlStats::PairValues::Added;
    MdlStats::PairValues extended = pairs;
    for (std::size_t l = 0; l < values.size(); ++l) {
        switch (extended.add(values[l][0], values[l][1])) {
        case Added::Yes:
            break;
        case Added::SampleFull:
            return MdlStats::Refusal{FaultMessage(table, l, 0, EntryMessages::kPastedSampleFull)};
        case Added::XTooLarge:
            return MdlStats::Refusal{
                FaultMessage(table, l, 0, EntryMessages::kPastedTotalsTooLarge)};
        case Added::YTooLarge:
            return MdlStats::Refusal{
                FaultMessage(table, l, 1, EntryMessages::kPastedTotalsTooLarge)};
        }
    }
    return extended;
}

} // namespace

MdlStats::Outcome<MdlStats::PairValues> AddAllPairs(const MdlStats::PairValues& pairs,
                                                    const Table& table) {
    const MdlStats::Outcome<Values> values = ReadPairs(table);
    if (!values)
        return MdlStats::Refusal{values.refusal()};
    return AddPairs(pairs, table, *values);
}

} // namespace Pasted
