#include "stats/pasted_table.h"

#include "stats/number_rules.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using MdlStats::SampleValues;

namespace {

using Cells = QList<QStringList>;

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

Pasted::Table TableOf(const QString& text) {
    return Pasted::Split(text.toStdString());
}

SampleValues SampleOf(int powers, int count, float value) {
    SampleValues sample(powers);
    for (int i = 0; i < count; ++i)
        sample.add(value);
    return sample;
}

// The count, every running sum and the shifted sums, bit for bit.
std::vector<std::uint64_t> Snapshot(const SampleValues& sample) {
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
        QTest::newRow("column, last line break") << "12.5\n13\n" << Cells{{"12.5"}, {"13"}} << true;
        QTest::newRow("Windows line breaks") << "1\r\n2\r\n" << Cells{{"1"}, {"2"}} << true;
        QTest::newRow("lone carriage returns") << "1\r2" << Cells{{"1"}, {"2"}} << true;
        QTest::newRow("two columns by tabs") << "1\t2\n3\t4\n"
                                             << Cells{{"1", "2"}, {"3", "4"}} << true;
        QTest::newRow("runs of blanks") << "  1   -2.5  " << Cells{{"1", "-2.5"}} << true;
        QTest::newRow("blanks about tabs") << " 1 \t 2 " << Cells{{"1", "2"}} << true;
        QTest::newRow("empty cell between tabs") << "1\t\t3" << Cells{{"1", "", "3"}} << true;
        QTest::newRow("empty cells at line end") << "1\t2\t\t\n" << Cells{{"1", "2"}} << true;
        QTest::newRow("blank line inside kept") << "1\n\n2" << Cells{{"1"}, {}, {"2"}} << true;
        QTest::newRow("blank lines at end dropped") << "1\n \n\t\n" << Cells{{"1"}} << false;
        QTest::newRow("comma stays in its cell") << "1,024 5" << Cells{{"1,024", "5"}} << true;
        QTest::newRow("one cell and its line break") << "42\r\n" << Cells{{"42"}} << false;
        QTest::newRow("one word, not a number") << "abc" << Cells{{"abc"}} << false;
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
        const auto values = Pasted::Read(TableOf("1,024\t-2.5e1\n.5  3D2\n+7\n"));
        QVERIFY(values);
        QCOMPARE(*values, (Pasted::Values{{1024.0f, -25.0f}, {0.5f, 300.0f}, {7.0f}}));
    }

    // Where the interface reads a decimal comma, each line of a pasted column is read by it.
    void readsADecimalCommaLineByLine() {
        NumberRules::SetCommaRule(NumberRules::CommaRule::DecimalComma);
        const auto values = Pasted::Read(TableOf("25,7\n1,024\n3.5\n"));
        const auto mixed = Pasted::Read(TableOf("25,7\n1,024.5\n"));
        NumberRules::SetCommaRule(NumberRules::CommaRule::GroupsThousands);
        QVERIFY(values);
        QCOMPARE(*values, (Pasted::Values{{25.7f}, {1.024f}, {3.5f}}));
        QVERIFY(!mixed);
        QVERIFY(QString::fromStdString(mixed.refusal()).startsWith(u"Line 2 holds \"1,024.5\""));
    }

    void namesTheFirstCellAtFault_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("misplaced comma")
            << "1\n2\n12,5\nabc\n"
            << "Line 3 holds \"12,5\": \".\" is the decimal point, and \",\" may only group "
               "thousands (as in 1,024). Nothing was entered.";
        QTest::newRow("not a number") << "1\n2abc"
                                      << "Line 2 holds \"2abc\": it is not a number. "
                                         "Nothing was entered.";
        QTest::newRow("beyond single range, by cell")
            << "1 2\n3 1e39"
            << "Line 2, cell 2 holds \"1e39\": this number is too large to be used. "
               "Nothing was entered.";
        QTest::newRow("blank line") << "1\n\n2"
                                    << "Line 2 is empty. Nothing was entered.";
        QTest::newRow("empty cell") << "1\t\t3"
                                    << "Line 1, cell 2 is empty. Nothing was entered.";
        // Quoted at most 24 bytes long, never cutting a character: the cut falls inside "é".
        QTest::newRow("long text quoted short")
            << "1\n" + QString(23, u'a') + QStringLiteral("\u00e9bcdef")
            << "Line 2 holds \"" + QString(23, u'a') +
                   "...\": it is not a number. "
                   "Nothing was entered.";
    }
    void namesTheFirstCellAtFault() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto values = Pasted::Read(TableOf(text));
        QVERIFY(!values);
        QCOMPARE(QString::fromStdString(values.refusal()), message);
    }

    void namesALineOfTheWrongLength() {
        const auto wrong = Pasted::LineOfOtherLength(TableOf("1 2\n3\n4 5 6"), 2);
        QVERIFY(wrong);
        QCOMPARE(QString::fromStdString(wrong->message),
                 "Line 2 holds 1 cell where each line must hold 2. Nothing was entered.");
        QVERIFY(!Pasted::LineOfOtherLength(TableOf("1 2\r\n3\t4\r\n"), 2));
    }

    // The values go in line by line and cell by cell, with the sums a value-by-value entry
    // gives, and the sample pasted into is never changed.
    void addsEveryValueToACopy() {
        const SampleValues sample = SampleOf(4, 2, 0.1f);
        const auto before = Snapshot(sample);
        const auto added = Pasted::AddAll(sample, TableOf("333.3\t-2.5e-3\n1e7\n"));
        QVERIFY(added);
        SampleValues typed = SampleOf(4, 2, 0.1f);
        for (const float x : {333.3f, -2.5e-3f, 1e7f})
            typed.add(x);
        QCOMPARE(Snapshot(*added), Snapshot(typed));
        QCOMPARE(added->values(), typed.values());
        QCOMPARE(Snapshot(sample), before);
    }

    void refusesAPasteThatPassesALimit_data() {
        QTest::addColumn<int>("powers");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("sample full")
            << 2 << 32766 << "1\n2\n3"
            << "Line 2 holds \"2\": a sample holds at most 32767 values. Nothing was entered.";
        // 1e10 to the fourth power passes the single range.
        QTest::newRow("running sum out of range")
            << 4 << 3 << "1 5\n1e10 7"
            << "Line 2, cell 1 holds \"1e10\": this number would make the sample's totals too "
               "large to be used. Nothing was entered.";
        QTest::newRow("entry rule first") << 2 << 32766 << "1\n2\nx"
                                          << "Line 3 holds \"x\": it is not a number. "
                                             "Nothing was entered.";
    }
    void refusesAPasteThatPassesALimit() {
        QFETCH(int, powers);
        QFETCH(int, held);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const SampleValues sample = SampleOf(powers, held, 1.0f);
        const auto added = Pasted::AddAll(sample, TableOf(text));
        QVERIFY(!added);
        QCOMPARE(QString::fromStdString(added.refusal()), message);
        QCOMPARE(sample.count(), static_cast<std::int16_t>(held));
    }
};

QTEST_APPLESS_MAIN(TestPastedTable)
#include "tst_pasted_table.moc"
