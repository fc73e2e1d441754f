// Every analysis worked with the keyboard alone: options chosen with the arrow keys, values
// typed, buttons pressed by their access keys or by Tab and Space, and on every window the
// names a screen reader speaks for its controls.

#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "contingency/frm_contingency.h"
#include "contingency/frm_contingency_results.h"
#include "correlation/frm_correlation.h"
#include "correlation/frm_results_corr_coeff.h"
#include "genetic_ratios/frm_gen_ratios_results.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "help/help_window.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"
#include "tests/desktop/accessible_names.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"
#include "two_sample/frm_samples.h"
#include "two_sample/frm_t_test_results.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

using Keyboard::AccessKey;
using Keyboard::Press;
using Keyboard::Type;

namespace {

// The program on its main window, driven from the keyboard.
struct KeyboardRun {
    // Declared before main, whose initialiser uses it: members are initialised in the order they
    // are declared.
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);

    // Moves the selection down the options to the analysis and opens it with OK's access key.
    void openAnalysis(int option) {
        // The arrow presses are counted from the first option, so the focus has to be there at the
        // start. For option 2, two presses of Down go from 0 to 1 to 2. A failed check leaves only
        // this method, and the test goes on without the window it wanted.
        QCOMPARE(Keyboard::Focus(), main.OptChoice[0]);
        for (int i = 0; i < option; ++i)
            Press(Qt::Key_Down);
        QVERIFY(main.OptChoice[static_cast<std::size_t>(option)]->isChecked());
        AccessKey(AccessKeyOf(main.cmdOK->text()));
    }
    template <class T> T& takesInput(const QString& name) {
        // On failure QTRY_COMPARE executes a bare return, which would not compile in a function
        // that returns a reference, so it sits in a lambda of its own. The wait lets events run
        // until the window is active; if it never is, the failure is recorded and the lookup below
        // still takes place.
        [&] { QTRY_COMPARE(program.activeWindow(), name); }();
        return program.window<T>(name);
    }
    // Types the value and presses the button by its access key.
    void enter(const QString& value, QPushButton* button) {
        // The text goes to whichever box has the focus, so the caller must have put it there. The
        // button is used only for its caption, which must have an access key.
        Type(value);
        AccessKey(AccessKeyOf(button->text()));
    }
    void exitTo(QPushButton* cmdExit) {
        AccessKey(AccessKeyOf(cmdExit->text()));
        // Waiting for the list of visible windows shows both that the results have gone and that
        // the main window is back. The two checks after it cover the whole run so far: leaving an
        // analysis must not end the program, and no message may have come up on the way.
        QTRY_COMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
        QVERIFY(!program.ended);
        QVERIFY(program.answerer.messages.isEmpty());
    }
};

void CheckMainWindowNames(frmSwitchboard& main) {
    CheckAccessibleNames(main, {});
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(main.mnuHelp);
    QStringList entries;
    // Separators are children of the menu too and would put extra entries in the list. The names
    // are compared without the ampersands that mark the access keys in the captions.
    for (int i = 0; i < menu->childCount(); ++i)
        if (QAccessibleInterface* entry = menu->child(i); entry->role() != QAccessible::Separator)
            entries << entry->text(QAccessible::Name);
    QCOMPARE(entries, QStringList({"General", "Mean and Standard deviation", "t test",
                                   "Correlation coefficient", "Contingency table", "Genetic ratios",
                                   "Exit"}));
}

// The controls Tab visits, from the one with the focus round to it again.
QStringList TabRound() {
    QStringList visited;
    QWidget* start = Keyboard::Focus();
    // The start is tested inside the loop because the first pass begins on it. The limit of 40
    // ends a round that never comes back to the start, and the caller's comparison then fails
    // instead of the test hanging. With no focus at all the list is empty. A full round leaves the
    // focus where it began, so callers can go on typing at once.
    for (QWidget* at = start; at != nullptr && visited.size() < 40;) {
        visited << at->objectName();
        Press(Qt::Key_Tab);
        at = Keyboard::Focus();
        if (at == start)
            break;
    }
    return visited;
}

// A result box takes the focus by Tab and its text can be selected from the keyboard.
void SelectByKeyboard(QLineEdit* box) {
    QVERIFY(Keyboard::TabTo(box));
    // Home drops any selection made when the focus arrived, so the text compared below was
    // selected by Shift and End.
    Press(Qt::Key_Home);
    Press(Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(box->selectedText(), box->text());
    QVERIFY(box->isReadOnly());
}

} // namespace

// Each test makes a KeyboardRun of its own, so neither focus nor entered values carry over from
// one test to the next.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void meanAndStandardDeviation();
    void tTest();
    void correlationCoefficient();
    void contingencyTable();
    void geneticRatios();
    void helpWindowsOpenFromTheMenuAndCloseByCancel();
    void exitEndsTheRun();
    void theKeysAreNamedWhereTheyAct();
};

void TestKeyboard::meanAndStandardDeviation() {
    KeyboardRun run;
    CheckMainWindowNames(run.main);
    // The option group is one stop, at the selected option.
    QCOMPARE(TabRound(), QStringList({"OptChoice(0)", "cmdOK", "cmdExit"}));
    // This relies on TabRound having brought the focus back to the first option.
    run.openAnalysis(0);
    auto& input = run.takesInput<frmInput>(WindowNames::frmInput);
    CheckAccessibleNames(input, {{"txtValue", "Enter values one at a time"}});
    QCOMPARE(TabRound(), QStringList({"txtValue", "cmdEnter", "cmdCalculate", "cmdCancel"}));
    // Several values can be entered in a row only because the focus is in the box again after each
    // press of Enter's access key.
    for (const char* value : {"2", "4", "4", "4", "5", "5", "7", "9"})
        run.enter(value, input.cmdEnter);
    QCOMPARE(input.N, std::int16_t(8));
    AccessKey(AccessKeyOf(input.cmdCalculate->text()));

    auto& results = run.takesInput<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    // The results open with the focus on Exit, so the round starts there and reaches the boxes
    // after it.
    QCOMPARE(TabRound(),
             QStringList({"cmdExit", "txtResult1", "txtResult2", "txtResult3", "txtResult4",
                          "txtResults5", "txtResults6", "txtResults7", "txtResults8"}));
    // The eight values have mean 5 and squared deviations adding to 32, so the standard deviation
    // is the root of 32/7, about 2.14, and the standard error about 0.756. Times 2.365, Student's
    // t for 7 degrees of freedom at 95 %, that gives 1.79.
    QCOMPARE(results.txtResults5->text(), QString("5 +/- 1.79"));
    CheckAccessibleNames(results, {{"txtResult1", "Degrees of freedom"},
                                   {"txtResult2", "Mean"},
                                   {"txtResult3", "Standard deviation"},
                                   {"txtResult4", "Standard error of mean"},
                                   {"txtResults5", "95 % confidence interval of mean"},
                                   {"txtResults6", "99 % confidence interval of mean"},
                                   {"txtResults7", "Skewness"},
                                   {"txtResults8", "Kurtosis"}});
    SelectByKeyboard(results.txtResults7);
    // The cubed deviations add to 42; over the cube of 2.138 that is about 4.30, and times 8/(7 x
    // 6), the correction for sample size, 0.82.
    QCOMPARE(results.txtResults7->selectedText(), QString("0.82"));
    // The caption "&E&xit" marks E first: that is its access key.
    QCOMPARE(AccessKeyOf(results.cmdExit->text()), 'E');
    run.exitTo(results.cmdExit);

    // It underlines the x as well, the Exit key of the other results windows: that leaves too.
    run.openAnalysis(0);
    run.takesInput<frmInput>(WindowNames::frmInput);
    for (const char* value : {"2", "4", "4", "4"})
        run.enter(value, input.cmdEnter);
    AccessKey(AccessKeyOf(input.cmdCalculate->text()));
    run.takesInput<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    // Pressed by its letter because AccessKeyOf gives only the first marked one, E. For the same
    // reason the checks that follow are written out here: exitTo would press E.
    AccessKey('X');
    QTRY_COMPARE(run.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(run.program.answerer.messages.isEmpty());
}

void TestKeyboard::tTest() {
    KeyboardRun run;
    run.openAnalysis(1);
    auto& samples = run.takesInput<frmSamples>(WindowNames::frmSamples);
    CheckAccessibleNames(samples, {{"txtValue", "Enter values for Sample 1"}});
    QCOMPARE(TabRound(), QStringList({"txtValue", "cmdEnter", "cmdCalculate", "cmdCancel"}));
    for (const char* value : {"1", "2", "3", "4"})
        run.enter(value, samples.cmdEnter);
    // At work the Calculate caption has no access key: Tab to it and press Space.
    QCOMPARE(AccessKeyOf(samples.cmdCalculate->text()), '\0');
    QVERIFY(Keyboard::TabTo(samples.cmdCalculate));
    // The first press of Calculate does not compute anything yet: it closes Sample 1 and turns the
    // same window over to Sample 2. The second press, after the next four values, opens the
    // results.
    Press(Qt::Key_Space);
    QCOMPARE(samples.fra1->title(), QString("Enter values for Sample 2"));
    // The box is spoken by the frame's caption as it now reads, and has the focus again.
    CheckAccessibleNames(samples, {{"txtValue", "Enter values for Sample 2"}});
    QCOMPARE(Keyboard::Focus(), samples.txtValue);
    for (const char* value : {"5", "6", "7", "8"})
        run.enter(value, samples.cmdEnter);
    // NB counts the values of the second sample alone, not all eight.
    QCOMPARE(samples.NB, std::int16_t(4));
    QVERIFY(Keyboard::TabTo(samples.cmdCalculate));
    Press(Qt::Key_Space);

    auto& results = run.takesInput<frmtTestResults>(WindowNames::frmtTestResults);
    // The means are 2.5 and 6.5 and both variances 5/3, so the standard error of the difference is
    // the root of 5/3 x (1/4 + 1/4), about 0.913, and t is 4/0.913 = 4.38. With 6 degrees of
    // freedom the two-sided limit at .01 is 3.71, hence the caption checked next.
    QCOMPARE(results.txtResults6->text(), QString("4.38"));
    QCOMPARE(results.lblSigDiff->text(), QString("The sample means differ significantly at p.01"));
    CheckAccessibleNames(results, {{"txtResult1", "Degrees of freedom"},
                                   {"txtResults2", "Mean of first sample"},
                                   {"txtResults3", "Mean of second sample"},
                                   {"txtResults4", "Difference between sample means"},
                                   {"txtResults5", "Standard error of difference between means"},
                                   {"txtResults6", "t"}});
    SelectByKeyboard(results.txtResults4);
    run.exitTo(results.cmdExit);
}

void TestKeyboard::correlationCoefficient() {
    KeyboardRun run;
    run.openAnalysis(2);
    auto& entry = run.takesInput<frmCorrelation>(WindowNames::frmCorrelation);
    CheckAccessibleNames(entry, {{"txtX", "X"}, {"txtY", "Y"}});
    QCOMPARE(TabRound(), QStringList({"txtX", "txtY", "cmdEnter", "cmdCalculate", "cmdCancel"}));
    // Only the first pair names its type; the braced ones after it take theirs from it and would
    // not compile without it.
    for (const auto& [x, y] : {std::pair{"1", "2"}, {"2", "4"}, {"3", "6"}, {"4", "8"}}) {
        // Each pair has to start in the X box: Tab then leads to Y, where enter types the second
        // value. If the focus stayed in Y, the values would go into the wrong boxes.
        QCOMPARE(Keyboard::Focus(), entry.txtX);
        Type(x);
        Press(Qt::Key_Tab);
        run.enter(y, entry.cmdEnter);
    }
    QCOMPARE(entry.N, std::int16_t(4));
    AccessKey(AccessKeyOf(entry.cmdCalculate->text()));

    auto& results = run.takesInput<frmResultsCorrCoeff>(WindowNames::frmResultsCorrCoeff);
    // Each y is twice its x, so the points lie on a rising line and the coefficient is exactly 1,
    // shown without decimals.
    QCOMPARE(results.txtCorrCoeff->text(), QString("1"));
    QCOMPARE(results.lblDiffer->text(),
             QString("Correlation differs significantly from zero at p.01"));
    CheckAccessibleNames(results, {{"txtDegFree", "Degrees of freedom"},
                                   {"txtCorrCoeff", "Correlation coefficient"}});
    SelectByKeyboard(results.txtCorrCoeff);
    run.exitTo(results.cmdExit);
}

void TestKeyboard::contingencyTable() {
    KeyboardRun run;
    run.openAnalysis(3);
    auto& entry = run.takesInput<frmContingency>(WindowNames::frmContingency);
    BoxNames cells;
    // The boxes are numbered along rows of four whatever the size of the table in use, so row 2,
    // column 3 is box 7. Names are expected for all sixteen, though a table of two by two shows
    // only boxes 1, 2, 5 and 6.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            cells.insert(QStringLiteral("txtInBox(%1)").arg((r - 1) * 4 + c),
                         QStringLiteral("Row %1 Col %2").arg(r).arg(c));
    CheckAccessibleNames(entry, cells);
    QCOMPARE(AccessibleDescription(entry.txtInBox[0]), QString("Enter observed values"));
    // Hidden boxes are passed over; each option group is one stop.
    QCOMPARE(TabRound(), QStringList({"txtInBox(1)", "txtInBox(2)", "txtInBox(5)", "txtInBox(6)",
                                      "cmdCalculate", "cmdCancel", "optTwoRow", "optTwoCol"}));

    // Three columns: Tab to the column choice, then the arrow key.
    QVERIFY(Keyboard::TabTo(entry.optTwoCol));
    Press(Qt::Key_Down);
    QVERIFY(entry.optThreeCol->isChecked());
    QVERIFY(entry.txtInBox[2]->isVisible());
    // Box numbers count from 1 and skip 4, which belongs to the fourth column and is not part of a
    // table of two by three. The loop takes one off to index the array.
    const QList<QPair<int, QString>> counts = {{1, "20"}, {2, "10"}, {3, "5"},
                                               {5, "5"},  {6, "10"}, {7, "20"}};
    for (const auto& [box, count] : counts) {
        QVERIFY(Keyboard::TabTo(entry.txtInBox[static_cast<std::size_t>(box - 1)]));
        Type(count);
    }
    AccessKey(AccessKeyOf(entry.cmdCalculate->text()));

    auto& results = run.takesInput<frmContingencyResults>(WindowNames::frmContingencyResults);
    // Two rows and three columns give (2 - 1) x (3 - 1) = 2 degrees of freedom.
    QCOMPARE(results.txtDegFree->text(), QString("2"));
    // Both rows add to 35 and the columns to 25, 20 and 25, so the expected counts are 12.5, 10
    // and 12.5 in each row. The middle column fits exactly; each of the other four boxes is 7.5
    // off and adds 56.25/12.5 = 4.5, which makes 18.
    QCOMPARE(results.txtChi->text(), QString("18"));
    QCOMPARE(results.lblVariance->text(),
             QString("The characters are correlated: probability of independence less than p.01"));
    CheckAccessibleNames(results,
                         {{"txtDegFree", "Degrees of freedom"}, {"txtChi", "Chi-squared"}});
    SelectByKeyboard(results.txtChi);
    run.exitTo(results.cmdExit);
}

void TestKeyboard::geneticRatios() {
    KeyboardRun run;
    run.openAnalysis(4);
    auto& entry = run.takesInput<frmGeneticRatios>(WindowNames::frmGeneticRatios);
    BoxNames boxes;
    for (int i = 1; i <= 4; ++i) {
        boxes.insert(QStringLiteral("txtPredict(%1)").arg(i),
                     QStringLiteral("Predicted box %1").arg(i));
        boxes.insert(QStringLiteral("txtObs(%1)").arg(i), QStringLiteral("Observed box %1").arg(i));
    }
    CheckAccessibleNames(entry, boxes);
    QCOMPARE(AccessibleDescription(entry.txtPredict[0]), QString("Enter predicted ratios"));
    QCOMPARE(AccessibleDescription(entry.txtObs[3]), QString("Enter observed numbers"));

    QCOMPARE(TabRound(), QStringList({"txtPredict(1)", "txtPredict(2)", "txtObs(1)", "txtObs(2)",
                                      "cmdCalculate", "cmdCancel", "OptTwo"}));
    // Four phenotypes by the arrow keys, then the ratio and the counts in tab order.
    QVERIFY(Keyboard::TabTo(entry.OptTwo));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    QVERIFY(entry.OptFour->isChecked());
    // N is the number of phenotypes chosen here, and is already 4 before any value is typed.
    QCOMPARE(entry.N, std::int16_t(4));
    // The focus is still on the option group, so it has to go back to the first box before the
    // values are typed. The first four then fill the predicted boxes and the last four the
    // observed ones.
    QVERIFY(Keyboard::TabTo(entry.txtPredict[0]));
    for (const char* value : {"9", "3", "3", "1", "315", "108", "101", "32"}) {
        Type(value);
        Press(Qt::Key_Tab);
    }
    // The last value in the last box shows that Tab went through all eight boxes in order, without
    // skipping or repeating one.
    QCOMPARE(entry.txtObs[3]->text(), QString("32"));
    AccessKey(AccessKeyOf(entry.cmdCalculate->text()));

    auto& results = run.takesInput<frmGenRatiosResults>(WindowNames::frmGenRatiosResults);
    QCOMPARE(results.txtDegFree->text(), QString("3"));
    // The counts add to 556, so 9:3:3:1 predicts 312.75, 104.25, 104.25 and 34.75. The squared
    // differences over these are about 0.016, 0.135, 0.101 and 0.218, together 0.47, far below
    // 7.81, the limit at .05 for 3 degrees of freedom.
    QCOMPARE(results.txtChi->text(), QString("0.47"));
    QCOMPARE(results.lblObservedNos->text(),
             QString("Observed numbers do not differ significantly from prediction"));
    CheckAccessibleNames(results,
                         {{"txtDegFree", "Degrees of freedom"}, {"txtChi", "Chi-squared"}});
    SelectByKeyboard(results.txtDegFree);
    run.exitTo(results.cmdExit);
}

void TestKeyboard::helpWindowsOpenFromTheMenuAndCloseByCancel() {
    KeyboardRun run;
    // The menu opens with its first entry picked. "&General" and "&Genetic ratios" share G:
    // each press picks the next of the two, and Return opens the entry picked.
    struct Entry {
        QString keys;
        QString window;
        QString heading;
    };
    // With General picked at the start, the first G moves to Genetic ratios and the second back to
    // General, so General needs two presses and Genetic ratios one. The other letters belong to
    // one entry each and open it without Return.
    const QList<Entry> entries = {{"gg\r", WindowNames::frmGeneralHelp, "General Help"},
                                  {"m", WindowNames::frmMeanHelp, "Mean and standard deviation"},
                                  {"t", WindowNames::frmtTestHelp, "t Test Help"},
                                  {"c", WindowNames::frmCorrelationHelp, "Correlation coefficient"},
                                  {"o", WindowNames::frmContingencyHelp, "Contingency table"},
                                  {"g\r", WindowNames::frmGeneticsHelp, "Genetic Ratios"}};
    for (const Entry& entry : entries) {
        AccessKey(AccessKeyOf(run.main.mnuHelp->title()));
        // The letters must wait until the menu is up, or they would go to the main window.
        QTRY_VERIFY(run.main.mnuHelp->isVisible());
        // Qt's key codes for the letters are those of the capitals, so a small letter is raised
        // before the cast.
        for (const QChar key : entry.keys)
            Press(key == QLatin1Char('\r') ? Qt::Key_Return
                                           : static_cast<Qt::Key>(key.toUpper().unicode()));
        auto& help = run.takesInput<HelpWindow>(entry.window);
        QStringList shown{entry.window, WindowNames::frmSwitchboard};
        // The lists are compared in order, so the expected one is sorted by name and does not
        // depend on which window opened first.
        shown.sort();
        QCOMPARE(run.program.visibleWindows(), shown);
        CheckAccessibleNames(help, {});
        QCOMPARE(TabRound(), QStringList{"cmdCancel"});
        // The page, drawn on the window, reaches a screen reader as its description.
        QVERIFY(AccessibleDescription(&help).startsWith(entry.heading + "\n"));
        AccessKey(AccessKeyOf(help.cmdCancel->text()));
        QTRY_COMPARE(run.program.activeWindow(), QString(WindowNames::frmSwitchboard));
        // The help window is only hidden by Cancel, not destroyed: the reference is still used
        // here, and its description must be gone by now.
        QVERIFY(AccessibleDescription(&help).isEmpty());
    }
    // Help, then Exit: the main window comes back and the run goes on.
    AccessKey(AccessKeyOf(run.main.mnuHelp->title()));
    QTRY_VERIFY(run.main.mnuHelp->isVisible());
    Press(Qt::Key_E);
    QTRY_COMPARE(run.program.activeWindow(), QString(WindowNames::frmSwitchboard));
    QVERIFY(!run.program.ended);
}

void TestKeyboard::exitEndsTheRun() {
    KeyboardRun run;
    AccessKey(AccessKeyOf(run.main.cmdExit->text()));
    QVERIFY(run.program.ended);
}

// The paste, take-back, copy and chart keys are named in the tooltips of the boxes and windows
// they act in, and in the results window's menu.
void TestKeyboard::theKeysAreNamedWhereTheyAct() {
    KeyboardRun run;
    run.openAnalysis(0);
    auto& input = run.takesInput<frmInput>(WindowNames::frmInput);
    QCOMPARE(input.txtValue->toolTip(),
             QString("Ctrl+V pastes numbers copied from a spreadsheet or a table.\n"
                     "Ctrl+Z in the empty box takes back the last value entered."));
    for (const char* value : {"2", "4", "4", "5"})
        run.enter(value, input.cmdEnter);
    AccessKey(AccessKeyOf(input.cmdCalculate->text()));
    auto& results = run.takesInput<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    // The tooltip event is sent directly, so the test need not move the mouse or wait for the
    // hover delay. It carries the same point twice, in the label's own coordinates and in the
    // screen's.
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), results.lblMean->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(results.lblMean, &hover);
    const QString tip = QToolTip::text();
    QVERIFY2(tip.contains("Copy results: Ctrl+C") && tip.contains("Show chart: Ctrl+G"),
             qPrintable(tip));
    QToolTip::hideText();
    const QAction* copy = results.findChild<QAction*>("mnuCopyResults");
    // The pointer is tested first, so a missing action fails the check instead of being
    // dereferenced.
    QVERIFY(copy != nullptr && copy->isShortcutVisibleInContextMenu());
    run.exitTo(results.cmdExit);

    run.openAnalysis(4);
    auto& ratios = run.takesInput<frmGeneticRatios>(WindowNames::frmGeneticRatios);
    // The whole text is compared, so a line about Ctrl+Z, which the one-sample box has, would fail
    // here.
    QCOMPARE(ratios.txtPredict[0]->toolTip(),
             QString("Ctrl+V pastes numbers copied from a spreadsheet or a table."));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
