/*
 * Tests the genetic-ratio entry window and its results window by driving a whole Program with
 * clicks, keys and pastes. Each test starts a RatiosRun of its own, so nothing typed in one test
 * reaches another. The inputs go in through fill, calculate or Paste, and the checks then read the
 * widgets, the public N and Chi of the entry window, the visible windows and the messages the
 * program gave. Tests with several cases take them from the _data slot of the same name.
 */
#include "app/controls.h"
#include "app/frm_switchboard.h"
#include "app/twips.h"
#include "app/window_names.h"
#include "genetic_ratios/frm_gen_ratios_results.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "genetic_ratios/genetic_ratios_core.h"
#include "genetic_ratios/genetic_ratios_texts.h"
#include "stats/entry_messages.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Spelled out here, so a change of wording in the results window fails a test, while the comma
// message below follows the program's own constant.
const QString kNotSignificant = "Observed numbers do not differ significantly from prediction";
const QString kMisplacedComma = QString::fromLatin1(EntryMessages::kMisplacedComma);

using IntList = QList<int>;

// The program on the genetic-ratio entry window, opened from the main window.
struct RatiosRun {
    // The order of these members matters: main and ratios are references obtained from program,
    // and the initialiser of ratios is what opens the entry window.
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    frmGeneticRatios& ratios =
        program.openAnalysis<frmGeneticRatios>(4, WindowNames::frmGeneticRatios);

    // A number other than 2 or 3 gives the option for four.
    QRadioButton* option(qsizetype phenotypes) const {
        return phenotypes == 2 ? ratios.OptTwo : phenotypes == 3 ? ratios.OptThree : ratios.OptFour;
    }
    // Boxes are numbered from 1 here, as in their object names, while the arrays start at 0:
    // predictBox(1) is txtPredict[0].
    QLineEdit* predictBox(int i) const {
        return ratios.txtPredict[static_cast<std::size_t>(i - 1)];
    }
    QLineEdit* obsBox(int i) const { return ratios.txtObs[static_cast<std::size_t>(i - 1)]; }

    // Chooses as many phenotypes as there are predicted terms and types both rows in.
    void fill(const QStringList& predicted, const QStringList& observed) {
        // The option comes first so that the boxes about to be typed into are shown. observed must
        // be at least as long as predicted; boxes beyond that length are not touched.
        Click(option(predicted.size()));
        for (int i = 1; i <= predicted.size(); ++i) {
            Type(predictBox(i), predicted[i - 1]);
            Type(obsBox(i), observed[i - 1]);
        }
    }
    // Looks the window up by name and not by whether it is on screen, so tests that care check
    // visibleWindows as well.
    frmGenRatiosResults& results() {
        return program.window<frmGenRatiosResults>(WindowNames::frmGenRatiosResults);
    }
    frmGenRatiosResults& calculate(const QStringList& predicted, const QStringList& observed) {
        fill(predicted, observed);
        Click(ratios.cmdCalculate);
        return results();
    }
    // A finished test of 3:1 against 70, 30, then the entry window shown again.
    void calculateOnceAndReturn() {
        // After Exit the main window still has the genetic-ratio option chosen, so OK alone opens
        // the entry window again.
        calculate({"3", "1"}, {"70", "30"});
        Click(results().cmdExit);
        Click(main.cmdOK);
    }
    // Gives the texts pair by pair, hidden boxes included: 3:1 against 70, 30 yields 3, 70, 1, 30
    // and four empty texts.
    QStringList texts() const {
        QStringList all;
        for (int i = 1; i <= frmGeneticRatios::kMaxPhenotypes; ++i)
            all << predictBox(i)->text() << obsBox(i)->text();
        return all;
    }
    // isVisible is also false for a box whose window is hidden, so this gives an empty list unless
    // the entry window is on screen.
    IntList visibleBoxLefts(const std::array<QLineEdit*, 4>& row) const {
        IntList lefts;
        for (QLineEdit* box : row)
            if (box->isVisible())
                lefts << box->x();
        return lefts;
    }
};

// After a finished test, the inputs are typed in and Calculate refuses them: one message,
// and the window, its texts and the previous result stay as they were.
void CheckCalculateRefuses(RatiosRun& g, const QStringList& predicted, const QStringList& observed,
                           const QString& message) {
    // The finished test leaves a known chi-squared and a results window behind, so a refusal that
    // wiped or replaced them would show.
    g.calculateOnceAndReturn();
    const float earlierChi = g.ratios.Chi;
    g.fill(predicted, observed);
    // Taken after the typing and before the click, so that a difference can only come from
    // Calculate.
    const QStringList before = g.texts();
    Click(g.ratios.cmdCalculate);
    // Comparing the whole list also proves that the finished test before gave no message and that
    // the refusal gave just one.
    QCOMPARE(g.program.answerer.messages, QStringList{message});
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGeneticRatios)});
    QCOMPARE(g.texts(), before);
    // fill chose as many phenotypes as there are predicted terms, and a refusal must leave that
    // choice alone.
    QCOMPARE(g.ratios.N, std::int16_t(predicted.size()));
    QCOMPARE(g.ratios.Chi, earlierChi);
}

// What the results window shows, and the chi-squared handed to it, bit for bit.
struct ResultsShown {
    QString degFree;
    QString chi;
    QString verdict;
    // Held as bits because QCOMPARE allows floats a small tolerance; comparing integers makes a
    // difference in the last bit count.
    std::uint32_t chiBits = 0;
    bool operator==(const ResultsShown&) const = default;
};

// Call it after a successful Calculate: it copies the texts and the bits, so the result stays
// usable after the run has been destroyed.
ResultsShown Shown(RatiosRun& g) {
    frmGenRatiosResults& r = g.results();
    return {r.txtDegFree->text(), r.txtChi->text(), r.lblObservedNos->text(),
            std::bit_cast<std::uint32_t>(g.ratios.Chi)};
}

IntList InPixels(const IntList& twips) {
    IntList pixels;
    for (int t : twips)
        pixels << Twips(t);
    return pixels;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills a
// table first, and its partner is then called once for each row, so the two names must keep
// matching. QFETCH finds a column by the name and type given in addColumn.
class TestGeneticRatios : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void optionsPlaceTheBoxes_data();
    void optionsPlaceTheBoxes();
    void tabOrderRunsThroughTheVisibleControls();
    void hiddenBoxesKeepTheirTextsAndAreIgnored();
    void everyShowingStartsWithTwoEmptyPhenotypes();
    void aRatioTypedAtOnceLandsInItsBoxes_data();
    void aRatioTypedAtOnceLandsInItsBoxes();
    void cancelReturnsToMainWithNothingChanged();

    void workedExampleShowsItsResults();
    void firstFailingBoxIsNamed_data();
    void firstFailingBoxIsNamed();
    void commasOnlyGroupThousands_data();
    void commasOnlyGroupThousands();
    void inputsThatCannotGiveChiSquaredAreRefused_data();
    void inputsThatCannotGiveChiSquaredAreRefused();
    void returnKeyPressesNoButton();

    void pasteFillsItsRowFromTheBoxPastedInto_data();
    void pasteFillsItsRowFromTheBoxPastedInto();
    void pastedRatiosGiveTheResultsOfTypedOnes_data();
    void pastedRatiosGiveTheResultsOfTypedOnes();
    void aRefusedPasteChangesNothingAndSaysWhy_data();
    void aRefusedPasteChangesNothingAndSaysWhy();
    void aSingleNumberPastesAsTyped();

    void resultsWindowLooksAsDesignedAndExitsToMain();
};

// Checks the window just as it opens, so no click or key may come before these lines: two
// phenotypes are chosen and the first predicted box has the focus.
void TestGeneticRatios::entryWindowLooksAsDesigned() {
    RatiosRun g;
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGeneticRatios)});
    QCOMPARE(g.ratios.windowTitle(), QString("Genetic Ratios"));
    QCOMPARE(g.ratios.client()->size(), QSize(430, 449));
    QCOMPARE(g.ratios.focusWidget(), g.predictBox(1));
    QVERIFY(g.ratios.OptTwo->isChecked());
    QCOMPARE(g.ratios.N, std::int16_t(2));
    QCOMPARE(g.ratios.fraPhenotypes->title(), QString("How many phenotypes?"));
    QCOMPARE(g.ratios.lblPredicted->text(), QString("Enter predicted ratios:"));
    QCOMPARE(g.ratios.lblObserved->text(), QString("Enter observed numbers:"));
    QCOMPARE(g.ratios.cmdCalculate->text(), QString("C&alculate"));
    QCOMPARE(g.ratios.cmdCancel->text(), QString("&Cancel"));
    QCOMPARE(g.ratios.cmdCalculate->geometry(), ToPixels({2520, 5040, 1335, 495}));
    // Covers all four pairs, although only two are shown now: names, heights and sizes hold for
    // the hidden boxes too.
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(g.predictBox(i)->objectName(), QString("txtPredict(%1)").arg(i));
        QCOMPARE(g.obsBox(i)->objectName(), QString("txtObs(%1)").arg(i));
        QCOMPARE(g.predictBox(i)->geometry().top(), Twips(3840));
        QCOMPARE(g.obsBox(i)->size(), QSize(Twips(495), Twips(495)));
    }
    // The options stand in front of the frame drawn behind them, on the window itself.
    QCOMPARE(g.ratios.OptThree->parentWidget(), g.ratios.client());
    // children() lists siblings from back to front, so a higher index means drawn on top and first
    // to receive a click.
    QVERIFY(g.ratios.client()->children().indexOf(g.ratios.OptThree) >
            g.ratios.client()->children().indexOf(g.ratios.fraPhenotypes));
}

void TestGeneticRatios::optionsPlaceTheBoxes_data() {
    QTest::addColumn<int>("phenotypes");
    QTest::addColumn<IntList>("predictLefts");
    QTest::addColumn<IntList>("obsLefts");
    // Left edges in twips, 720 apart, with the observed row 3480 to the right of the predicted
    // one. Box 1 is not fixed: it stands at 840 for two phenotypes and at 120 for three or four,
    // so choosing an option moves boxes as well as showing them.
    QTest::newRow("2") << 2 << IntList{840, 1560} << IntList{4320, 5040};
    QTest::newRow("3") << 3 << IntList{120, 840, 1560} << IntList{3600, 4320, 5040};
    QTest::newRow("4") << 4 << IntList{120, 840, 1560, 2280} << IntList{3600, 4320, 5040, 5760};
}

void TestGeneticRatios::optionsPlaceTheBoxes() {
    QFETCH(int, phenotypes);
    QFETCH(IntList, predictLefts);
    QFETCH(IntList, obsLefts);
    RatiosRun g;
    // From each other choice, so the placement never depends on the one before.
    for (int before : {2, 3, 4}) {
        // When both numbers are the same, the second click falls on an option already chosen and
        // must leave the placement as it is.
        Click(g.option(before));
        Click(g.option(phenotypes));
        QCOMPARE(g.ratios.N, std::int16_t(phenotypes));
        QVERIFY(g.option(phenotypes)->isChecked());
        QCOMPARE(g.visibleBoxLefts(g.ratios.txtPredict), InPixels(predictLefts));
        QCOMPARE(g.visibleBoxLefts(g.ratios.txtObs), InPixels(obsLefts));
    }
}

void TestGeneticRatios::tabOrderRunsThroughTheVisibleControls() {
    RatiosRun g;
    // With four phenotypes all eight boxes are shown, so the whole order can be compared at once.
    Click(g.ratios.OptFour);
    QList<QWidget*> expected{g.ratios.OptTwo, g.ratios.OptThree, g.ratios.OptFour};
    for (QLineEdit* box : g.ratios.txtPredict)
        expected << box;
    for (QLineEdit* box : g.ratios.txtObs)
        expected << box;
    expected << g.ratios.cmdCalculate << g.ratios.cmdCancel;
    QList<QWidget*> chain;
    // The focus chain is a ring that also holds widgets not listed here, and these are passed
    // over. Because the walk starts at OptTwo, itself an expected control, it ends even if another
    // one is missing: a second lap fills the list with repeats and the comparison fails.
    for (QWidget* w = g.ratios.OptTwo; chain.size() < expected.size(); w = w->nextInFocusChain())
        if (expected.contains(w))
            chain << w;
    QCOMPARE(chain, expected);

    // Tab stops at the selected option of the group only; the arrow keys move within it.
    g.ratios.OptFour->setFocus();
    QTest::keyClick(g.ratios.OptFour, Qt::Key_Tab);
    QCOMPARE(g.ratios.focusWidget(), g.predictBox(1));

    // Choosing with the arrow keys runs the option's handler as a click does.
    g.ratios.OptFour->setFocus();
    QTest::keyClick(g.ratios.OptFour, Qt::Key_Up);
    QVERIFY(g.ratios.OptThree->isChecked());
    QCOMPARE(g.ratios.N, std::int16_t(3));
    QVERIFY(!g.predictBox(4)->isVisible());

    // With two phenotypes Tab passes over the hidden boxes.
    Click(g.ratios.OptTwo);
    g.predictBox(2)->setFocus();
    QTest::keyClick(g.predictBox(2), Qt::Key_Tab);
    QCOMPARE(g.ratios.focusWidget(), g.obsBox(1));
    QTest::keyClick(g.obsBox(1), Qt::Key_Tab);
    // From observed box 2 the next stop is Calculate, as observed boxes 3 and 4 are hidden.
    QTest::keyClick(g.obsBox(2), Qt::Key_Tab);
    QCOMPARE(g.ratios.focusWidget(), g.ratios.cmdCalculate);
}

void TestGeneticRatios::hiddenBoxesKeepTheirTextsAndAreIgnored() {
    RatiosRun g;
    // Pairs 3 and 4 hold what Calculate would refuse if it looked at them: a text that is no
    // number, an empty box and a number beyond the single range.
    g.fill({"3", "1", "abc", "5"}, {"70", "30", "", "1E39"});
    Click(g.ratios.OptTwo);
    for (int i : {3, 4}) {
        QVERIFY(!g.predictBox(i)->isVisible());
        QVERIFY(!g.obsBox(i)->isVisible());
    }
    QCOMPARE(g.predictBox(3)->text(), QString("abc"));
    QCOMPARE(g.obsBox(4)->text(), QString("1E39"));

    Click(g.ratios.OptFour);
    // Showing the boxes again brings back even the texts that are not numbers, in the pairwise
    // order of texts().
    QCOMPARE(g.texts(), (QStringList{"3", "70", "1", "30", "abc", "", "5", "1E39"}));

    // Only the two visible pairs are checked and used, with the correction.
    Click(g.ratios.OptTwo);
    Click(g.ratios.cmdCalculate);
    QVERIFY(g.program.answerer.messages.isEmpty());
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGenRatiosResults)});
    // Of 100 counts 3:1 predicts 75 and 25. Each difference of 5 is cut by 0.5 to 4.5, so
    // chi-squared is 20.25/75 + 20.25/25 = 0.27 + 0.81 = 1.08. Without the correction it would be
    // about 1.33.
    QCOMPARE(g.results().txtChi->text(), QString("1.08"));
    QCOMPARE(g.results().txtDegFree->text(), QString("1"));
}

void TestGeneticRatios::aRatioTypedAtOnceLandsInItsBoxes_data() {
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<int>("key");
    QTest::newRow("first showing, Tab") << false << int(Qt::Key_Tab);
    QTest::newRow("shown again, Tab") << true << int(Qt::Key_Tab);
    // Return moves on to the next box as Tab does.
    QTest::newRow("Return") << false << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter);
}

void TestGeneticRatios::aRatioTypedAtOnceLandsInItsBoxes() {
    QFETCH(bool, shownBefore);
    QFETCH(int, key);
    RatiosRun g;
    // A window that has been used and is shown again must take the first key just as a new one
    // does.
    if (shownBefore) {
        g.ratios.OptThree->setFocus();
        g.calculateOnceAndReturn();
    }
    // Typed as soon as the window opens, with nothing clicked first.
    for (const char* value : {"3", "1", "5474", "1850"}) {
        // No box is named, so the values land by focus alone. The focus runs along the predicted
        // row before the observed one, which puts 5474 into observed box 1, and the fourth key
        // press leaves it on Calculate.
        Keyboard::Type(value);
        Keyboard::Press(static_cast<Qt::Key>(key));
    }
    QCOMPARE(g.texts(), (QStringList{"3", "5474", "1", "1850", "", "", "", ""}));
    QCOMPARE(Keyboard::Focus(), g.ratios.cmdCalculate);
    // A row copied from a spreadsheet goes in with Ctrl+V at once as well.
    Click(g.ratios.cmdCancel);
    Click(g.main.cmdOK);
    // Cancel and OK have just shown the window afresh, with empty boxes, two phenotypes and the
    // focus in predicted box 1. The paste therefore has to fill the row and switch to four
    // phenotypes by itself.
    QGuiApplication::clipboard()->setText("9\t3\t3\t1");
    Keyboard::Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(g.ratios.N, std::int16_t(4));
    QCOMPARE(g.texts(), (QStringList{"9", "", "3", "", "3", "", "1", ""}));
}

void TestGeneticRatios::everyShowingStartsWithTwoEmptyPhenotypes() {
    RatiosRun g;
    g.fill({"9", "3", "3", "1"}, {"315", "108", "101", "32"});
    // Left with the focus on "4": shown again, the focus is in the first predicted box.
    g.ratios.OptFour->setFocus();
    // The key is taken from the button's caption, so the test follows a change of its underlined
    // letter.
    Keyboard::AccessKey(AccessKeyOf(g.ratios.cmdCalculate->text()));
    Click(g.results().cmdExit);
    Click(g.main.cmdOK);
    QCOMPARE(g.ratios.focusWidget(), g.predictBox(1));
    QVERIFY(g.ratios.OptTwo->isChecked());
    QVERIFY(!g.ratios.OptFour->isChecked());
    QCOMPARE(g.ratios.N, std::int16_t(2));
    // Eight empty texts: the boxes for phenotypes 3 and 4 are emptied as well, though they are
    // hidden now.
    QCOMPARE(g.texts(), QStringList(8, QString()));
    QCOMPARE(g.visibleBoxLefts(g.ratios.txtPredict), InPixels({840, 1560}));
    QCOMPARE(g.visibleBoxLefts(g.ratios.txtObs), InPixels({4320, 5040}));
}

void TestGeneticRatios::cancelReturnsToMainWithNothingChanged() {
    RatiosRun g;
    Click(g.ratios.OptThree);
    Type(g.predictBox(1), "1");
    Click(g.ratios.cmdCancel);
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(g.main.OptChoice[4]->isChecked());
    // Stronger than not being visible: the results window has not even been made.
    QVERIFY(!g.program.model.isCreated(WindowNames::frmGenRatiosResults));
    QVERIFY(g.program.answerer.messages.isEmpty());
}

void TestGeneticRatios::workedExampleShowsItsResults() {
    RatiosRun g;
    auto& results = g.calculate({"9", "3", "3", "1"}, {"315", "108", "101", "32"});
    QVERIFY(g.program.answerer.messages.isEmpty());
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGenRatiosResults)});
    QCOMPARE(g.ratios.N, std::int16_t(4));
    // Of 556 plants 9:3:3:1 predicts 312.75, 104.25, 104.25 and 34.75. The squared differences
    // over these give about 0.0162 + 0.1349 + 0.1013 + 0.2176 = 0.4700, with no correction for
    // four phenotypes. The tolerance is half a unit in the fourth decimal.
    QVERIFY2(std::abs(static_cast<double>(g.ratios.Chi) - 0.4700) < 5e-5,
             qPrintable(QString::number(static_cast<double>(g.ratios.Chi), 'g', 9)));
    QCOMPARE(results.txtDegFree->text(), QString("3"));
    QCOMPARE(results.txtChi->text(), QString("0.47"));
    QCOMPARE(results.lblObservedNos->text(), kNotSignificant);
}

// The boxes are tested pair by pair: predicted 1, observed 1, predicted 2, observed 2 and so on.
// Each row expects the message for the first failing box in that order, and focus holds the object
// name of that box.
void TestGeneticRatios::firstFailingBoxIsNamed_data() {
    QTest::addColumn<QStringList>("predicted");
    QTest::addColumn<QStringList>("observed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("all empty") << QStringList{"", ""} << QStringList{"", ""}
                               << "Predicted box 1 must have a numeric value"
                               << "txtPredict(1)";
    // Predicted box 2 is empty too, but observed box 1 comes before it. Testing the whole
    // predicted row first would name the wrong box.
    QTest::newRow("observed 1 empty")
        << QStringList{"3", ""} << QStringList{"", ""} << "Observed box 1 must have a numeric value"
        << "txtObs(1)";
    QTest::newRow("predicted 2 before observed 2")
        << QStringList{"3", "x"} << QStringList{"70", "y"}
        << "Predicted box 2 must have a numeric value"
        << "txtPredict(2)";
    // A space inside a number is not skipped: "3 2" is refused, not read as 32.
    QTest::newRow("observed 4 last")
        << QStringList{"9", "3", "3", "1"} << QStringList{"315", "108", "101", "3 2"}
        << "Observed box 4 must have a numeric value"
        << "txtObs(4)";
    QTest::newRow("blanks") << QStringList{"1", "2", "1"} << QStringList{"25", "   ", "25"}
                            << "Observed box 2 must have a numeric value"
                            << "txtObs(2)";
    // The comma rule and the number test go box by box, in the order of the boxes.
    QTest::newRow("misplaced comma after an empty box")
        << QStringList{"3", "2,5"} << QStringList{"", "1"}
        << "Observed box 1 must have a numeric value"
        << "txtObs(1)";
    // The same comma as in the row above, but now every box before it passes, so the comma itself
    // is reported and not the empty observed box 2.
    QTest::newRow("misplaced comma before an empty box")
        << QStringList{"3", "2,5"} << QStringList{"70", ""} << kMisplacedComma << "txtPredict(2)";
    // Every box must pass the test before any is read.
    QTest::newRow("not a number before too large")
        << QStringList{"1E39", "1"} << QStringList{"5", "1.2.3"}
        << "Observed box 2 must have a numeric value"
        << "txtObs(2)";
}

void TestGeneticRatios::firstFailingBoxIsNamed() {
    QFETCH(QStringList, predicted);
    QFETCH(QStringList, observed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    RatiosRun g;
    // A refusal must also move the focus, which the helper leaves to its callers to check.
    CheckCalculateRefuses(g, predicted, observed, message);
    // The box named is the one to correct.
    QCOMPARE(g.ratios.focusWidget()->objectName(), focus);
}

// The shared helper has to supply the columns text, refused and value, which the test fetches by
// these names.
void TestGeneticRatios::commasOnlyGroupThousands_data() {
    AddCommaCaseRows();
}

void TestGeneticRatios::commasOnlyGroupThousands() {
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(float, value);
    RatiosRun g;
    // The other box and the ratio stay fixed, so chi-squared shows how the text was read. For
    // example, 1,024 read in full gives about 0.26, while stopping at the comma would read 1 and
    // give about 995.
    g.fill({"1", "1"}, {text, "1000"});
    Click(g.ratios.cmdCalculate);
    if (refused) {
        // Refused with the message, the text left as typed and the focus on it; nothing counted.
        QCOMPARE(g.program.answerer.messages, QStringList{kMisplacedComma});
        QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGeneticRatios)});
        QCOMPARE(g.obsBox(1)->text(), text);
        QCOMPARE(g.ratios.focusWidget(), g.obsBox(1));
        QVERIFY(!g.program.model.isCreated(WindowNames::frmGenRatiosResults));
        return;
    }
    // Read at its full value: the outcome is that of the number itself.
    GeneticRatios::RatioCounts counts;
    counts.predicted = {1, 1};
    counts.observed = {value, 1000};
    const auto fit = GeneticRatios::TestFit(counts);
    // The fit must be tested before it is dereferenced below; a failing QVERIFY leaves the test at
    // once.
    QVERIFY(fit);
    QVERIFY(g.program.answerer.messages.isEmpty());
    // The expected value comes from the same computation the window relies on for its test, so
    // this row checks the reading of the box and not the formula.
    QCOMPARE(g.ratios.Chi, fit->chi);
    QCOMPARE(g.results().txtChi->text(), GeneticRatios::TextsOf(*fit).chi);
}

void TestGeneticRatios::inputsThatCannotGiveChiSquaredAreRefused_data() {
    QTest::addColumn<QStringList>("predicted");
    QTest::addColumn<QStringList>("observed");
    QTest::addColumn<QString>("message");
    // A single reaches about 3.4E38 in either direction, so -4E38 is a valid number that fails on
    // its size, not on its sign.
    QTest::newRow("beyond the single range")
        << QStringList{"3", "1"} << QStringList{"70", "-4E38"}
        << "The number in observed box 2 is too large to be used. Try again.";
    // The commas group thousands correctly, so this text passes the comma rule and is refused for
    // its size alone.
    QTest::newRow("predicted beyond the single range")
        << QStringList{"3", "1,000,000,000,000,000,000,000,000,000,000,000,000,000"}
        << QStringList{"70", "30"}
        << "The number in predicted box 2 is too large to be used. Try again.";
    // What the computation refuses reaches the user in the same way.
    QTest::newRow("predicted total 0") << QStringList{"1", "-1"} << QStringList{"5", "5"}
                                       << "The predicted ratios must not add up to 0.";
}

void TestGeneticRatios::inputsThatCannotGiveChiSquaredAreRefused() {
    QFETCH(QStringList, predicted);
    QFETCH(QStringList, observed);
    QFETCH(QString, message);
    RatiosRun g;
    CheckCalculateRefuses(g, predicted, observed, message);
    // A failed check inside the helper returns only from the helper, so the test has to ask before
    // it goes on.
    if (QTest::currentTestFailed())
        return;

    // The user mends the inputs and goes on from the same window.
    g.calculate({"3", "1"}, {"70", "30"});
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGenRatiosResults)});
}

void TestGeneticRatios::returnKeyPressesNoButton() {
    RatiosRun g;
    g.fill({"3", "1"}, {"70", "30"});
    // The inputs are complete and valid, so a Return that pressed Calculate would bring up the
    // results window, and an Escape that pressed Cancel would bring back the main window.
    QTest::keyClick(g.obsBox(2), Qt::Key_Return);
    QTest::keyClick(g.obsBox(2), Qt::Key_Escape);
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGeneticRatios)});
    QVERIFY(!g.program.model.isCreated(WindowNames::frmGenRatiosResults));
}

// row lists the texts expected in all four boxes of the row pasted into, hidden ones included. The
// last number pasted ends the row, so the phenotypes expected are the box number plus the count of
// numbers minus 1, whatever was chosen before.
void TestGeneticRatios::pasteFillsItsRowFromTheBoxPastedInto_data() {
    QTest::addColumn<int>("phenotypesBefore");
    QTest::addColumn<bool>("intoObserved");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("phenotypes");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("a row into predicted box 1")
        << 2 << false << 1 << "9\t3\t3\t1" << 4 << QStringList{"9", "3", "3", "1"};
    // The line break after 32 ends the last cell and does not start a fifth, empty one, which
    // would be refused.
    QTest::newRow("a spreadsheet column into observed box 1")
        << 2 << true << 1 << "315\r\n108\r\n101\r\n32\r\n"
        << 4 << QStringList{"315", "108", "101", "32"};
    QTest::newRow("two numbers choose two, the hidden boxes keep their texts")
        << 4 << false << 1 << "3 1" << 2 << QStringList{"3", "1", "7", "7"};
    // Two numbers from box 2 end in box 3, so three phenotypes are chosen. Boxes 1 and 4 keep
    // their 7.
    QTest::newRow("from box 2 the last number ends the row")
        << 2 << true << 2 << "30\t12" << 3 << QStringList{"7", "30", "12", "7"};
    QTest::newRow("from box 3 two numbers make four")
        << 3 << false << 3 << "2\t1" << 4 << QStringList{"7", "7", "2", "1"};
    QTest::newRow("three from box 2 fill it to box 4")
        << 3 << false << 2 << "1\n2\n1" << 4 << QStringList{"7", "1", "2", "1"};
    // The texts go in unchanged: 1,024 keeps its comma and 2e1 does not become 20.
    QTest::newRow("texts as pasted: thousands, signs, exponents")
        << 2 << false << 1 << "1,024\t-0.5\t2e1" << 3 << QStringList{"1,024", "-0.5", "2e1", "7"};
}

void TestGeneticRatios::pasteFillsItsRowFromTheBoxPastedInto() {
    QFETCH(int, phenotypesBefore);
    QFETCH(bool, intoObserved);
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(int, phenotypes);
    QFETCH(QStringList, row);
    RatiosRun g;
    // A 7 in every box marks what the paste leaves alone. All four pairs are filled before the
    // option is clicked, so the hidden boxes hold one as well.
    g.fill(QStringList(4, "7"), QStringList(4, "7"));
    Click(g.option(phenotypesBefore));
    QLineEdit* pastedInto = intoObserved ? g.obsBox(box) : g.predictBox(box);
    Paste(pastedInto, text);

    QVERIFY(g.program.answerer.messages.isEmpty());
    QStringList predicted;
    QStringList observed;
    for (int i = 1; i <= 4; ++i) {
        predicted << g.predictBox(i)->text();
        observed << g.obsBox(i)->text();
    }
    // The row not pasted into must keep its four texts, even though its boxes may be shown, hidden
    // or moved with the new choice.
    QCOMPARE(intoObserved ? observed : predicted, row);
    QCOMPARE(intoObserved ? predicted : observed, QStringList(4, "7"));
    QCOMPARE(g.ratios.N, std::int16_t(phenotypes));
    QVERIFY(g.option(phenotypes)->isChecked());
    const IntList lefts = phenotypes == 2   ? IntList{840, 1560}
                          : phenotypes == 3 ? IntList{120, 840, 1560}
                                            : IntList{120, 840, 1560, 2280};
    QCOMPARE(g.visibleBoxLefts(g.ratios.txtPredict), InPixels(lefts));
    QCOMPARE(g.visibleBoxLefts(g.ratios.txtObs).size(), phenotypes);
    // The focus stays in the box pasted into, not in the last one filled.
    QCOMPARE(g.ratios.focusWidget(), pastedInto);
}

void TestGeneticRatios::pastedRatiosGiveTheResultsOfTypedOnes_data() {
    QTest::addColumn<QStringList>("predicted");
    QTest::addColumn<QStringList>("observed");
    QTest::addColumn<QString>("pastedPredicted");
    QTest::addColumn<QString>("pastedObserved");
    QTest::newRow("9:3:3:1, a row and a column")
        << QStringList{"9", "3", "3", "1"} << QStringList{"315", "108", "101", "32"} << "9\t3\t3\t1"
        << "315\n108\n101\n32\n";
    QTest::newRow("3:1 with the correction")
        << QStringList{"3", "1"} << QStringList{"70", "30"} << "3\t1"
        << "70 30";
}

void TestGeneticRatios::pastedRatiosGiveTheResultsOfTypedOnes() {
    QFETCH(QStringList, predicted);
    QFETCH(QStringList, observed);
    QFETCH(QString, pastedPredicted);
    QFETCH(QString, pastedObserved);
    // Declared outside the block so that it outlives the typed run, whose Program is destroyed at
    // the closing brace before the second one is built.
    ResultsShown typed;
    {
        RatiosRun g;
        g.calculate(predicted, observed);
        typed = Shown(g);
    }
    RatiosRun g;
    // Pasted from the choice of two phenotypes the window starts with.
    Paste(g.predictBox(1), pastedPredicted);
    // The first paste has already set the number of phenotypes, and this one, with as many
    // numbers, must leave it the same.
    Paste(g.obsBox(1), pastedObserved);
    Click(g.ratios.cmdCalculate);
    QVERIFY(g.program.answerer.messages.isEmpty());
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGenRatiosResults)});
    // Includes the bits of chi-squared, so two values that merely look alike when rounded for
    // display do not pass.
    QVERIFY(Shown(g) == typed);
    QCOMPARE(g.results().txtChi->text(), typed.chi);
}

void TestGeneticRatios::aRefusedPasteChangesNothingAndSaysWhy_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Lines and cells are counted from 1. The message names the cell only where the line has
    // several; a line with one cell, as in the next row, is named alone.
    QTest::newRow("not a number") << 1 << "9\t3\tx\t1"
                                  << "Line 1, cell 3 holds \"x\": it is not a number. Nothing "
                                     "was entered.";
    QTest::newRow("misplaced comma")
        << 1 << "315\n1,08\n101"
        << "Line 2 holds \"1,08\": \".\" is the decimal point, and \",\" may only group "
           "thousands (as in 1,024). Nothing was entered.";
    // Two tabs in a row enclose an empty cell, which is refused and not skipped, as skipping it
    // would move the 3 into box 2.
    QTest::newRow("empty cell") << 1 << "9\t\t3"
                                << "Line 1, cell 2 is empty. Nothing was entered.";
    QTest::newRow("too large") << 2 << "1e39\n1"
                               << "Line 1 holds \"1e39\": this number is too large to be used. "
                                  "Nothing was entered.";
    // The 40,001 characters amount to the number 1, so only their length can be the reason. The
    // message quotes just the beginning of the text.
    QTest::newRow("longer than a box holds")
        << 1 << QString(40000, '0') + "1\t2"
        << "Line 1, cell 1 holds \"000000000000000000000000...\": it is longer than a box can "
           "hold. Nothing was entered.";
    QTest::newRow("more numbers than phenotypes")
        << 1 << "1 2 3 4 5"
        << "Predicted boxes 1 to 4 hold 4 numbers, and this text holds 5. Nothing was entered.";
    // Three numbers would fit from box 1 or 2, but from box 3 they would need a box 5.
    QTest::newRow("more numbers than boxes from there")
        << 3 << "1\t2\t3"
        << "Predicted boxes 3 to 4 hold 2 numbers, and this text holds 3. Nothing was entered.";
    // Two lines of two cells are neither a single row nor a single column, so their order in the
    // boxes would be unclear.
    QTest::newRow("rows of several numbers")
        << 1 << "9\t3\n3\t1"
        << "Only one row or one column of numbers can be pasted here. Nothing was entered.";
}

void TestGeneticRatios::aRefusedPasteChangesNothingAndSaysWhy() {
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    RatiosRun g;
    // Three phenotypes leave pair 4 empty, so a paste applied in part would show in the texts or
    // in the number of phenotypes.
    g.fill({"5", "5", "5"}, {"5", "5", "5"});
    Paste(g.predictBox(box), text);
    QCOMPARE(g.program.answerer.messages, QStringList{message});
    QCOMPARE(g.texts(), (QStringList{"5", "5", "5", "5", "5", "5", "", ""}));
    QCOMPARE(g.ratios.N, std::int16_t(3));
    QVERIFY(g.ratios.OptThree->isChecked());
    QCOMPARE(g.ratios.focusWidget(), g.predictBox(box));
}

// One number does not go through the filling of a row: it enters at the cursor, after the 9
// already there, and the choice of four stays. Counted as a row, it would end at box 1.
void TestGeneticRatios::aSingleNumberPastesAsTyped() {
    RatiosRun g;
    Click(g.ratios.OptFour);
    Type(g.predictBox(1), "9");
    // A spreadsheet's single cell ends with a line break.
    Paste(g.predictBox(1), "3\r\n");
    QCOMPARE(g.predictBox(1)->text(), QString("93"));
    QCOMPARE(g.predictBox(2)->text(), QString());
    QCOMPARE(g.ratios.N, std::int16_t(4));
    QVERIFY(g.program.answerer.messages.isEmpty());
}

void TestGeneticRatios::resultsWindowLooksAsDesignedAndExitsToMain() {
    RatiosRun g;
    // An observed count of 0 is a valid number and still leads to the results window.
    auto& results = g.calculate({"1", "1"}, {"0", "10"});
    QCOMPARE(results.windowTitle(), QString("Compare phenotype counts with a theoretical ratio"));
    QCOMPARE(results.client()->size(), QSize(385, 291));
    QCOMPARE(results.lblGenRatiosResults->text(), QString("Results"));
    QCOMPARE(results.lblDegFree->text(), QString("Degrees of freedom = "));
    QCOMPARE(results.lblChi->text(), QString("Chi-squared = "));
    QCOMPARE(results.txtChi->geometry(), ToPixels({3240, 2040, 735, 300}));
    QVERIFY(results.txtChi->isReadOnly());
    QCOMPARE(results.cmdExit->text(), QString("E&xit"));
    QCOMPARE(results.focusWidget(), results.cmdExit);
    // Panels behind the labels, labels behind the boxes.
    const QObjectList stack = results.client()->children();
    // As in the entry window, the place in children() is the stacking order; a panel placed later
    // would cover the text of its label.
    QVERIFY(stack.indexOf(results.sha3) < stack.indexOf(results.lblObservedNos));
    QVERIFY(stack.indexOf(results.lblChi) < stack.indexOf(results.txtChi));

    Click(results.cmdExit);
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(g.main.OptChoice[4]->isChecked());

    // Shown again, the window is recomputed from the new inputs.
    Click(g.main.cmdOK);
    // The counts are exactly as predicted, so chi-squared is 0 and is shown as a plain 0, with 3 -
    // 1 = 2 degrees of freedom.
    g.calculate({"1", "2", "1"}, {"25", "50", "25"});
    // This reference was taken before Exit, so the checks rely on the same window object being
    // shown again.
    QCOMPARE(results.txtDegFree->text(), QString("2"));
    QCOMPARE(results.txtChi->text(), QString("0"));
    QCOMPARE(results.lblObservedNos->text(), kNotSignificant);
}

// Widgets need a QApplication, which this macro creates before running the slots. The class is
// defined in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestGeneticRatios)
#include "tst_genetic_ratios.moc"
