/*
 * Drives the contingency table window through its controls and compares the grid, the messages,
 * the results window and the stored figures with expected values. No test shares a ContingencyRun
 * with another: each run starts a program of its own and opens the entry window from the main one.
 * From there fill() chooses the states and types the counts, calculate() goes on to press
 * Calculate, and again() returns through the main window to a fresh grid. The free functions read
 * the outcome back as plain values for comparing. Grids are described by box numbers 1 to 16,
 * counted four to a row whatever number of columns is shown.
 */
#include "app/controls.h"
#include "app/frm_switchboard.h"
#include "app/twips.h"
#include "app/window_names.h"
#include "contingency/contingency_core.h"
#include "contingency/contingency_texts.h"
#include "contingency/frm_contingency.h"
#include "contingency/frm_contingency_results.h"
#include "stats/entry_messages.h"
#include "tests/support/gui_test.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <bit>
#include <cstdint>

namespace {

// Compared whole with the text of lblVariance, so a change of wording or punctuation there has to
// be made here too.
const QString kIndependent = "The characters vary independently";
const QString kAtP05 = "The characters are correlated: probability of independence less than p.05";
const QString kAtP01 = "The characters are correlated: probability of independence less than p.01";
const QString kMisplacedComma = QString::fromLatin1(EntryMessages::kMisplacedComma);

// Observed counts as typed, one list per row.
using Table = QList<QStringList>;

// Gives a table with the same text in each cell. Tests use it to load a grid with a known text, so
// that a box that was changed, or wrongly left alone, stands out.
Table Filled(int rows, int cols, const QString& text) {
    return Table(rows, QStringList(cols, text));
}

// The program on the contingency entry window, opened from the main window.
struct ContingencyRun {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // two references below are obtained from the program. They remain good for as long as the run
    // lives.
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // The 3 is the same choice the tests later find checked as OptChoice[3] when the main window
    // is back.
    frmContingency& entry = program.openAnalysis<frmContingency>(3, WindowNames::frmContingency);

    frmContingencyResults& results() {
        return program.window<frmContingencyResults>(WindowNames::frmContingencyResults);
    }
    // Turns a row and column, both counted from 1, into an index in the flat array. The stride
    // stays 4 even when fewer columns are shown: row 3, column 2 gives (3 - 1) * 4 + 2 - 1 = 9,
    // which is box 10. In a 2 x 2 grid the second row therefore starts at box 5, not box 3.
    QLineEdit* box(int r, int c) const {
        return entry.txtInBox[static_cast<std::size_t>((r - 1) * 4 + c - 1)];
    }
    // Expects 2, 3 or 4; a value other than 2 or 3 falls through to the four-state option.
    void chooseRows(int rows) {
        Click(rows == 2 ? entry.optTwoRow : rows == 3 ? entry.optThreeRow : entry.optFourRow);
    }
    void chooseCols(int cols) {
        Click(cols == 2 ? entry.optTwoCol : cols == 3 ? entry.optThreeCol : entry.optFourCol);
    }
    // The first row alone settles the number of columns, so the table must have at least one row
    // and its rows must be equally long. The states are chosen before the typing because a box
    // outside the chosen grid is hidden. Boxes outside the table are not cleared.
    void fill(const Table& table) {
        chooseRows(static_cast<int>(table.size()));
        chooseCols(static_cast<int>(table[0].size()));
        for (int r = 1; r <= table.size(); ++r)
            for (int c = 1; c <= table[r - 1].size(); ++c)
                Type(box(r, c), table[r - 1][c - 1]);
    }
    // Ends with the click and expects nothing of it: the results window opens if the table is
    // accepted, while a refused table leaves the entry window up with a message. The caller checks
    // which of the two happened.
    void calculate(const Table& table) {
        fill(table);
        Click(entry.cmdCalculate);
    }
    // From the results window back to the main window and on to a fresh showing of the grid.
    void again() {
        // Works only while the results window is open, so after a calculate() that was accepted.
        // The main window comes back with this analysis still selected, which is why OK alone is
        // enough to reopen it. The boxes come back empty, the row choice is kept and the column
        // choice returns to two.
        Click(results().cmdExit);
        Click(main.cmdOK);
    }
};

// The boxes shown, by number, and the left of each in pixels.
struct Grid {
    // The two lists run in parallel: lefts[i] belongs to box number boxes[i], in rising order of
    // number.
    QList<int> boxes;
    QList<int> lefts;
};

// Asks isHidden() rather than isVisible(): a box counts as shown unless it was itself hidden, so
// the answer does not depend on whether the entry window is on the screen at that moment.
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
    // Matches the order in which Shown() collects positions. RowLefts({2760, 3255}, 2) gives four
    // values, the pair for boxes 1 and 2 and then the same pair again for boxes 5 and 6.
    QList<int> lefts;
    for (int r = 0; r < rows; ++r)
        for (const int left : twips)
            lefts << Twips(left);
    return lefts;
}

// The texts of every box, 1 to 16.
QStringList Texts(const frmContingency& entry) {
    // Hidden boxes are included, so comparing two of these lists also catches a change in a box
    // the user cannot see.
    QStringList texts;
    for (const QLineEdit* box : entry.txtInBox)
        texts << box->text();
    return texts;
}

// Returns the caption of the first checked option inside the frame, or an empty string when none
// is checked. Comparing captions rather than buttons makes a failure readable.
QString CheckedIn(const QGroupBox* frame) {
    for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
        if (option->isChecked())
            return option->text();
    return {};
}

// What the results window shows, and the figures handed to it, bit for bit.
struct ResultsShown {
    // The defaulted comparison below covers each field declared here, so a field added later takes
    // part in it without further work.
    QString degFree;
    QString chi;
    QString verdict;
    bool warning = false;
    // Holds the bit pattern of the float, because QCOMPARE on floats accepts a small relative
    // difference. Comparing integers demands the identical figure from both ways of entry.
    std::uint32_t chiBits = 0;
    bool operator==(const ResultsShown&) const = default;
};

// Call it while the results window is open: isVisible() is false for a label in a closed window,
// so the warning would read as absent. The figure comes from the entry window, the texts from the
// results window.
ResultsShown Shown(ContingencyRun& s) {
    frmContingencyResults& r = s.results();
    return {r.txtDegFree->text(), r.txtChi->text(), r.lblVariance->text(),
            r.lblWarning->isVisible(), std::bit_cast<std::uint32_t>(s.entry.Chi)};
}

} // namespace

// Qt Test runs a slot whose name ends in _data first, then the slot of the same name once for each
// row it added. The column names given to addColumn must match the QFETCH variables in name and
// type, or the test stops at run time.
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
    void tabGoesThroughTheBoxesInReadingOrderThenTheButtonsAndTheGroups();
    void aTableTypedRowByRowFillsItsOwnCells_data();
    void aTableTypedRowByRowFillsItsOwnCells();
    void cancelReturnsToMain();

    void workedTablesGiveTheirResults_data();
    void workedTablesGiveTheirResults();
    void onlyTheFirstCellThatIsNotANumberIsReported_data();
    void onlyTheFirstCellThatIsNotANumberIsReported();
    void commasOnlyGroupThousands_data();
    void commasOnlyGroupThousands();
    void hiddenBoxesAreNotChecked();
    void aRefusedTableKeepsTheOutcomeBefore();

    void pastedBlockFillsTheGridAndChoosesTheStates_data();
    void pastedBlockFillsTheGridAndChoosesTheStates();
    void pastedGridGivesTheResultsOfTheTypedGrid_data();
    void pastedGridGivesTheResultsOfTheTypedGrid();
    void aRefusedPasteChangesNothingAndSaysWhy_data();
    void aRefusedPasteChangesNothingAndSaysWhy();
    void contextMenuPastesTheBlockToo();

    void resultsWindowLooksAsDesignedAndExitsToMain();
    void warningFollowsEachShowing();
};

void TestContingency::entryWindowLooksAsDesigned() {
    ContingencyRun s;
    frmContingency& e = s.entry;
    // The whole list is compared, so this also shows that the main window is gone from the screen
    // while the analysis is open.
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingency)});
    QCOMPARE(e.windowTitle(), QString("Contingency Table"));
    QCOMPARE(e.client()->size(), QSize(Twips(6435), Twips(6735)));
    QCOMPARE(e.palette().color(QPalette::Window), QColor("#00FFFF"));
    QCOMPARE(e.focusWidget(), s.box(1, 1));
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

    // Boxes 1, 2, 5 and 6 are the top left 2 x 2 corner of the four-column numbering.
    const Grid grid = Shown(e);
    QCOMPARE(grid.boxes, (QList<int>{1, 2, 5, 6}));
    QCOMPARE(grid.lefts, RowLefts({2760, 3255}, 2));
    QCOMPARE(s.box(1, 1)->y(), Twips(3840));
    QCOMPARE(s.box(2, 2)->y(), Twips(4320));
    QCOMPARE(s.box(2, 2)->size(), QSize(Twips(495), Twips(495)));
    // The array counts from 0 and the object names from 1, so index 15 carries the name with 16.
    QCOMPARE(e.txtInBox[15]->objectName(), QString("txtInBox(16)"));
    for (const QLineEdit* box : e.txtInBox)
        QVERIFY(box->text().isEmpty());
}

// A row of boxes starts 240 twips further left for each column added: 2760 for two, 2520 for
// three, 2280 for four. Within a row the boxes stand 495 twips apart, which is their width. This
// keeps the grid roughly centred at each size.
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
    // Columns are chosen before rows here, while fill() does it the other way round, so between
    // them the tests cover both orders.
    s.chooseCols(cols);
    s.chooseRows(rows);
    const Grid grid = Shown(s.entry);
    QCOMPARE(grid.boxes, boxes);
    QCOMPARE(grid.lefts, lefts);
}

void TestContingency::boxesKeepTheirPlacesInEachRow() {
    // Going from four columns down to two and up to three moves every row's boxes together.
    ContingencyRun s;
    // Rows go to four first, so that the later column changes have four visible rows to move.
    s.chooseRows(4);
    s.chooseCols(4);
    s.chooseCols(2);
    s.chooseCols(3);
    for (int r = 1; r <= 4; ++r) {
        QCOMPARE(s.box(r, 1)->x(), Twips(2520));
        QCOMPARE(s.box(r, 3)->x(), Twips(3510));
        // Rows are 480 twips apart, so the fourth starts at 3840 + 480 * 3 = 5280.
        QCOMPARE(s.box(r, 3)->y(), Twips(3840 + 480 * (r - 1)));
    }
    QVERIFY(s.box(4, 3)->isVisible());
    QVERIFY(!s.box(4, 4)->isVisible());
}

// Shrinking the grid only hides boxes. A count typed outside the smaller grid comes back when the
// grid grows again, so a user who picks the wrong size for a moment loses nothing.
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
    // With "Two states" still checked, the row handler changes nothing and the grid stays 2 x 2.
    s.entry.optFourRow_Click();
    QCOMPARE(Shown(s.entry).boxes, (QList<int>{1, 2, 5, 6}));
    // The column handler shows four columns although its option is not checked. The rows stay at
    // two, which leaves boxes 1 to 8.
    s.entry.optFourCol_Click();
    QCOMPARE(Shown(s.entry).boxes, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(s.entry.optTwoRow->isChecked());
    QVERIFY(s.entry.optTwoCol->isChecked());
}

void TestContingency::showingAgainEmptiesTheGridKeepsRowsAndResetsColumns() {
    ContingencyRun s;
    // Uses four rows and three columns, both different from the opening 2 x 2, so that a kept
    // choice and a reset one can be told apart.
    s.fill(Filled(4, 3, "5"));
    Click(s.entry.cmdCancel);
    Click(s.main.cmdOK);
    const Grid grid = Shown(s.entry);
    // Four rows by two columns: the rows survived and the third column is gone.
    QCOMPARE(grid.boxes, (QList<int>{1, 2, 5, 6, 9, 10, 13, 14}));
    QCOMPARE(grid.lefts, RowLefts({2760, 3255}, 4));
    QVERIFY(s.entry.optFourRow->isChecked());
    QCOMPARE(s.entry.focusWidget(), s.box(1, 1));
    // The column choice agrees with the two columns shown.
    QVERIFY(s.entry.optTwoCol->isChecked());
    for (const QLineEdit* box : s.entry.txtInBox)
        QVERIFY(box->text().isEmpty());
    // Two rows chosen again: the grid follows.
    s.chooseRows(2);
    QCOMPARE(Shown(s.entry).boxes, (QList<int>{1, 2, 5, 6}));
}

void TestContingency::tabGoesThroughTheBoxesInReadingOrderThenTheButtonsAndTheGroups() {
    // Hidden boxes are passed over, and each group is entered at its selected option.
    ContingencyRun s;
    frmContingency& e = s.entry;
    s.chooseCols(3);
    s.box(1, 1)->setFocus();
    // The walk starts in box 1, so the list opens with box 2. It ends with box 1 to show that the
    // tab chain closes after the two groups. In each group only the checked option appears, here
    // two rows and three columns.
    const QList<QWidget*> expected = {s.box(1, 2),   s.box(1, 3),    s.box(2, 1), s.box(2, 2),
                                      s.box(2, 3),   e.cmdCalculate, e.cmdCancel, e.optTwoRow,
                                      e.optThreeCol, s.box(1, 1)};
    QList<QWidget*> visited;
    for (int i = 0; i < expected.size(); ++i) {
        // The key goes to whichever widget holds the focus now, so one wrong step alters the rest
        // of the walk as well as its own entry.
        QTest::keyClick(e.focusWidget(), Qt::Key_Tab);
        visited << e.focusWidget();
    }
    QCOMPARE(visited, expected);
}

void TestContingency::aTableTypedRowByRowFillsItsOwnCells_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    // Return moves on as Tab does, and never leaves two counts run together in one box.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestContingency::aTableTypedRowByRowFillsItsOwnCells() {
    QFETCH(int, key);
    // Must have two columns: again() brings the window back with the column choice reset to two,
    // and nothing below chooses it anew. The three rows are kept from the first calculation.
    const Table table = {{"12", "3"}, {"7", "9"}, {"2", "14"}};
    ContingencyRun s;
    s.calculate(table);
    // Copied now because the second calculation replaces these values in the same windows.
    const float chiByBox = s.entry.Chi;
    const QString chiTextByBox = s.results().txtChi->text();
    const QString verdictByBox = s.results().lblVariance->text();

    // Shown again with the three rows kept, the window starts in box 1; each count is typed
    // and followed by the key, and Calculate is pressed from the keyboard.
    s.again();
    QCOMPARE(s.entry.focusWidget(), s.box(1, 1));
    for (const QStringList& row : table) {
        for (const QString& count : row) {
            QTest::keyClicks(s.entry.focusWidget(), count);
            QTest::keyClick(s.entry.focusWidget(), static_cast<Qt::Key>(key));
        }
    }
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            QCOMPARE(s.box(r, c)->text(), table[r - 1][c - 1]);
    // The key after the sixth and last count leaves the final box for Calculate without pressing
    // it. With Return this shows that the key moves the focus rather than starting the calculation
    // early.
    QCOMPARE(s.entry.focusWidget(), s.entry.cmdCalculate);
    // Space presses a focused button, so the mouse plays no part in this second calculation.
    QTest::keyClick(s.entry.cmdCalculate, Qt::Key_Space);

    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingencyResults)});
    QCOMPARE(s.entry.Chi, chiByBox);
    QCOMPARE(s.results().txtDegFree->text(), QString("2"));
    QCOMPARE(s.results().txtChi->text(), chiTextByBox);
    QCOMPARE(s.results().lblVariance->text(), verdictByBox);
}

void TestContingency::cancelReturnsToMain() {
    ContingencyRun s;
    Click(s.entry.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[3]->isChecked());
    // Asks the model whether the results window was ever made, which is stronger than finding it
    // closed.
    QVERIFY(!s.program.model.isCreated(WindowNames::frmContingencyResults));
}

void TestContingency::workedTablesGiveTheirResults_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("degFree");
    QTest::addColumn<QString>("chi");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("warn");
    QTest::addColumn<float>("chiValue");
    // Two by two tables get the continuity correction. Here ad - bc = 4 - 6 = -2 and the total is
    // 10, so chi-squared is (2 - 5)² * 10 / (3 * 7 * 4 * 6) = 90 / 504 = 0.1786. Without the
    // correction it would be 40 / 504 = 0.079. The difference is squared even though the
    // correction exceeds it.
    QTest::newRow("(1, 2) (3, 4)") << Table{{"1", "2"}, {"3", "4"}} << "1"
                                   << "0.18" << kIndependent << true << 0.1785714f;
    // Signed, exponent and padded texts are read by their leading number: 1, 20, 30, 40.
    QTest::newRow("typed forms") << Table{{"+1", "2E1"}, {" 30 ", "40."}} << "1"
                                 << "8.81" << kAtP01 << false << 8.810122f;
}

void TestContingency::workedTablesGiveTheirResults() {
    QFETCH(Table, table);
    QFETCH(QString, degFree);
    QFETCH(QString, chi);
    QFETCH(QString, verdict);
    QFETCH(bool, warn);
    QFETCH(float, chiValue);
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
    // For floats QCOMPARE allows a relative difference of about one part in 100,000, so seven
    // digits in the data are enough.
    QCOMPARE(s.entry.Chi, chiValue);
}

void TestContingency::onlyTheFirstCellThatIsNotANumberIsReported_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("message");
    // The cell named, where the focus goes to have it corrected.
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("row 1 col 2 and row 2 col 1 empty")
        << Table{{"1", ""}, {"", "4"}} << "Row 1 Col 2 must have a numeric value" << QPoint(2, 1);
    QTest::newRow("letters in row 2 col 1")
        << Table{{"1", "2"}, {"abc", "4"}} << "Row 2 Col 1 must have a numeric value"
        << QPoint(1, 2);
    // The number too large stands in an earlier cell than the blanks, yet the blanks are reported.
    // The size of the numbers is thus judged only after the cells have passed as numeric.
    QTest::newRow("blanks, before a number too large")
        << Table{{"1", "1E39", "3"}, {"4", "5", "  "}} << "Row 2 Col 3 must have a numeric value"
        << QPoint(3, 2);
    // Single precision ends near 3.4e38 in either direction, so -4e40 is a valid number as text
    // but has no float value.
    QTest::newRow("a number beyond single precision")
        << Table{{"1", "2"}, {"3", "-4e40"}} << QString::fromLatin1(EntryMessages::kTooLarge)
        << QPoint(2, 2);
    // The comma rule and the number test go cell by cell, row by row.
    QTest::newRow("misplaced comma after an empty cell")
        << Table{{"1", ""}, {"2,5", "4"}} << "Row 1 Col 2 must have a numeric value"
        << QPoint(2, 1);
    QTest::newRow("misplaced comma before an empty cell")
        << Table{{"1", "2,5"}, {"", "4"}} << kMisplacedComma << QPoint(2, 1);
}

void TestContingency::onlyTheFirstCellThatIsNotANumberIsReported() {
    QFETCH(Table, table);
    QFETCH(QString, message);
    QFETCH(QPoint, cell);
    ContingencyRun s;
    s.calculate(table);
    // The list must hold exactly one message, so a second complaint about a later cell would fail
    // here.
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingency)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmContingencyResults));
    QCOMPARE(s.box(1, 2)->text(), table[0][1]);
    // These are the values of a run in which nothing has been calculated yet: a refusal writes no
    // partial outcome.
    QCOMPARE(s.entry.DegFree, std::int16_t(0));
    QCOMPARE(s.entry.Chi, 0.0f);
    // The point is turned back here, y giving the row and x the column.
    QCOMPARE(s.entry.focusWidget(), s.box(cell.y(), cell.x()));
}

void TestContingency::commasOnlyGroupThousands_data() {
    AddCommaCaseRows();
}

void TestContingency::commasOnlyGroupThousands() {
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(float, value);
    ContingencyRun s;
    // The text under test always goes into row 1, column 2, with plain numbers around it, so a
    // refusal can only come from that cell.
    s.calculate({{"10", text}, {"30", "40"}});
    if (refused) {
        // Refused with the message, the text left as typed and the focus on it; nothing counted.
        QCOMPARE(s.program.answerer.messages, QStringList{kMisplacedComma});
        QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingency)});
        QCOMPARE(s.box(1, 2)->text(), text);
        QCOMPARE(s.entry.focusWidget(), s.box(1, 2));
        QVERIFY(!s.program.model.isCreated(WindowNames::frmContingencyResults));
        return;
    }
    // Read at its full value: the outcome is that of the number itself.
    Contingency::ObservedTable table;
    // Takes the number directly, without passing through a text box. Agreement with the window
    // then shows that the text was read at its full value, for instance that a grouped number was
    // not cut off at its comma.
    table.counts = {{{10, value}, {30, 40}}};
    const auto outcome = Contingency::TestIndependence(table);
    // Has to come before the outcome is dereferenced below: QVERIFY leaves the test when the
    // calculation was refused.
    QVERIFY(outcome);
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.entry.Chi, outcome->chi);
    QCOMPARE(s.results().txtChi->text(), Contingency::TextsOf(*outcome).chi);
}

void TestContingency::hiddenBoxesAreNotChecked() {
    ContingencyRun s;
    s.chooseCols(4);
    Type(s.box(1, 4), "x");
    // Choosing three columns hides box 4 with its "x" still inside. The answer is that of the 2 x
    // 3 table: expected counts are 12.5, 10 and 12.5 in each row, so four cells add 7.5² / 12.5 =
    // 4.5 each and the middle ones add 0, giving 18.
    s.calculate({{"20", "10", "5"}, {"5", "10", "20"}});
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.results().txtDegFree->text(), QString("2"));
    QCOMPARE(s.results().txtChi->text(), QString("18"));
}

void TestContingency::aRefusedTableKeepsTheOutcomeBefore() {
    const Table zeroRow = {{"1", "2", "3"}, {"0", "0", "0"}, {"4", "5", "6"}};
    ContingencyRun s;
    // Leaves an outcome to be kept: ad - bc = 196 - 36 = 160 and the total is 40, so chi-squared
    // is (160 - 20)² * 40 / 20⁴ = 4.9 with 1 degree of freedom.
    s.calculate({{"14", "6"}, {"6", "14"}});
    s.again();
    // Each cell is a valid number, so the refusal comes from the row total: a row adding up to 0
    // has expected counts of 0, and chi-squared divides by them. A 3 x 3 table would have 4
    // degrees of freedom, so the 1 found below is clearly the earlier one.
    s.calculate(zeroRow);
    QCOMPARE(s.program.answerer.messages,
             QStringList{"Row 2 adds up to 0: no chi-squared can be calculated."});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingency)});
    QCOMPARE(s.box(1, 1)->text(), zeroRow[0][0]);
    QCOMPARE(s.box(2, 2)->text(), zeroRow[1][1]);
    // The outcome of the table before stays as it was.
    QCOMPARE(s.entry.DegFree, std::int16_t(1));
    QCOMPARE(s.entry.Chi, 4.9f);
    QCOMPARE(s.entry.Warn, false);
}

void TestContingency::pastedBlockFillsTheGridAndChoosesTheStates_data() {
    // Number of the box that receives the paste. It does not shift the table, which goes into the
    // grid from box 1 on; it only matters for where the focus ends.
    QTest::addColumn<int>("into");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("rowChoice");
    QTest::addColumn<QString>("colChoice");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("passedOver"); // what the window says of labels, if shown
    QTest::newRow("3 x 2 into box 1")
        << 1 << "20\t10\n5\t10\n20\t5" << Table{{"20", "10"}, {"5", "10"}, {"20", "5"}}
        << "Three states"
        << "Two states" << QList<int>{1, 2, 5, 6, 9, 10} << "";
    // The line break after the last row does not count as a third row.
    QTest::newRow("2 x 4 from a spreadsheet into box 6")
        << 6 << "10\t10\t10\t2\r\n10\t10\t10\t2\r\n"
        << Table{{"10", "10", "10", "2"}, {"10", "10", "10", "2"}} << "Two states"
        << "Four states" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << "";
    QTest::newRow("2 x 3 into a box the table leaves out, texts as pasted")
        << 16 << "1,024 -2 3e1\n+4 5. 6" << Table{{"1,024", "-2", "3e1"}, {"+4", "5.", "6"}}
        << "Two states"
        << "Three states" << QList<int>{1, 2, 3, 5, 6, 7} << "";
    // The first line starts with a tab, so its corner cell is empty. Three lines of four cells
    // become a 2 x 3 table once the labels are left out.
    QTest::newRow("2 x 3 with the labels of its rows and columns")
        << 1 << "\tBrown\tBlue\tHazel\r\nBlack\t68\t20\t15\r\nBrown\t119\t84\t54\r\n"
        << Table{{"68", "20", "15"}, {"119", "84", "54"}} << "Two states"
        << "Three states" << QList<int>{1, 2, 3, 5, 6, 7}
        << "Passed over as labels: the first line and the first cell of each line";
    // Counted with its labels this text has five lines, one more than the grid takes; it fits
    // because the label line is left out first.
    QTest::newRow("4 x 2 under a line of labels")
        << 1 << "Male Female\n1 2\n3 4\n5 6\n7 8"
        << Table{{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}} << "Four states"
        << "Two states" << QList<int>{1, 2, 5, 6, 9, 10, 13, 14}
        << "Passed over as labels: the first line";
}

void TestContingency::pastedBlockFillsTheGridAndChoosesTheStates() {
    QFETCH(int, into);
    QFETCH(QString, text);
    QFETCH(Table, table);
    QFETCH(QString, rowChoice);
    QFETCH(QString, colChoice);
    QFETCH(QList<int>, shown);
    QFETCH(QString, passedOver);
    ContingencyRun s;
    // Starts from a full 4 x 4 grid, so a smaller table has to shrink both choices, and each box
    // it leaves out must still hold its 7.
    s.fill(Filled(4, 4, "7"));
    QLineEdit* pastedInto = s.entry.txtInBox[static_cast<std::size_t>(into - 1)];
    Paste(pastedInto, text);

    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(CheckedIn(s.entry.fraChar1), rowChoice);
    QCOMPARE(CheckedIn(s.entry.fraChar2), colChoice);
    QCOMPARE(Shown(s.entry).boxes, shown);
    // The table fills the top left corner; the boxes outside it keep their texts, hidden.
    QStringList expected(16, "7");
    for (int r = 1; r <= table.size(); ++r)
        for (int c = 1; c <= table[r - 1].size(); ++c)
            expected[(r - 1) * 4 + c - 1] = table[r - 1][c - 1];
    QCOMPARE(Texts(s.entry), expected);
    // The focus stays where the paste was made if that box is still shown. Pasting 2 x 3 into box
    // 16 hides that box, so the focus goes to box 1.
    QCOMPARE(s.entry.focusWidget(), shown.contains(into) ? pastedInto : s.box(1, 1));
    QCOMPARE(s.entry.lblPassedOver->isVisible() ? s.entry.lblPassedOver->text() : QString(),
             passedOver);
    // The note about labels appears only after some pastes, so its place is checked against the
    // other controls for each row of data.
    QCOMPARE(ControlsOverlapping(s.entry.lblPassedOver), QStringList());
}

void TestContingency::pastedGridGivesTheResultsOfTheTypedGrid_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("text");
    QTest::newRow("3 x 2") << Table{{"20", "5"}, {"10", "10"}, {"5", "20"}}
                           << "20\t5\n10\t10\n5\t20";
    QTest::newRow("2 x 2 with the correction")
        << Table{{"10", "20"}, {"30", "40"}} << "10 20\r\n30 40\r\n";
    QTest::newRow("4 x 4 with the warning")
        << Filled(4, 4, "3") << "3\t3\t3\t3\n3\t3\t3\t3\n3\t3\t3\t3\n3\t3\t3\t3";
}

void TestContingency::pastedGridGivesTheResultsOfTheTypedGrid() {
    QFETCH(Table, table);
    QFETCH(QString, text);
    ResultsShown typed;
    {
        // Lives only within this block, so the typed program is gone before the pasted one starts.
        // What is needed from it has been copied into typed.
        ContingencyRun s;
        s.calculate(table);
        typed = Shown(s);
    }
    ContingencyRun s;
    // No states are chosen in this run. The grid opens as 2 x 2, so the larger tables give the
    // right result only if the paste sets the size itself.
    Paste(s.box(1, 1), text);
    Click(s.entry.cmdCalculate);
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmContingencyResults)});
    // Compared by itself first because QCOMPARE prints both texts on a failure, while the QVERIFY
    // below only says that something differs.
    QCOMPARE(s.results().txtChi->text(), typed.chi);
    QVERIFY(Shown(s) == typed);
}

void TestContingency::aRefusedPasteChangesNothingAndSaysWhy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("a single row")
        << "1\t2\t3"
        << "The grid takes 2 to 4 rows, and this text holds 1 line. Nothing was entered.";
    QTest::newRow("five rows") << "1 2\n3 4\n5 6\n7 8\n9 10"
                               << "The grid takes 2 to 4 rows, and this text holds 5 lines. "
                                  "Nothing was entered.";
    QTest::newRow("a single column") << "1\r\n2\r\n3\r\n"
                                     << "The grid takes 2 to 4 columns, and line 1 holds 1 cell. "
                                        "Nothing was entered.";
    QTest::newRow("five columns") << "1 2 3 4\n5 6 7 8 9"
                                  << "The grid takes 2 to 4 columns, and line 2 holds 5 cells. "
                                     "Nothing was entered.";
    // Two cells are within the limit of 2 to 4, so here the complaint is about the unequal length.
    QTest::newRow("rows of unequal length")
        << "1\t2\t3\n4\t5"
        << "Line 2 holds 2 cells where each line must hold 3. Nothing was entered.";
    QTest::newRow("an empty line") << "1\t2\n\n3\t4"
                                   << "The grid takes 2 to 4 columns, and line 2 holds 0 cells. "
                                      "Nothing was entered.";
    QTest::newRow("not a number") << "1\t2\n3\tfour"
                                  << "Line 2, cell 2 holds \"four\": it is not a number. Nothing "
                                     "was entered.";
    // Two tabs in a row enclose an empty cell; they are not merged into one separator, which would
    // have made this a line of two cells.
    QTest::newRow("an empty cell") << "1\t\t3\n4\t5\t6"
                                   << "Line 1, cell 2 is empty. Nothing was entered.";
    QTest::newRow("misplaced comma")
        << "1\t2,5\n3\t4"
        << "Line 1, cell 2 holds \"2,5\": \".\" is the decimal point, and \",\" may only group "
           "thousands (as in 1,024). Nothing was entered.";
}

void TestContingency::aRefusedPasteChangesNothingAndSaysWhy() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    ContingencyRun s;
    // A 3 x 3 grid differs from the opening size, so a refused paste that reset the choices would
    // show. The paste goes into the middle box, so a focus moved to box 1 would show as well.
    s.fill(Filled(3, 3, "7"));
    const QStringList before = Texts(s.entry);
    Paste(s.box(2, 2), text);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(Texts(s.entry), before);
    QCOMPARE(CheckedIn(s.entry.fraChar1), QString("Three states"));
    QCOMPARE(CheckedIn(s.entry.fraChar2), QString("Three states"));
    QCOMPARE(Shown(s.entry).boxes, (QList<int>{1, 2, 3, 5, 6, 7, 9, 10, 11}));
    QCOMPARE(s.entry.focusWidget(), s.box(2, 2));
}

void TestContingency::contextMenuPastesTheBlockToo() {
    ContingencyRun s;
    // The clipboard is filled before the menu opens, since the menu offers pasting according to
    // what the clipboard holds at that time.
    QGuiApplication::clipboard()->setText("1\t2\t3\n4\t5\t6\n7\t8\t9\n");
    QTest::mouseClick(s.box(1, 1), Qt::RightButton, Qt::NoModifier, s.box(1, 1)->rect().center());
    QMenu* menu = nullptr;
    // The popup may appear some time after the click, so this polls until it is visible. If the
    // wait runs out, QVERIFY leaves the test and the null pointer is not used below.
    QVERIFY(QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    }));
    QAction* paste = nullptr;
    // Found by object name, since the visible caption carries a shortcut and varies with the
    // language.
    for (QAction* entry : menu->actions())
        if (entry->objectName() == QStringLiteral("edit-paste"))
            paste = entry;
    QVERIFY(paste != nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    // Retried because the menu may carry out its action after the click has returned. Once the row
    // choice has changed, the remaining checks can be made directly.
    QTRY_COMPARE(CheckedIn(s.entry.fraChar1), QString("Three states"));
    QCOMPARE(CheckedIn(s.entry.fraChar2), QString("Three states"));
    // Box 11 lies outside the opening 2 x 2 grid, so its text shows that the whole block was
    // entered and not just a part pasted into one box.
    QCOMPARE(s.box(3, 3)->text(), QString("9"));
    QVERIFY(s.program.answerer.messages.isEmpty());
}

void TestContingency::resultsWindowLooksAsDesignedAndExitsToMain() {
    ContingencyRun s;
    s.calculate({{"10", "20"}, {"30", "40"}});
    frmContingencyResults& r = s.results();
    QCOMPARE(r.windowTitle(),
             QString("Test independencies of 2 qualitative characters in a sample"));
    QCOMPARE(r.client()->size(), QSize(Twips(5310), Twips(3960)));
    QCOMPARE(r.palette().color(QPalette::Window), QColor("#80FF80"));
    // With the focus on Exit, the window can be left from the keyboard at once.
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
    // These shapes are looked up by object name among the children; the name is passed as the
    // message so that a failure tells which one is absent.
    for (const char* name : {"shaDegFree", "Shape1", "shaVary"})
        QVERIFY2(r.findChild<QWidget*>(name) != nullptr, name);
    Click(r.cmdExit);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[3]->isChecked());
}

void TestContingency::warningFollowsEachShowing() {
    ContingencyRun s;
    // Each expected count is 12 * 12 / 48 = 3, small enough for the warning.
    s.calculate(Filled(4, 4, "3"));
    QVERIFY(s.results().lblWarning->isVisible());
    QVERIFY(s.results().shaWarn->isVisible());
    s.again();
    // The smallest expected count is now 30 * 40 / 100 = 12. The same results window is shown a
    // second time, so the warning from the first showing has to be taken away and not merely left
    // unset.
    s.calculate({{"10", "20"}, {"30", "40"}});
    QCOMPARE(s.results().txtDegFree->text(), QString("1"));
    QCOMPARE(s.results().lblVariance->text(), kIndependent);
    QVERIFY(!s.results().lblWarning->isVisible());
    QVERIFY(!s.results().shaWarn->isVisible());
}

// Supplies a main() that creates the QApplication the widgets need. The .moc file is included
// after it because the class with Q_OBJECT is defined in this source file, and the generated code
// must see that definition.
QTEST_MAIN(TestContingency)
#include "tst_contingency.moc"
