#include "app/controls.h"
#include "app/frm_switchboard.h"
#include "app/twips.h"
#include "app/window_names.h"
#include "contingency/frm_contingency.h"
#include "contingency/frm_contingency_results.h"
#include "tests/support/gui_test.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kIndependent = "The characters vary independently";
const QString kAtP05 = "The characters are correlated: probability of independence less than p.05";
const QString kAtP01 = "The characters are correlated: probability of independence less than p.01";

// Observed counts as typed, one list per row.
using Table = QList<QStringList>;

Table Filled(int rows, int cols, const QString& text) {
    return Table(rows, QStringList(cols, text));
}

// The program on the contingency entry window, opened from the main window.
struct ContingencyRun {
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    frmContingency& entry = program.openAnalysis<frmContingency>(3, WindowNames::frmContingency);

    frmContingencyResults& results() {
        return program.window<frmContingencyResults>(WindowNames::frmContingencyResults);
    }
    QLineEdit* box(int r, int c) const {
        return entry.txtInBox[static_cast<std::size_t>((r - 1) * 4 + c - 1)];
    }
    void chooseRows(int rows) {
        Click(rows == 2 ? entry.optTwoRow : rows == 3 ? entry.optThreeRow : entry.optFourRow);
    }
    void chooseCols(int cols) {
        Click(cols == 2 ? entry.optTwoCol : cols == 3 ? entry.optThreeCol : entry.optFourCol);
    }
    void fill(const Table& table) {
        chooseRows(static_cast<int>(table.size()));
        chooseCols(static_cast<int>(table[0].size()));
        for (int r = 1; r <= table.size(); ++r)
            for (int c = 1; c <= table[r - 1].size(); ++c)
                Type(box(r, c), table[r - 1][c - 1]);
    }
    void calculate(const Table& table) {
        fill(table);
        Click(entry.cmdCalculate);
    }
    // From the results window back to the main window and on to a fresh showing of the grid.
    void again() {
        Click(results().cmdExit);
        Click(main.cmdOK);
    }
};

// The boxes shown, by number, and the left of each in pixels.
struct Grid {
    QList<int> boxes;
    QList<int> lefts;
};

Grid Shown(const frmContingency& entry) {
    Grid grid;
    for (int k = 1; k <= 16; ++k) {
        const QLineEdit* box = entry.txtInBox[static_cast<std::size_t>(k - 1)];
        if (!box->isHidden()) {
            grid.boxes << k;
            grid.lefts << box->x();
        }
    }
    return grid;
}

// The lefts of one row repeated for each row, converted from twips.
QList<int> RowLefts(const QList<int>& twips, int rows) {
    QList<int> lefts;
    for (int r = 0; r < rows; ++r)
        for (const int left : twips)
            lefts << Twips(left);
    return lefts;
}

} // namespace

class TestContingency : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void gridFollowsTheChoices_data();
    void gridFollowsTheChoices();
    void boxesKeepTheirPlacesInEachRow();
    void hiddenBoxesKeepTheirText();
    void rowHandlerHeedsItsOwnSelectionColumnHandlerDoesNot();
    void showingAgainEmptiesTheGridKeepsRowsAndResetsColumns();
    void tabGoesThroughTheButtonsTheColumnsAndTheGroups();
    void cancelReturnsToMain();

    void workedTablesGiveTheirResults_data();
    void workedTablesGiveTheirResults();
    void onlyTheFirstCellThatIsNotANumberIsReported_data();
    void onlyTheFirstCellThatIsNotANumberIsReported();
    void hiddenBoxesAreNotChecked();
    void tablesWithoutAChiSquaredAreRefused_data();
    void tablesWithoutAChiSquaredAreRefused();

    void resultsWindowLooksAsDesignedAndExitsToMain();
    void warningFollowsEachShowing();
};

void TestContingency::entryWindowLooksAsDesigned() {
    ContingencyRun s;
    frmContingency& e = s.entry;
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingency)});
    QCOMPARE(e.windowTitle(), QString("Contingency Table"));
    QCOMPARE(e.client()->size(), QSize(Twips(6435), Twips(6735)));
    QCOMPARE(e.palette().color(QPalette::Window), QColor("#00FFFF"));
    QCOMPARE(e.focusWidget(), e.cmdCalculate);
    QCOMPARE(e.lblContingencyTable->text(), QString("Contingency Table"));
    QVERIFY(e.lblContingencyTable->alignment() & Qt::AlignHCenter);
    QCOMPARE(e.lblObservedVals->text(), QString("Enter observed values:"));
    QCOMPARE(e.fraChar1->title(), QString("Character 1 - Row"));
    QCOMPARE(e.fraChar2->title(), QString("Character 2 - Columns"));
    QCOMPARE(e.cmdCalculate->text(), QString("C&alculate"));
    QCOMPARE(e.cmdCancel->text(), QString("&Cancel"));
    QCOMPARE(e.cmdCancel->geometry(), ToPixels({4200, 6120, 1215, 495}));

    // Each group sits in its own frame, with "Two states" chosen in both.
    QCOMPARE(e.optFourRow->parentWidget(), e.fraChar1);
    QCOMPARE(e.optFourCol->parentWidget(), e.fraChar2);
    QCOMPARE(e.optThreeCol->geometry(), ToPixels({120, 840, 1455, 255}));
    QVERIFY(e.optTwoRow->isChecked());
    QVERIFY(e.optTwoCol->isChecked());
    QCOMPARE(e.optThreeRow->text(), QString("Three states"));

    const Grid grid = Shown(e);
    QCOMPARE(grid.boxes, (QList<int>{1, 2, 5, 6}));
    QCOMPARE(grid.lefts, RowLefts({2760, 3255}, 2));
    QCOMPARE(s.box(1, 1)->y(), Twips(3840));
    QCOMPARE(s.box(2, 2)->y(), Twips(4320));
    QCOMPARE(s.box(2, 2)->size(), QSize(Twips(495), Twips(495)));
    QCOMPARE(e.txtInBox[15]->objectName(), QString("txtInBox(16)"));
    for (const QLineEdit* box : e.txtInBox)
        QVERIFY(box->text().isEmpty());
}

void TestContingency::gridFollowsTheChoices_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QList<int>>("lefts");
    QTest::newRow("2 x 3") << 2 << 3 << QList<int>{1, 2, 3, 5, 6, 7}
                           << RowLefts({2520, 3015, 3510}, 2);
    QTest::newRow("3 x 4") << 3 << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                           << RowLefts({2280, 2775, 3270, 3765}, 3);
    QTest::newRow("4 x 2") << 4 << 2 << QList<int>{1, 2, 5, 6, 9, 10, 13, 14}
                           << RowLefts({2760, 3255}, 4);
    QTest::newRow("4 x 4") << 4 << 4
                           << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}
                           << RowLefts({2280, 2775, 3270, 3765}, 4);
}

void TestContingency::gridFollowsTheChoices() {
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QList<int>, boxes);
    QFETCH(QList<int>, lefts);
    ContingencyRun s;
    s.chooseCols(cols);
    s.chooseRows(rows);
    const Grid grid = Shown(s.entry);
    QCOMPARE(grid.boxes, boxes);
    QCOMPARE(grid.lefts, lefts);
}

void TestContingency::boxesKeepTheirPlacesInEachRow() {
    // Going from four columns down to two and up to three moves every row's boxes together.
    ContingencyRun s;
    s.chooseRows(4);
    s.chooseCols(4);
    s.chooseCols(2);
    s.chooseCols(3);
    for (int r = 1; r <= 4; ++r) {
        QCOMPARE(s.box(r, 1)->x(), Twips(2520));
        QCOMPARE(s.box(r, 3)->x(), Twips(3510));
        QCOMPARE(s.box(r, 3)->y(), Twips(3840 + 480 * (r - 1)));
    }
    QVERIFY(s.box(4, 3)->isVisible());
    QVERIFY(!s.box(4, 4)->isVisible());
}

void TestContingency::hiddenBoxesKeepTheirText() {
    ContingencyRun s;
    s.chooseRows(3);
    s.chooseCols(4);
    Type(s.box(1, 4), "7");
    Type(s.box(3, 1), "9");
    s.chooseCols(2);
    s.chooseRows(2);
    QVERIFY(!s.box(1, 4)->isVisible());
    QVERIFY(!s.box(3, 1)->isVisible());
    QCOMPARE(s.box(1, 4)->text(), QString("7"));
    s.chooseCols(4);
    s.chooseRows(3);
    QVERIFY(s.box(1, 4)->isVisible());
    QCOMPARE(s.box(1, 4)->text(), QString("7"));
    QCOMPARE(s.box(3, 1)->text(), QString("9"));
}

void TestContingency::rowHandlerHeedsItsOwnSelectionColumnHandlerDoesNot() {
    // Run from code, as the activation runs them, the handlers select nothing.
    ContingencyRun s;
    s.entry.optFourRow_Click();
    QCOMPARE(Shown(s.entry).boxes, (QList<int>{1, 2, 5, 6}));
    s.entry.optFourCol_Click();
    QCOMPARE(Shown(s.entry).boxes, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(s.entry.optTwoRow->isChecked());
    QVERIFY(s.entry.optTwoCol->isChecked());
}

void TestContingency::showingAgainEmptiesTheGridKeepsRowsAndResetsColumns() {
    ContingencyRun s;
    s.fill(Filled(4, 3, "5"));
    Click(s.entry.cmdCancel);
    Click(s.main.cmdOK);
    const Grid grid = Shown(s.entry);
    QCOMPARE(grid.boxes, (QList<int>{1, 2, 5, 6, 9, 10, 13, 14}));
    QCOMPARE(grid.lefts, RowLefts({2760, 3255}, 4));
    QVERIFY(s.entry.optFourRow->isChecked());
    // The column choice agrees with the two columns shown.
    QVERIFY(s.entry.optTwoCol->isChecked());
    for (const QLineEdit* box : s.entry.txtInBox)
        QVERIFY(box->text().isEmpty());
    // Two rows chosen again: the grid follows.
    s.chooseRows(2);
    QCOMPARE(Shown(s.entry).boxes, (QList<int>{1, 2, 5, 6}));
}

void TestContingency::tabGoesThroughTheButtonsTheColumnsAndTheGroups() {
    // Hidden boxes are passed over, and each group is entered at its selected option.
    ContingencyRun s;
    frmContingency& e = s.entry;
    s.chooseCols(3);
    e.cmdCalculate->setFocus();
    const QList<QWidget*> expected = {e.cmdCancel,   s.box(1, 2),   s.box(2, 2), s.box(1, 1),
                                      s.box(2, 1),   s.box(1, 3),   s.box(2, 3), e.optTwoRow,
                                      e.optThreeCol, e.cmdCalculate};
    QList<QWidget*> visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(e.focusWidget(), Qt::Key_Tab);
        visited << e.focusWidget();
    }
    QCOMPARE(visited, expected);
}

void TestContingency::cancelReturnsToMain() {
    ContingencyRun s;
    Click(s.entry.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[3]->isChecked());
    QVERIFY(!s.program.model.isCreated(WindowNames::frmContingencyResults));
}

void TestContingency::workedTablesGiveTheirResults_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("degFree");
    QTest::addColumn<QString>("chi");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("warn");
    QTest::addColumn<float>("chiValue");
    QTest::addColumn<float>("lastExpected");
    QTest::newRow("(10, 20) (30, 40)") << Table{{"10", "20"}, {"30", "40"}} << "1"
                                       << "0.45" << kIndependent << false << 0.4464286f << 42.0f;
    QTest::newRow("(14, 6) (6, 14)") << Table{{"14", "6"}, {"6", "14"}} << "1"
                                     << "4.9" << kAtP05 << false << 4.9f << 10.0f;
    QTest::newRow("(30, 10) (10, 30)") << Table{{"30", "10"}, {"10", "30"}} << "1"
                                       << "18.05" << kAtP01 << false << 18.05f << 20.0f;
    QTest::newRow("expected exactly 5") << Table{{"10", "0"}, {"0", "10"}} << "1"
                                        << "16.2" << kAtP01 << false << 16.2f << 5.0f;
    QTest::newRow("(1, 2) (3, 4)") << Table{{"1", "2"}, {"3", "4"}} << "1"
                                   << "0.18" << kIndependent << true << 0.1785714f << 4.2f;
    QTest::newRow("expected below 1") << Table{{"1", "0"}, {"0", "2"}} << "1"
                                      << "0.19" << kIndependent << true << 0.1875f << 1.3333334f;
    QTest::newRow("2 x 3, no correction") << Table{{"20", "10", "5"}, {"5", "10", "20"}} << "2"
                                          << "18" << kAtP01 << false << 18.0f << 12.5f;
    QTest::newRow("2 x 3, unrounded below .05")
        << Table{{"20", "20", "20"}, {"10", "20", "30"}} << "2"
        << "5.33" << kIndependent << false << 5.333333f << 25.0f;
    QTest::newRow("2 x 4, two of eight below 5")
        << Table{{"10", "10", "10", "2"}, {"10", "10", "10", "2"}} << "3"
        << "0" << kIndependent << true << 0.0f << 2.0f;
    QTest::newRow("4 x 4 of 3s") << Filled(4, 4, "3") << "9"
                                 << "0" << kIndependent << true << 0.0f << 3.0f;
    // Expected counts of exactly 1 (once) and exactly 5 (four times): neither comparison
    // counts them as smaller, so the score stays at 1, below the limit of 1.8.
    QTest::newRow("3 x 3, expected exactly 1 and 5")
        << Table{{"1", "5", "5"}, {"5", "25", "25"}, {"5", "25", "25"}} << "4"
        << "0" << kIndependent << false << 0.0f << 25.0f;
    // One expected count below 1 (400/620) and none other below 5 is enough for the warning.
    QTest::newRow("4 x 4, a single expected count below 1")
        << Table{{"2", "6", "6", "6"},
                 {"6", "64", "65", "65"},
                 {"6", "65", "64", "65"},
                 {"6", "65", "65", "64"}}
        << "9"
        << "3.07" << kIndependent << true << 3.069f << 64.516129f;
    // Grouped, exponent and padded texts are read by their leading number: 1, 20, 30, 40.
    QTest::newRow("typed forms") << Table{{"1,0", "2E1"}, {" 30 ", "40."}} << "1"
                                 << "8.81" << kAtP01 << false << 8.810122f << 46.153847f;
}

void TestContingency::workedTablesGiveTheirResults() {
    QFETCH(Table, table);
    QFETCH(QString, degFree);
    QFETCH(QString, chi);
    QFETCH(QString, verdict);
    QFETCH(bool, warn);
    QFETCH(float, chiValue);
    QFETCH(float, lastExpected);
    ContingencyRun s;
    s.calculate(table);
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingencyResults)});
    frmContingencyResults& r = s.results();
    QCOMPARE(r.txtDegFree->text(), degFree);
    QCOMPARE(r.txtChi->text(), chi);
    QCOMPARE(r.lblVariance->text(), verdict);
    QCOMPARE(r.lblWarning->isVisible(), warn);
    QCOMPARE(r.shaWarn->isVisible(), warn);
    QCOMPARE(s.entry.Warn, warn);
    QCOMPARE(s.entry.Chi, chiValue);
    QCOMPARE(s.entry.Expect, lastExpected);
}

void TestContingency::onlyTheFirstCellThatIsNotANumberIsReported_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("message");
    QTest::newRow("row 1 col 2 and row 2 col 1 empty")
        << Table{{"1", ""}, {"", "4"}} << "Row 1 Col 2 must have a numeric value";
    QTest::newRow("letters in row 2 col 1")
        << Table{{"1", "2"}, {"abc", "4"}} << "Row 2 Col 1 must have a numeric value";
    QTest::newRow("blanks, before a number too large")
        << Table{{"1", "1E39", "3"}, {"4", "5", "  "}} << "Row 2 Col 3 must have a numeric value";
    QTest::newRow("a number beyond single precision")
        << Table{{"1", "2"}, {"3", "-4e40"}}
        << "Row 2 Col 2 holds a number too large to be used. Try again.";
}

void TestContingency::onlyTheFirstCellThatIsNotANumberIsReported() {
    QFETCH(Table, table);
    QFETCH(QString, message);
    ContingencyRun s;
    s.calculate(table);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingency)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmContingencyResults));
    QCOMPARE(s.box(1, 2)->text(), table[0][1]);
    QCOMPARE(s.entry.DegFree, std::int16_t(0));
    QCOMPARE(s.entry.Chi, 0.0f);
}

void TestContingency::hiddenBoxesAreNotChecked() {
    ContingencyRun s;
    s.chooseCols(4);
    Type(s.box(1, 4), "x");
    s.calculate({{"20", "10", "5"}, {"5", "10", "20"}});
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.results().txtDegFree->text(), QString("2"));
    QCOMPARE(s.results().txtChi->text(), QString("18"));
}

void TestContingency::tablesWithoutAChiSquaredAreRefused_data() {
    const QString outOfRange = "The numbers in this table are too large or too small to be "
                               "used: no chi-squared can be calculated.";
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("message");
    QTest::newRow("all zero") << Filled(2, 2, "0")
                              << "The table adds up to 0: no chi-squared can be calculated.";
    QTest::newRow("opposite signs cancel") << Table{{"1", "2"}, {"3", "-6"}}
                                           << "The table adds up to 0: no chi-squared can be "
                                              "calculated.";
    QTest::newRow("a row of zeros") << Table{{"1", "2", "3"}, {"0", "0", "0"}, {"4", "5", "6"}}
                                    << "Row 2 adds up to 0: no chi-squared can be calculated.";
    QTest::newRow("a column of zeros") << Table{{"0", "2", "3"}, {"0", "4", "5"}}
                                       << "Col 1 adds up to 0: no chi-squared can be calculated.";
    QTest::newRow("a row total beyond single precision")
        << Table{{"3E38", "3E38"}, {"1", "1"}} << outOfRange;
    QTest::newRow("chi-squared beyond single precision")
        << Table{{"1E38", "0", "0"}, {"0", "1E38", "0"}, {"0", "0", "1E38"}} << outOfRange;
    QTest::newRow("an expected count too small for single precision")
        << Table{{"1E-40", "0"}, {"0", "1E30"}} << outOfRange;
}

void TestContingency::tablesWithoutAChiSquaredAreRefused() {
    QFETCH(Table, table);
    QFETCH(QString, message);
    ContingencyRun s;
    s.calculate({{"14", "6"}, {"6", "14"}});
    s.again();
    s.calculate(table);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingency)});
    QCOMPARE(s.box(1, 1)->text(), table[0][0]);
    QCOMPARE(s.box(2, 2)->text(), table[1][1]);
    // The outcome of the table before stays as it was.
    QCOMPARE(s.entry.DegFree, std::int16_t(1));
    QCOMPARE(s.entry.Chi, 4.9f);
    QCOMPARE(s.entry.Expect, 10.0f);
    QCOMPARE(s.entry.Warn, false);
}

void TestContingency::resultsWindowLooksAsDesignedAndExitsToMain() {
    ContingencyRun s;
    s.calculate({{"10", "20"}, {"30", "40"}});
    frmContingencyResults& r = s.results();
    QCOMPARE(r.windowTitle(),
             QString("Test independencies of 2 qualitative characters in a sample"));
    QCOMPARE(r.client()->size(), QSize(Twips(5310), Twips(3960)));
    QCOMPARE(r.palette().color(QPalette::Window), QColor("#80FF80"));
    QCOMPARE(r.focusWidget(), r.cmdExit);
    QCOMPARE(r.cmdExit->text(), QString("E&xit"));
    QCOMPARE(r.lblResults->text(), QString("Results"));
    QCOMPARE(r.lblDegFree->text(), QString("Degrees of freedom = "));
    QCOMPARE(r.lblChi->text(), QString("Chi-squared = "));
    QCOMPARE(r.lblWarning->text(),
             QString("WARNING - Expected values too small - results unreliable"));
    QCOMPARE(r.lblWarning->palette().color(QPalette::Window), QColor("#FF0000"));
    QCOMPARE(r.shaWarn->fill(), QColor("#FF0000"));
    QCOMPARE(r.shaWarn->geometry(), ToPixels({120, 3000, 1935, 855}));
    QCOMPARE(r.txtChi->geometry(), ToPixels({3120, 1680, 615, 285}));
    QVERIFY(r.txtChi->isReadOnly());
    for (const char* name : {"shaDegFree", "Shape1", "shaVary"})
        QVERIFY2(r.findChild<QWidget*>(name) != nullptr, name);
    Click(r.cmdExit);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[3]->isChecked());
}

void TestContingency::warningFollowsEachShowing() {
    ContingencyRun s;
    s.calculate(Filled(4, 4, "3"));
    QVERIFY(s.results().lblWarning->isVisible());
    QVERIFY(s.results().shaWarn->isVisible());
    s.again();
    s.calculate({{"10", "20"}, {"30", "40"}});
    QCOMPARE(s.results().txtDegFree->text(), QString("1"));
    QCOMPARE(s.results().lblVariance->text(), kIndependent);
    QVERIFY(!s.results().lblWarning->isVisible());
    QVERIFY(!s.results().shaWarn->isVisible());
}

QTEST_MAIN(TestContingency)
#include "tst_contingency.moc"
