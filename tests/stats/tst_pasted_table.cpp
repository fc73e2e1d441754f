/*
 * Checks the way from pasted text to sample values. Split cuts the text into lines and cells
 * within limits; Read, ReadPairs, ReadColumns and ReadGrid turn that table into numbers or counts;
 * AddAll and AddSeriesAsPairs put values into a sample. Each step returns either its result or a
 * refusal that names the fault, the place and the quoted cell, so the tests compare whole
 * refusals. Places count lines and cells from 0. The comma rule is shared with NumberRules and is
 * put back after use.
 */
#include "stats/pasted_table.h"

#include "stats/number_rules.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using MdlStats::SampleValues;

// Lets a refusal be a column of a test table and be fetched from it.
Q_DECLARE_METATYPE(Pasted::Refusal)

namespace QTest {
// A refusal as a test failure shows it.
template <> inline char* toString(const Pasted::Refusal& t) {
    // QtTest frees the returned text with delete[], so it has to be a copy made by qstrdup. The
    // byte array it is copied from is gone at the end of the statement.
    return qstrdup(QStringLiteral("fault %1 at line %2 cell %3 (by cell %4) quoting %5, "
                                  "counts %6/%7, character %8")
                       .arg(static_cast<int>(t.fault))
                       .arg(t.place.line)
                       .arg(t.place.cell)
                       .arg(t.byCell)
                       .arg(QString::fromStdString(t.quoted))
                       .arg(t.count)
                       .arg(t.expected)
                       .arg(static_cast<uint>(t.character))
                       .toUtf8()
                       .constData());
}
} // namespace QTest

namespace {

using Cells = QList<QStringList>;

// Turns the table into Qt lists that a test can write out and compare. A blank line becomes an
// empty row, so it still counts.
Cells CellsOf(const Pasted::Table& table) {
    Cells cells;
    for (const Pasted::Line& line : table.lines) {
        QStringList row;
        for (const std::string& cell : line)
            row << QString::fromStdString(cell);
        cells << row;
    }
    return cells;
}

// Passes no limits, so the defaults of Split apply; the test of the limits depends on that.
Pasted::Table TableOf(const QString& text) {
    return Pasted::Split(text.toStdU16String());
}

Pasted::Refusal Cell(Pasted::Fault fault, std::size_t line, std::size_t cell, bool byCell,
                     const std::string& quoted) {
    // Members not named here keep their defaults, so a comparison also fails if a refusal carries
    // an unexpected count or character.
    return {.fault = fault, .place = {line, cell}, .byCell = byCell, .quoted = quoted};
}

// Works on its own copy and adds the space character that the refusal should name.
Pasted::Refusal Space(Pasted::Refusal refusal, char32_t space) {
    refusal.character = space;
    return refusal;
}

// Repeats one value, which is a quick way to bring a sample close to its largest count.
SampleValues SampleOf(int powers, int count, float value) {
    SampleValues sample(powers);
    for (int i = 0; i < count; ++i)
        sample.add(value);
    return sample;
}

// The count, every running sum and the shifted sums, bit for bit.
std::vector<std::uint64_t> Snapshot(const SampleValues& sample) {
    // The number of sums depends on the powers the sample keeps, so samples with different powers
    // give snapshots of different length.
    std::vector<std::uint64_t> bits{static_cast<std::uint64_t>(sample.count())};
    for (int power = 1; power <= sample.powers(); ++power)
        bits.push_back(std::bit_cast<std::uint32_t>(sample.sum(power)));
    bits.push_back(std::bit_cast<std::uint64_t>(sample.shifted().sumOfDeviations()));
    return bits;
}

} // namespace

class TestPastedTable : public QObject {
    Q_OBJECT
private slots:
    void splitsLinesAndCells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<bool>("several");
        // A line break ends a line and does not open another, so the last one adds no empty line.
        QTest::newRow("column, last line break") << "12.5\n13\n" << Cells{{"12.5"}, {"13"}} << true;
        // A carriage return with its line feed is one break; counted as two, it would put a blank
        // line after each value.
        QTest::newRow("Windows line breaks") << "1\r\n2\r\n" << Cells{{"1"}, {"2"}} << true;
        QTest::newRow("lone carriage returns") << "1\r2" << Cells{{"1"}, {"2"}} << true;
        QTest::newRow("two columns by tabs") << "1\t2\n3\t4\n"
                                             << Cells{{"1", "2"}, {"3", "4"}} << true;
        // A run of blanks separates cells once and makes none at the edges, while each tab counts
        // by itself. That is why the row with two tabs further down holds an empty cell.
        QTest::newRow("runs of blanks") << "  1   -2.5  " << Cells{{"1", "-2.5"}} << true;
        QTest::newRow("blanks about tabs") << " 1 \t 2 " << Cells{{"1", "2"}} << true;
        QTest::newRow("empty cell between tabs") << "1\t\t3" << Cells{{"1", "", "3"}} << true;
        // Empty cells at the end of a line are dropped, so tabs left over from a wider selection
        // do not count as missing values.
        QTest::newRow("empty cells at line end") << "1\t2\t\t\n" << Cells{{"1", "2"}} << true;
        // Kept so that the line numbers in a refusal match the pasted text; only blank lines at
        // the end go.
        QTest::newRow("blank line inside kept") << "1\n\n2" << Cells{{"1"}, {}, {"2"}} << true;
        QTest::newRow("blank lines at end dropped") << "1\n \n\t\n" << Cells{{"1"}} << false;
        QTest::newRow("comma stays in its cell") << "1,024 5" << Cells{{"1,024", "5"}} << true;
        QTest::newRow("one cell and its line break") << "42\r\n" << Cells{{"42"}} << false;
        QTest::newRow("one word, not a number") << "abc" << Cells{{"abc"}} << false;
        // One filled cell, but the blank line before it is kept, so the text does not count as a
        // single entry.
        QTest::newRow("blank line before one cell") << "\n42" << Cells{{}, {"42"}} << true;
        QTest::newRow("nothing") << "" << Cells{} << false;
    }
    void splitsLinesAndCells() {
        QFETCH(QString, text);
        QFETCH(Cells, cells);
        QFETCH(bool, several);
        const Pasted::Table table = TableOf(text);
        QCOMPARE(CellsOf(table), cells);
        QCOMPARE(table.holdsSeveralCells(), several);
    }

    // Every cell by the typed entry rule: thousands groups taken out, then the whole text read.
    void readsEveryCellInTheTablesShape() {
        // Lines may differ in length. 1,024 loses its comma, 3D2 reads as 3e2, that is 300, and +7
        // stands alone in its line.
        const auto values = Pasted::Read(TableOf("1,024\t-2.5e1\n.5  3D2\n+7\n"));
        QVERIFY(values);
        QCOMPARE(*values, (Pasted::Values{{1024.0f, -25.0f}, {0.5f, 300.0f}, {7.0f}}));
    }

    // Where the interface reads a decimal comma, each line of a pasted column is read by it.
    void readsADecimalCommaLineByLine() {
        // Both texts are read before the rule is put back, and the checks come after that, so a
        // failing check cannot leave the decimal comma set for later tests.
        NumberRules::SetCommaRule(NumberRules::CommaRule::DecimalComma);
        const auto values = Pasted::Read(TableOf("25,7\n1,024\n3.5\n"));
        const auto mixed = Pasted::Read(TableOf("25,7\n1,024.5\n"));
        NumberRules::SetCommaRule(NumberRules::CommaRule::GroupsThousands);
        QVERIFY(values);
        QCOMPARE(*values, (Pasted::Values{{25.7f}, {1.024f}, {3.5f}}));
        QVERIFY(!mixed);
        // The second line holds both a comma and a point, which the decimal-comma rule does not
        // allow. The refusal has a fault of its own, different from a misplaced thousands comma.
        QCOMPARE(mixed.refusal(),
                 Cell(Pasted::Fault::MisplacedDecimalComma, 1, 0, false, "\"1,024.5\""));
    }

    // In these rows byCell is true just where some line holds more than one cell; in a single
    // column the line is enough to find the fault.
    void namesTheFirstCellAtFault_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Pasted::Refusal>("refusal");
        using Pasted::Fault;
        // Two cells are wrong here, and the earlier one is reported, so the order of reading
        // decides.
        QTest::newRow("misplaced comma") << "1\n2\n12,5\nabc\n"
                                         << Cell(Fault::MisplacedComma, 2, 0, false, "\"12,5\"");
        QTest::newRow("not a number")
            << "1\n2abc" << Cell(Fault::NotANumber, 1, 0, false, "\"2abc\"");
        // 1e39 has the shape of a number but exceeds the float range, so it gets its own fault and
        // is not called text.
        QTest::newRow("beyond single range, by cell")
            << "1 2\n3 1e39" << Cell(Fault::TooLarge, 1, 1, true, "\"1e39\"");
        QTest::newRow("blank line") << "1\n\n2" << Cell(Fault::Empty, 1, 0, false, "");
        QTest::newRow("empty cell") << "1\t\t3" << Cell(Fault::Empty, 0, 1, true, "");
        // Quoted at most 24 bytes long, never cutting a character: the cut falls inside "é".
        QTest::newRow("long text quoted short")
            << "1\n" + QString(23, u'a') + QStringLiteral("\u00e9bcdef")
            << Cell(Fault::NotANumber, 1, 0, false, "\"" + std::string(23, 'a') + "...\"");
        // What turns or hides text is shown as its code, so no message reads backwards.
        QTest::newRow("bidi override shown as its code")
            << QStringLiteral("1\n\u202e123 abc")
            << Cell(Fault::NotANumber, 1, 0, true, "\"U+202E123\"");
        // Each such character is replaced by U+ and its code in hexadecimal, while the ordinary
        // letters between them stay as they are.
        QTest::newRow("control and format characters")
            << QStringLiteral("1\n\u0007x\u200bx\u00ad")
            << Cell(Fault::NotANumber, 1, 0, false, "\"U+0007xU+200BxU+00AD\"");
        // U+2212 is read as a minus, so the first line passes as -2.5. The second fails because of
        // its x and is quoted with the sign as it was pasted.
        QTest::newRow("minus sign is read")
            << QStringLiteral("\u22122.5\n\u2212x")
            << Cell(Fault::NotANumber, 1, 0, false, "\"\xE2\x88\x92x\"");
        // A no-break space does not separate cells, so the digits stay together in one cell. The
        // fault names the space, which looks like any other on the screen. The expected text is
        // split into two literals because a hex escape would otherwise swallow the digits after
        // it.
        QTest::newRow("no-break space inside a number")
            << QStringLiteral("1\n1\u00a0024")
            << Space(Cell(Fault::SpaceInNumber, 1, 0, false,
                          "\"1\xC2\xA0"
                          "024\""),
                     0xA0);
        QTest::newRow("thin space inside a number") << QStringLiteral("-12\u2009345.5\n2")
                                                    << Space(Cell(Fault::SpaceInNumber, 0, 0, false,
                                                                  "\"-12\xE2\x80\x89"
                                                                  "345.5\""),
                                                             0x2009);
        // Without digits on both sides the space is not the trouble, so this is an ordinary text
        // fault and no character is named.
        QTest::newRow("no-break space in a word") << QStringLiteral("1\nab\u00a0c")
                                                  << Cell(Fault::NotANumber, 1, 0, false,
                                                          "\"ab\xC2\xA0"
                                                          "c\"");
    }
    void namesTheFirstCellAtFault() {
        QFETCH(QString, text);
        QFETCH(Pasted::Refusal, refusal);
        const auto values = Pasted::Read(TableOf(text));
        QVERIFY(!values);
        QCOMPARE(values.refusal(), refusal);
    }

    void readsTheMinusSignAsMinus() {
        // The sign is read both in front of the number and in the exponent, so the second cell is
        // 1e-2, that is 0.01.
        const auto values = Pasted::Read(TableOf(QStringLiteral("\u22122.5\t1e\u22122")));
        QVERIFY(values);
        QCOMPARE(*values, (Pasted::Values{{-2.5f, 0.01f}}));
    }

    // Blank-separated cells that read as one number with grouped digits are never taken as
    // several values; tabs, commas and decimals in the cells keep their meaning.
    void refusesDigitsGroupedByBlanks_data() {
        // The line is only looked at in refused rows; the others carry 0 as a filler.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("line");
        QTest::newRow("thousands") << "5\n1 024\n2 048" << true << 1;
        QTest::newRow("millions, fraction, sign") << "-12 345 678.5\n3" << true << 0;
        QTest::newRow("split by a tab") << "1\t024\n2\t048" << false << 0;
        // 0245 has four digits and cannot be a group of thousands, so the cells stay two values.
        QTest::newRow("four digits after") << "1 0245\n2 0489" << false << 0;
        // In the first line the fraction comes before the blank, and in the second a further cell
        // follows the fraction. Neither line reads as one grouped number.
        QTest::newRow("decimals") << "1.5 024\n2 048.5 7" << false << 0;
    }
    void refusesDigitsGroupedByBlanks() {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(int, line);
        const Pasted::Table table = TableOf(text);
        const auto pairs = Pasted::ReadPairs(table);
        const auto columns = Pasted::ReadColumns(table, 2);
        // Only this one fault is tested. A row that is not refused for its grouping may still fail
        // for another reason, such as three cells in a line where ReadColumns takes two columns.
        // The refusal is asked for only after the result is known to have failed.
        QCOMPARE(!pairs && pairs.refusal().fault == Pasted::Fault::DigitGroups, refused);
        QCOMPARE(!columns && columns.refusal().fault == Pasted::Fault::DigitGroups, refused);
        if (refused)
            QCOMPARE(pairs.refusal().place.line, static_cast<std::size_t>(line));
    }

    // One column or one row; two columns where allowed, the shorter ending in empty cells; a
    // first line of labels over numbers passed over.
    void readsColumns_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("most");
        QTest::addColumn<QList<QList<float>>>("columns");
        QTest::addColumn<QString>("passedOver");
        QTest::addColumn<int>("fault"); // -1 when read
        const int read = -1;
        QTest::newRow("column") << "1\n2\n3" << 1 << QList<QList<float>>{{1, 2, 3}} << "" << read;
        // A single line is one series across its cells, whether tabs or blanks separate them.
        QTest::newRow("row") << "1\t2 3" << 1 << QList<QList<float>>{{1, 2, 3}} << "" << read;
        QTest::newRow("header over a column")
            << "Sepal.Length\n5.1\n4.9" << 1 << QList<QList<float>>{{5.1f, 4.9f}}
            << "\"Sepal.Length\"" << read;
        // The labels in the first line are passed over and handed back in quotes. The last line
        // has no second cell, which just ends the second column at two values.
        QTest::newRow("two columns, second shorter")
            << "A\tB\n1\t2\n3\t4\n5" << 2 << QList<QList<float>>{{1, 3, 5}, {2, 4}} << "\"A\" \"B\""
            << read;
        // The tab at the start of the second line leaves its first cell empty, so the first column
        // ends after one value.
        QTest::newRow("two columns, first shorter")
            << "1\t2\n\t4" << 2 << QList<QList<float>>{{1}, {2, 4}} << "" << read;
        QTest::newRow("a gap in a column") << "1\t2\n3\n5\t6" << 2 << QList<QList<float>>{} << ""
                                           << static_cast<int>(Pasted::Fault::Empty);
        QTest::newRow("two columns where one belongs")
            << "1\t2\n3\t4" << 1 << QList<QList<float>>{} << ""
            << static_cast<int>(Pasted::Fault::NotOneSeries);
        QTest::newRow("three columns") << "1\t2\t3\n4\t5\t6" << 2 << QList<QList<float>>{} << ""
                                       << static_cast<int>(Pasted::Fault::NotTwoSamples);
        // 1x4 over numbers is taken for a mistyped value. Passing it over as a label would drop a
        // value from the sample without a word.
        QTest::newRow("a number gone wrong is no header")
            << "1x4\n2\n3" << 1 << QList<QList<float>>{} << ""
            << static_cast<int>(Pasted::Fault::NotANumber);
        // Only the first line may hold labels; the same kind of text further down is a fault.
        QTest::newRow("header, then a bad line")
            << "Length\n2\nabc" << 1 << QList<QList<float>>{} << ""
            << static_cast<int>(Pasted::Fault::NotANumber);
    }
    void readsColumns() {
        QFETCH(QString, text);
        QFETCH(int, most);
        QFETCH(QList<QList<float>>, columns);
        QFETCH(QString, passedOver);
        QFETCH(int, fault);
        const auto read = Pasted::ReadColumns(TableOf(text), static_cast<std::size_t>(most));
        // A row that expects a fault ends here, since there are no columns to compare. The fault
        // is compared as an int because the column uses -1 for a successful read.
        if (fault >= 0) {
            QVERIFY(!read);
            QCOMPARE(static_cast<int>(read.refusal().fault), fault);
            return;
        }
        QVERIFY(read);
        QList<QList<float>> values;
        for (const Pasted::Series& series : read->columns) {
            QList<float>& column = values.emplaceBack();
            for (const Pasted::Value& value : series)
                column << value.value;
        }
        QCOMPARE(values, columns);
        QCOMPARE(QString::fromStdString(read->passedOver), passedOver);
    }

    // A table of counts with a first row and a first column of labels, as a spreadsheet copies
    // one, gives its counts; anything else is read whole.
    void readsAGridWithoutItsLabels_data() {
        // The rows give the same four counts with different labels around them, so one expected
        // grid serves them all and only the two flags change.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("labelRow");
        QTest::addColumn<bool>("labelColumn");
        QTest::newRow("both, corner empty")
            << "\tBrown\tBlue\nBlack\t68\t20\nBrown\t119\t84" << true << true;
        // Without a corner the first line has one cell fewer than the others. Its labels still
        // belong to the columns after the label column.
        QTest::newRow("both, no corner")
            << "Brown\tBlue\nBlack\t68\t20\nBrown\t119\t84" << true << true;
        QTest::newRow("first row") << "Brown Blue\n68 20\n119 84" << true << false;
        QTest::newRow("first column") << "Black\t68\t20\nBrown\t119\t84" << false << true;
        QTest::newRow("none") << "68\t20\n119\t84" << false << false;
    }
    void readsAGridWithoutItsLabels() {
        QFETCH(QString, text);
        QFETCH(bool, labelRow);
        QFETCH(bool, labelColumn);
        const auto grid = Pasted::ReadGrid(TableOf(text));
        QVERIFY(grid);
        // ReadGrid hands the counts on as text, so the cells are compared as strings.
        QCOMPARE(grid->rows, (std::vector<Pasted::Line>{{"68", "20"}, {"119", "84"}}));
        QCOMPARE(grid->labelRow, labelRow);
        QCOMPARE(grid->labelColumn, labelColumn);
        // A label among the counts is a fault of its cell.
        const auto bad = Pasted::ReadGrid(TableOf("x\t1\n2\t3"));
        QVERIFY(!bad);
        QCOMPARE(bad.refusal(), Cell(Pasted::Fault::NotANumber, 0, 0, true, "\"x\""));
    }

    // Reading stops once a text passes the limits, whatever its size; blank lines at the end
    // are passed over without being built up.
    void readsNoFurtherThanTheLimits() {
        // Two million breaks before a value would each need a line of their own; the same breaks
        // after the last value must cost none.
        const QString breaks(2'000'000, u'\n');
        const Pasted::Table longRun = TableOf(breaks + "1");
        QVERIFY(longRun.cut);
        QCOMPARE(longRun.lines.size(), Pasted::kSampleLimits.lines);
        // A table that was cut is refused as a whole, so no sample is filled from the part that
        // was kept.
        QCOMPARE(Pasted::ReadColumns(longRun, 1).refusal().fault, Pasted::Fault::TooMuch);

        const Pasted::Table trailing = TableOf("1\n2" + breaks);
        QVERIFY(!trailing.cut);
        QCOMPARE(CellsOf(trailing), (Cells{{"1"}, {"2"}}));

        QString manyCells;
        for (int i = 0; i < 100; ++i)
            manyCells += "1\t";
        // The narrower grid limits are passed in place of the defaults. One hundred cells exceed
        // them, and exactly the allowed number is kept.
        const Pasted::Table wide = Pasted::Split(manyCells.toStdU16String(), Pasted::kGridLimits);
        QVERIFY(wide.cut);
        QCOMPARE(wide.cellCount(), Pasted::kGridLimits.cells);

        const Pasted::Table longCell = TableOf("1\n" + QString(40'000, u'7'));
        // The digits form one cell in the second line. The table notes the place of the overlong
        // cell and keeps no more than kLongestCell of it, yet reading still refuses it.
        QCOMPARE(longCell.overlong, (Pasted::Place{1, 0}));
        QVERIFY(longCell.lines[1][0].size() <= Pasted::kLongestCell);
        QCOMPARE(Pasted::Read(longCell).refusal().fault, Pasted::Fault::TooLongForBox);
    }

    // Two columns pasted one at a time are paired only when their lengths match.
    void pairsTwoSeries() {
        const Pasted::Table xs = TableOf("1\n2\n3\n4");
        const Pasted::Table ys = TableOf("2\n4\n6\n8");
        const auto x = Pasted::ReadColumns(xs, 1);
        const auto y = Pasted::ReadColumns(ys, 1);
        // The pairs join values of equal position, so the fourth is 4 with 8. They go into the
        // sample given first, here an empty one.
        const auto paired = Pasted::AddSeriesAsPairs({}, x->columns[0], y->columns[0], ys, true);
        QVERIFY(paired);
        QCOMPARE(paired->pairs().size(), std::size_t{4});
        QCOMPARE(paired->pairs()[3], (MdlStats::Pair{4, 8}));
        const Pasted::Table shorter = TableOf("2\n4\n6");
        const auto three = Pasted::ReadColumns(shorter, 1);
        const auto refused =
            Pasted::AddSeriesAsPairs({}, x->columns[0], three->columns[0], shorter, true);
        QVERIFY(!refused);
        QCOMPARE(refused.refusal().fault, Pasted::Fault::SeriesLengths);
        // The refusal carries both lengths: 3 for the series just pasted and 4 for the one it
        // should match.
        QCOMPARE(refused.refusal().count, std::size_t{3});
        QCOMPARE(refused.refusal().expected, std::size_t{4});
    }

    // The values go in line by line and cell by cell, with the sums a value-by-value entry
    // gives, and the sample pasted into is never changed.
    void addsEveryValueToACopy() {
        const SampleValues sample = SampleOf(4, 2, 0.1f);
        const auto before = Snapshot(sample);
        const auto added = Pasted::AddAll(sample, TableOf("333.3\n-2.5e-3\n1e7\n"));
        QVERIFY(added);
        SampleValues typed = SampleOf(4, 2, 0.1f);
        // Entered in the same order as the pasted lines, because float sums depend on it: with
        // values from -0.0025 to 1e7, another order may round differently and change the bits.
        for (const float x : {333.3f, -2.5e-3f, 1e7f})
            typed.add(x);
        QCOMPARE(Snapshot(*added), Snapshot(typed));
        QCOMPARE(added->values(), typed.values());
        // AddAll returns a new sample, so the one pasted into must still have the bits it had
        // before the call.
        QCOMPARE(Snapshot(sample), before);
    }

    void refusesAPasteThatPassesALimit_data() {
        QTest::addColumn<int>("powers");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Pasted::Refusal>("refusal");
        using Pasted::Fault;
        QTest::newRow("sample full")
            << 2 << 32766 << "1\n2\n3" << Cell(Fault::SampleFull, 1, 0, false, "\"2\"");
        QTest::newRow("entry rule first")
            << 2 << 32766 << "1\n2\nx" << Cell(Fault::NotANumber, 2, 0, false, "\"x\"");
    }
    void refusesAPasteThatPassesALimit() {
        QFETCH(int, powers);
        QFETCH(int, held);
        QFETCH(QString, text);
        QFETCH(Pasted::Refusal, refusal);
        const SampleValues sample = SampleOf(powers, held, 1.0f);
        const auto added = Pasted::AddAll(sample, TableOf(text));
        QVERIFY(!added);
        QCOMPARE(added.refusal(), refusal);
        // A refused paste adds nothing, not even the value that still had room.
        QCOMPARE(sample.count(), static_cast<std::int16_t>(held));
    }
};

QTEST_APPLESS_MAIN(TestPastedTable)
#include "tst_pasted_table.moc"
