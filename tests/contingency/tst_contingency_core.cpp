// The test of independence without windows: the worked tables, the warning score at its
// boundaries, the verdict at the critical values, and the tables that give no chi-squared.

#include "contingency/contingency_core.h"
#include "contingency/contingency_texts.h"
#include "stats/mdl_stats.h"

#include <QtTest>

#include <cmath>

using namespace Contingency;

namespace {

// Runs small tables through TestIndependence and compares both the numbers it returns and the
// texts shown for them. Literal rows become an ObservedTable in TableOf; the outcome then holds
// either a result, which TextsOf puts into words, or a reason, which RefusalText does. Verdicts at
// the critical values skip the table and go straight through VerdictOf. Each test method gets its
// rows from the partner of the same name ending in _data, and success or refusal is checked before
// the result or the reason is read. The verdict strings must match the shown text character for
// character.
const QString kIndependent = "The characters vary independently";
const QString kAtP05 = "The characters are correlated: probability of independence less than p.05";
const QString kAtP01 = "The characters are correlated: probability of independence less than p.01";

using Floats = QList<float>;
// Observed counts, one list per row.
using Rows = QList<Floats>;

Rows Filled(int rows, int cols, float count) {
    // The parentheses choose the constructor for a size and a value: Floats(4, 3) is four 3s,
    // where braces would list the elements 4 and 3.
    return Rows(rows, Floats(cols, count));
}

// Needs at least one row, and rows of equal length: the column count comes from the first row
// alone, while the loop copies each row at its own length.
ObservedTable TableOf(const Rows& rows) {
    ObservedTable table;
    table.rows = static_cast<std::int16_t>(rows.size());
    table.cols = static_cast<std::int16_t>(rows[0].size());
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            table.counts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = rows[r][c];
    return table;
}

} // namespace

class TestContingencyCore : public QObject {
    Q_OBJECT
private slots:
    void workedTables_data();
    void workedTables();
    void everyCellKeepsItsCountsForAChart_data();
    void everyCellKeepsItsCountsForAChart();
    void verdictCountsACriticalValueAsSignificant_data();
    void verdictCountsACriticalValueAsSignificant();
    void tablesWithoutAChiSquaredAreRefused_data();
    void tablesWithoutAChiSquaredAreRefused();
};

void TestContingencyCore::workedTables_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("degFree");
    QTest::addColumn<QString>("chi");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("warn");
    // Values streamed into a row must have exactly the column's type, hence the f suffix on the
    // numbers below; a plain string literal is accepted for a QString column.
    QTest::addColumn<float>("chiValue");
    QTest::addColumn<float>("lastExpected");
    // With 1 degree of freedom each deviation is cut by 0.5 before squaring. Expected counts are
    // 12, 18, 28 and 42, each 2 away from the observed: 1.5 squared times (1/12 + 1/18 + 1/28 +
    // 1/42) gives 0.4464.
    QTest::newRow("(10, 20) (30, 40)") << Rows{{10, 20}, {30, 40}} << "1"
                                       << "0.45" << kIndependent << false << 0.4464286f << 42.0f;
    QTest::newRow("(14, 6) (6, 14)") << Rows{{14, 6}, {6, 14}} << "1"
                                     << "4.9" << kAtP05 << false << 4.9f << 10.0f;
    QTest::newRow("(30, 10) (10, 30)") << Rows{{30, 10}, {10, 30}} << "1"
                                       << "18.05" << kAtP01 << false << 18.05f << 20.0f;
    // Four deviations of 5, cut to 4.5, give 4 x 20.25 / 5 = 16.2. An expected count of exactly 5
    // is not below 5, so there is no warning.
    QTest::newRow("expected exactly 5") << Rows{{10, 0}, {0, 10}} << "1"
                                        << "16.2" << kAtP01 << false << 16.2f << 5.0f;
    // The deviations are only 0.2, less than the correction. The figure comes from squaring 0.2 -
    // 0.5 = -0.3, so the corrected deviation is not held at 0.
    QTest::newRow("(1, 2) (3, 4)") << Rows{{1, 2}, {3, 4}} << "1"
                                   << "0.18" << kIndependent << true << 0.1785714f << 4.2f;
    QTest::newRow("expected below 1") << Rows{{1, 0}, {0, 2}} << "1"
                                      << "0.19" << kIndependent << true << 0.1875f << 1.3333334f;
    // Beyond 1 degree of freedom the deviations stay whole: four of 7.5 against 12.5 add 4.5 each,
    // and the middle column adds nothing.
    QTest::newRow("2 x 3, no correction") << Rows{{20, 10, 5}, {5, 10, 20}} << "2"
                                          << "18" << kAtP01 << false << 18.0f << 12.5f;
    QTest::newRow("2 x 3, unrounded below .05")
        << Rows{{20, 20, 20}, {10, 20, 30}} << "2"
        << "5.33" << kIndependent << false << 5.333333f << 25.0f;
    // Two expected counts of 2 score 2, over the limit of 1.6, a fifth of the eight cells.
    QTest::newRow("2 x 4, two of eight below 5") << Rows{{10, 10, 10, 2}, {10, 10, 10, 2}} << "3"
                                                 << "0" << kIndependent << true << 0.0f << 2.0f;
    QTest::newRow("4 x 4 of 3s") << Filled(4, 4, 3) << "9"
                                 << "0" << kIndependent << true << 0.0f << 3.0f;
    // Expected counts of exactly 1 (once) and exactly 5 (four times): neither comparison
    // counts them as smaller, so the score stays at 1, below the limit of 1.8.
    QTest::newRow("3 x 3, expected exactly 1 and 5")
        << Rows{{1, 5, 5}, {5, 25, 25}, {5, 25, 25}} << "4"
        << "0" << kIndependent << false << 0.0f << 25.0f;
    // One expected count below 1 (400/620) and none other below 5 is enough for the warning.
    QTest::newRow("4 x 4, a single expected count below 1")
        << Rows{{2, 6, 6, 6}, {6, 64, 65, 65}, {6, 65, 64, 65}, {6, 65, 65, 64}} << "9"
        << "3.07" << kIndependent << true << 3.069f << 64.516129f;
    // Values are taken as they are: a fractional count, a negative one.
    QTest::newRow("fractional counts") << Rows{{1.5f, 2.5f}, {2.5f, 1.5f}} << "1"
                                       << "0" << kIndependent << true << 0.0f << 2.0f;
    // Margins of 10 and 30 give expected counts of 2.5, 7.5, 7.5 and 22.5. Each deviation of 3.5
    // is cut to 3, and 9 x (1/2.5 + 2/7.5 + 1/22.5) = 6.4.
    QTest::newRow("a negative count") << Rows{{-1, 11}, {11, 19}} << "1"
                                      << "6.4" << kAtP05 << true << 6.4f << 22.5f;
}

void TestContingencyCore::workedTables() {
    QFETCH(Rows, rows);
    QFETCH(QString, degFree);
    QFETCH(QString, chi);
    QFETCH(QString, verdict);
    QFETCH(bool, warn);
    QFETCH(float, chiValue);
    QFETCH(float, lastExpected);
    const auto outcome = TestIndependence(TableOf(rows));
    // why() is asked only on a refusal. A failed check leaves the method here, so the lines below
    // can rely on a result.
    QVERIFY2(outcome, outcome ? "" : qPrintable(RefusalText(outcome.why())));
    // QCOMPARE allows floats a small relative difference, which shrinks to nothing at 0: the rows
    // expecting 0 need exactly 0.
    QCOMPARE(outcome->chi, chiValue);
    const auto last = [](std::int16_t states) { return static_cast<std::size_t>(states - 1); };
    // The last cell is found through the outcome's own size, so a wrong row or column count would
    // show up here too.
    QCOMPARE(outcome->cells[last(outcome->rows)][last(outcome->cols)].expected, lastExpected);
    QCOMPARE(outcome->warn, warn);
    const Texts shown = TextsOf(*outcome);
    QCOMPARE(shown.degFree, degFree);
    QCOMPARE(shown.chi, chi);
    QCOMPARE(shown.verdict, verdict);
}

void TestContingencyCore::everyCellKeepsItsCountsForAChart_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Rows>("expected");
    QTest::newRow("(1, 2) (3, 4)") << Rows{{1, 2}, {3, 4}} << Rows{{1.2f, 1.8f}, {2.8f, 4.2f}};
    QTest::newRow("2 x 3") << Rows{{20, 10, 5}, {5, 10, 20}}
                           << Rows{{12.5f, 10, 12.5f}, {12.5f, 10, 12.5f}};
    QTest::newRow("3 x 2, expected exactly 5")
        << Rows{{10, 0}, {0, 10}, {5, 5}} << Rows{{5, 5}, {5, 5}, {5, 5}};
}

void TestContingencyCore::everyCellKeepsItsCountsForAChart() {
    QFETCH(Rows, rows);
    QFETCH(Rows, expected);
    const auto outcome = TestIndependence(TableOf(rows));
    QVERIFY(outcome);
    QCOMPARE(outcome->rows, std::int16_t(rows.size()));
    QCOMPARE(outcome->cols, std::int16_t(rows[0].size()));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const Cell& cell =
                outcome->cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            QCOMPARE(cell.observed, rows[r][c]);
            QCOMPARE(cell.expected, expected[r][c]);
            // The flag is strict: the 3 x 2 table, with 5 expected in every cell, must leave it
            // unset throughout.
            QCOMPARE(cell.expectedBelowFive(), expected[r][c] < 5);
        }
    }
}

void TestContingencyCore::verdictCountsACriticalValueAsSignificant_data() {
    QTest::addColumn<int>("degFree");
    QTest::addColumn<float>("chi");
    QTest::addColumn<QString>("verdict");
    // These are the products (rows - 1) x (cols - 1) for tables of two to four rows and columns.
    for (int df : {1, 2, 3, 4, 6, 9}) {
        const float crit05 = MdlStats::ChiCrit05(static_cast<std::int16_t>(df));
        const float crit01 = MdlStats::ChiCrit01(static_cast<std::int16_t>(df));
        const QByteArray tag = QByteArray::number(df) + " degrees of freedom, ";
        // nextafter steps to the neighbouring float towards 0, the closest value that must still
        // miss the limit.
        QTest::newRow((tag + "just below .05").constData())
            << df << std::nextafter(crit05, 0.0f) << kIndependent;
        QTest::newRow((tag + "at .05").constData()) << df << crit05 << kAtP05;
        QTest::newRow((tag + "just below .01").constData())
            << df << std::nextafter(crit01, 0.0f) << kAtP05;
        QTest::newRow((tag + "at .01").constData()) << df << crit01 << kAtP01;
    }
}

void TestContingencyCore::verdictCountsACriticalValueAsSignificant() {
    QFETCH(int, degFree);
    QFETCH(float, chi);
    QFETCH(QString, verdict);
    // Filled by hand, since a table whose chi-squared lands exactly on a critical value, or one
    // float below it, would be hard to find.
    Independence result;
    result.chi = chi;
    result.degFree = static_cast<std::int16_t>(degFree);
    result.verdict = VerdictOf(result.degFree, chi);
    QCOMPARE(TextsOf(result).verdict, verdict);
}

void TestContingencyCore::tablesWithoutAChiSquaredAreRefused_data() {
    const QString outOfRange = "The numbers in this table are too large or too small to be "
                               "used: no chi-squared can be calculated.";
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("message");
    // Its rows and columns add up to 0 as well, so this also fixes the order: the grand total is
    // reported ahead of them.
    QTest::newRow("all zero") << Filled(2, 2, 0)
                              << "The table adds up to 0: no chi-squared can be calculated.";
    QTest::newRow("opposite signs cancel")
        << Rows{{1, 2}, {3, -6}} << "The table adds up to 0: no chi-squared can be calculated.";
    QTest::newRow("a row of zeros") << Rows{{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}
                                    << "Row 2 adds up to 0: no chi-squared can be calculated.";
    QTest::newRow("a column of zeros")
        << Rows{{0, 2, 3}, {0, 4, 5}} << "Col 1 adds up to 0: no chi-squared can be calculated.";
    // Row 1 adds up to -4 beside a column total of 5: an expected count of -6.67.
    QTest::newRow("a negative margin")
        << Rows{{-5, 1}, {3, 4}}
        << "Row 1, Col 2 has an expected count below 0: no chi-squared can be calculated.";
    // 3E38 + 3E38 passes the largest float, about 3.4E38, although each count fits.
    QTest::newRow("a row total beyond single precision")
        << Rows{{3E38f, 3E38f}, {1, 1}} << outOfRange;
    // All the totals fit here, the largest being 3E38, but chi-squared comes to twice the grand
    // total, 6E38.
    QTest::newRow("chi-squared beyond single precision")
        << Rows{{1E38f, 0, 0}, {0, 1E38f, 0}, {0, 0, 1E38f}} << outOfRange;
    // The first row adds up to 1E-40, tiny but not 0, so it passes as a row total. Its first
    // expected count, 1E-40 x 1E-40 / 1E30 = 1E-110, is what a float cannot hold.
    QTest::newRow("an expected count too small for single precision")
        << Rows{{1E-40f, 0}, {0, 1E30f}} << outOfRange;
}

void TestContingencyCore::tablesWithoutAChiSquaredAreRefused() {
    QFETCH(Rows, rows);
    QFETCH(QString, message);
    const auto outcome = TestIndependence(TableOf(rows));
    // Must come before why(), which has a reason to give only when the table was refused.
    QVERIFY(!outcome);
    QCOMPARE(RefusalText(outcome.why()), message);
}

// Runs the slots without creating an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestContingencyCore)
#include "tst_contingency_core.moc"
