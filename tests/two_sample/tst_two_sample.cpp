/*
 * Drives the two-sample t test through its own windows with typed values, clicks, key presses and
 * pastes, then compares what the windows show and hold with worked expectations. TTest starts the
 * program and opens the entry window. Values go from the text box into a count, a sum and a sum of
 * squares for sample 1, the first Calculate turns the same window over to sample 2, and the second
 * opens the results window, whose boxes Read gathers. That order matters: Calculate goes on only
 * when the current sample holds at least four values. Every test builds its own TTest, so no sums
 * pass from one test to the next.
 */
#include "app/controls.h"
#include "app/entry_box.h"
#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "tests/support/gui_test.h"
#include "two_sample/frm_samples.h"
#include "two_sample/frm_t_test_results.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The expected wording is spelled out here as literals, so a change to a message or caption in the
// program fails these tests until the text here is changed too.
const QString kNotANumber = "Only numbers can be entered. Try again.";
// "More than 3" makes four the smallest sample accepted: tooFewValuesKeepBothSamples is refused
// with three values, and the tests that enter four go on.
const QString kTooFewValues = "Insufficient data. More than 3 values required.";
const QString kTooLarge = "This number is too large to be used. Try again.";
const QString kMisplacedComma =
    "\".\" is the decimal point, and \",\" may only group thousands (as in 1,024). Try again.";
const QString kCalculate1 = "Calculate values for Sample 1";
const QString kCalculate2 = "Calculate values for Sample 2";
const QString kEnter1 = "Enter values for Sample 1";
const QString kEnter2 = "Enter values for Sample 2";
const QString kNotSignificant = "There is no significant difference between sample means";
const QString kAtP05 = "The sample means differ significantly at p.05";
const QString kAtP01 = "The sample means differ significantly at p.01";
const QString kAllEqual = "t is not defined: all values within each sample are equal";

// The program on the two-sample entry window, opened from the main window.
struct TTest {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // two references below are obtained by calling this object.
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // Option 1 is the two-sample analysis in the main window. It stays chosen after the analysis
    // closes, so tests reopen the entry window by clicking cmdOK alone.
    frmSamples& samples = program.openAnalysis<frmSamples>(1, WindowNames::frmSamples);

    void enter(const QStringList& values) {
        EnterValues(samples.txtValue, samples.cmdEnter, values);
    }
    // Both samples entered, Calculate after each.
    frmtTestResults& calculate(const QStringList& first, const QStringList& second) {
        // Expects a freshly shown entry window in phase one. Each list needs four or more values,
        // or Calculate stops at a message and no results follow.
        enter(first);
        Click(samples.cmdCalculate);
        enter(second);
        Click(samples.cmdCalculate);
        // The reference stays usable after Exit and a further analysis:
        // aSecondAnalysisShowsOnlyItsOwnResults keeps the first one and reads later results
        // through it.
        return program.window<frmtTestResults>(WindowNames::frmtTestResults);
    }
    // A failing QCOMPARE by default leaves only the function it stands in with a plain return. So
    // these helpers must return void, and a test carries on past a failed helper although it is
    // already marked as failed. QCOMPARE also compares floats with a small relative tolerance, not
    // bit for bit.
    void expectSampleOne(std::int16_t n, float sum, float sumOfSquares) const {
        QCOMPARE(samples.NA, n);
        QCOMPARE(samples.SumA1, sum);
        QCOMPARE(samples.SumA2, sumOfSquares);
    }
    void expectSampleTwo(std::int16_t n, float sum, float sumOfSquares) const {
        QCOMPARE(samples.NB, n);
        QCOMPARE(samples.SumB1, sum);
        QCOMPARE(samples.SumB2, sumOfSquares);
    }
    // The phase shows only in these two texts: one window serves both samples, and Calculate's
    // caption and the frame's title change together.
    void expectPhase(const QString& calculate, const QString& frame) const {
        QCOMPARE(samples.cmdCalculate->text(), calculate);
        QCOMPARE(samples.fra1->title(), frame);
    }
};

// The six boxes from txtResult1 to txtResults6, then the verdict.
QStringList Read(const frmtTestResults& r) {
    // The order is degrees of freedom, mean 1, mean 2, mean 1 minus mean 2, standard error, t,
    // then the verdict. For 1 to 4 against 3.5 to 6.5 that reads 6, 2.5, 5, -2.5, 0.91, 2.74. The
    // difference keeps its sign while t is shown without one.
    return {r.txtResult1->text(),  r.txtResults2->text(), r.txtResults3->text(),
            r.txtResults4->text(), r.txtResults5->text(), r.txtResults6->text(),
            r.lblSigDiff->text()};
}

// Two samples of leaf widths, as a spreadsheet holds them.
const QStringList kWidthsOne{"4.1",  "3.85", "4.4", "3.9",  "4.25",
                             "4.05", "3.7",  "4.6", "4.15", "3.95"};
// Deliberate in its effect on the paste tests: twelve values against ten in the first list, so the
// two columns have unequal lengths.
const QStringList kWidthsTwo{"4.55", "4.8",  "4.35", "5.05", "4.7",  "4.45",
                             "4.9",  "4.65", "5.2",  "4.3",  "4.75", "4.6"};

// Gives the exact bit pattern of a float, for checks where QCOMPARE's tolerance would let a small
// rounding change through.
std::uint32_t Bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot named after a test with _data added
// supplies the rows for it. Such a pair must keep matching names, and the column names and types
// must match the QFETCH lines.
class TestTwoSample : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void firstSampleIsCollectedThenTheWindowSwitches();
    void afterTheSwitchEnterAddsOnlyToSampleTwo();
    void calculateFirstEntersAValueStillInTheBox_data();
    void calculateFirstEntersAValueStillInTheBox();
    void enterRefusesTextThatIsNotANumber_data();
    void enterRefusesTextThatIsNotANumber();
    void commasOnlyGroupThousands_data();
    void commasOnlyGroupThousands();
    void enterReadsTheLeadingNumber();
    void returnKeyEntersTheValue();
    void valuesBeyondSinglePrecisionAreRefused_data();
    void valuesBeyondSinglePrecisionAreRefused();
    void tooFewValuesKeepBothSamples_data();
    void tooFewValuesKeepBothSamples();
    void cancelAndANewShowingStartAgainInPhaseOne();

    void pastedSamplesGiveTheResultsOfTypingThem();
    void twoColumnsFillBothSamples();
    void aPasteWithABadLineEntersNothing();
    void takingBackAllOfSampleTwoLeavesSampleOne();
    void countShowsTheSampleBeingCollected();

    void aWorkedExampleShowsItsTexts();
    void aSecondAnalysisShowsOnlyItsOwnResults();
    void resultsWindowLooksAsDesignedAndExitsToMain();
};

void TestTwoSample::entryWindowLooksAsDesigned() {
    TTest s;
    // The list must hold just the entry window, so this also checks that the main window is hidden
    // while an analysis is open.
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSamples)});
    QCOMPARE(s.samples.windowTitle(), QString("Means of a character measured in two samples"));
    QCOMPARE(s.samples.client()->size(), QSize(312, 275));
    QCOMPARE(s.samples.palette().color(QPalette::Window), QColor("#00FFFF"));
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    QCOMPARE(s.samples.lblTTest->text(), QString("t Test"));
    QCOMPARE(s.samples.Label1->text(), QString("Samples 1 and 2 must have at least 4 values"));
    s.expectPhase(kCalculate1, kEnter1); // the caption is replaced on showing: no access key
    QCOMPARE(s.samples.cmdEnter->text(), QString("&Enter"));
    QCOMPARE(s.samples.cmdCancel->text(), QString("C&ancel"));
    QCOMPARE(s.samples.fra1->geometry(), QRect(56, 88, 201, 65));
    QCOMPARE(s.samples.txtValue->geometry(), QRect(64, 112, 81, 33));
    QCOMPARE(s.samples.cmdCalculate->geometry(), QRect(56, 176, 209, 33));
    QCOMPARE(s.samples.fra1->palette().color(s.samples.fra1->backgroundRole()), QColor("#C0FFFF"));
    // The box and the Enter button lie in front of the frame.
    const QObjectList& stack = s.samples.client()->children();
    // Qt paints sibling widgets in the order of children(), later ones on top. The box spans 64 to
    // 145 across and 112 to 145 down, inside the frame's 56 to 257 and 88 to 153, so the reverse
    // order would let the frame cover it.
    QVERIFY(stack.indexOf(s.samples.fra1) < stack.indexOf(s.samples.txtValue));
    QVERIFY(stack.indexOf(s.samples.fra1) < stack.indexOf(s.samples.cmdEnter));
}

void TestTwoSample::firstSampleIsCollectedThenTheWindowSwitches() {
    TTest s;
    s.enter({"1", "2", "3", "4"});
    s.expectSampleOne(4, 10, 30);
    QVERIFY(s.samples.txtValue->text().isEmpty());
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    // Four values are enough for sample 1, yet the phase must not change by itself: only Calculate
    // ends a sample.
    s.expectPhase(kCalculate1, kEnter1);
    Click(s.samples.cmdCalculate);
    s.expectPhase(kCalculate2, kEnter2);
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue); // ready for sample 2
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSamples)});
    QVERIFY(s.program.answerer.messages.isEmpty());
    // Sample 2 must start from zero, with nothing copied from the 4, 10 and 30 just collected for
    // sample 1.
    s.expectSampleTwo(0, 0, 0);
}

void TestTwoSample::afterTheSwitchEnterAddsOnlyToSampleTwo() {
    TTest s;
    s.enter({"1.5", "-2", "3", "4"});
    Click(s.samples.cmdCalculate);
    s.enter({"9", "0.5", "-1"});
    // The negative value lowers the sum but raises the sum of squares: 1.5 - 2 + 3 + 4 = 6.5 and
    // 2.25 + 4 + 9 + 16 = 31.25. These must be unchanged by the three values entered after the
    // switch.
    s.expectSampleOne(4, 6.5f, 31.25f);
    // 9 + 0.5 - 1 = 8.5, and 81 + 0.25 + 1 = 82.25. Every figure here is exact in binary, so
    // rounding plays no part.
    s.expectSampleTwo(3, 8.5f, 82.25f);
    s.expectPhase(kCalculate2, kEnter2);
}

void TestTwoSample::calculateFirstEntersAValueStillInTheBox_data() {
    // A value typed but not entered when Calculate is pressed; message empty where it is taken.
    QTest::addColumn<bool>("inSampleTwo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("sample 1, a number") << false << "9"
                                        << "";
    QTest::newRow("sample 2, a number") << true << "9"
                                        << "";
    QTest::newRow("sample 1, not a number") << false << "abc" << kNotANumber;
    QTest::newRow("sample 1, decimal comma") << false << "25,7" << kMisplacedComma;
    // Blanks count as a value left in the box, so Calculate refuses them. An empty box holds
    // nothing to enter and lets Calculate go on, as firstSampleIsCollectedThenTheWindowSwitches
    // shows.
    QTest::newRow("sample 2, blanks") << true << "   " << kNotANumber;
    QTest::newRow("sample 2, too large") << true << "1E39" << kTooLarge;
}

void TestTwoSample::calculateFirstEntersAValueStillInTheBox() {
    QFETCH(bool, inSampleTwo);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TTest s;
    // Four values are already enough, so a refusal below can come only from the text still in the
    // box, never from too small a sample.
    s.enter({"1", "2", "3", "4"});
    if (inSampleTwo) {
        Click(s.samples.cmdCalculate);
        s.enter({"5", "6", "7", "8"});
    }
    Type(s.samples.txtValue, text);
    Click(s.samples.cmdCalculate);
    if (message.isEmpty()) {
        QVERIFY(s.program.answerer.messages.isEmpty());
        if (inSampleTwo) {
            // The 9 is added before the results are worked out: 5 + 6 + 7 + 8 = 26 becomes 35, and
            // 174 + 81 = 255.
            s.expectSampleTwo(5, 35, 255);
            QCOMPARE(s.program.visibleWindows(),
                     QStringList{QString(WindowNames::frmtTestResults)});
        } else {
            // The 9 belongs to sample 1 although Calculate ends that sample with the same click:
            // 10 + 9 = 19 and 30 + 81 = 111.
            s.expectSampleOne(5, 19, 111);
            s.expectSampleTwo(0, 0, 0); // nothing carried over
            s.expectPhase(kCalculate2, kEnter2);
            QVERIFY(s.samples.txtValue->text().isEmpty());
        }
        return;
    }
    // Refused: the message, the text and the phase stay, and Calculate goes no further.
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.samples.txtValue->text(), text);
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSamples)});
    s.expectSampleOne(4, 10, 30);
    if (inSampleTwo) {
        s.expectPhase(kCalculate2, kEnter2);
        s.expectSampleTwo(4, 26, 174);
    } else {
        s.expectPhase(kCalculate1, kEnter1);
    }
}

void TestTwoSample::enterRefusesTextThatIsNotANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inSampleTwo");
    // Enter refuses an empty box, whereas Calculate passes over one without a message.
    QTest::newRow("empty, sample 1") << "" << false;
    QTest::newRow("letters, sample 1") << "abc" << false;
    QTest::newRow("blanks, sample 2") << "   " << true;
    QTest::newRow("two points, sample 2") << "1.2.3" << true;
}

void TestTwoSample::enterRefusesTextThatIsNotANumber() {
    QFETCH(QString, text);
    QFETCH(bool, inSampleTwo);
    TTest s;
    s.enter({"1", "2", "3", "4"});
    if (inSampleTwo) {
        Click(s.samples.cmdCalculate);
        s.enter({"7"});
    }
    // The list has one element even when the text is empty, so Enter is still pressed once. An
    // empty list would press nothing.
    s.enter({text});
    QCOMPARE(s.program.answerer.messages, QStringList{kNotANumber});
    QCOMPARE(s.program.answerer.captions, QStringList{"Pellacor"});
    QCOMPARE(s.samples.txtValue->text(), text);
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    s.expectSampleOne(4, 10, 30);
    if (inSampleTwo)
        s.expectSampleTwo(1, 7, 49);
}

void TestTwoSample::commasOnlyGroupThousands_data() {
    // value 0 where the text is refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("inSampleTwo");
    // Each comma case gives two rows, one per sample, because the same reading rules must hold in
    // both phases.
    for (const CommaCase& c : kCommaCases)
        for (const bool inSampleTwo : {false, true})
            QTest::addRow("%s, sample %d", c.text, inSampleTwo ? 2 : 1)
                << QString(c.text) << c.value << inSampleTwo;
}

void TestTwoSample::commasOnlyGroupThousands() {
    QFETCH(QString, text);
    QFETCH(float, value);
    QFETCH(bool, inSampleTwo);
    TTest s;
    if (inSampleTwo) {
        s.enter({"1", "2", "3", "4"});
        Click(s.samples.cmdCalculate);
    }
    s.enter({text});
    const std::int16_t n = inSampleTwo ? s.samples.NB : s.samples.NA;
    const float sum = inSampleTwo ? s.samples.SumB1 : s.samples.SumA1;
    // Zero is only the mark for a refused text, so a case whose text really reads as 0 cannot be
    // put in this table.
    if (value == 0.0f) {
        QCOMPARE(s.program.answerer.messages, QStringList{kMisplacedComma});
        QCOMPARE(s.samples.txtValue->text(), text);
        QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
        QCOMPARE(n, std::int16_t(0));
    } else {
        QVERIFY(s.program.answerer.messages.isEmpty());
        QCOMPARE(n, std::int16_t(1));
        QCOMPARE(sum, value);
        QVERIFY(s.samples.txtValue->text().isEmpty());
    }
}

void TestTwoSample::enterReadsTheLeadingNumber() {
    TTest s;
    s.enter({"-2.5", "1E2", " 0.25 ", "2.5D1"});
    // Blanks around a number are ignored, and D marks an exponent just as E does, so 2.5D1 reads
    // as 25. The sum is -2.5 + 100 + 0.25 + 25 = 122.75, and the squares are written out in the
    // order of entry.
    s.expectSampleOne(4, 122.75f, 6.25f + 10000.0f + 0.0625f + 625.0f);
}

void TestTwoSample::returnKeyEntersTheValue() {
    TTest s;
    for (const char* text : {"12", "15", "13", "14"}) {
        Type(s.samples.txtValue, text);
        // Key_Return is the main keyboard's key and Key_Enter the keypad's; Qt reports them as
        // different keys, so the test presses one in each sample.
        QTest::keyClick(s.samples.txtValue, Qt::Key_Return);
    }
    s.expectSampleOne(4, 54, 734);
    QVERIFY(s.samples.txtValue->text().isEmpty());
    // Sample 2 likewise, once Calculate has switched to it.
    Click(s.samples.cmdCalculate);
    Type(s.samples.txtValue, "7");
    QTest::keyClick(s.samples.txtValue, Qt::Key_Enter);
    s.expectSampleTwo(1, 7, 49);
}

void TestTwoSample::valuesBeyondSinglePrecisionAreRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inSampleTwo");
    QTest::addColumn<QString>("message");
    // The largest single is about 3.4E38, so 1E39 cannot be held at all, even before it is
    // squared.
    QTest::newRow("beyond the single range") << "1E39" << false << kTooLarge;
}

void TestTwoSample::valuesBeyondSinglePrecisionAreRefused() {
    QFETCH(QString, text);
    QFETCH(bool, inSampleTwo);
    QFETCH(QString, message);
    TTest s;
    if (inSampleTwo) {
        s.enter({"1", "2", "3", "4"});
        Click(s.samples.cmdCalculate);
    }
    // Its square is 3.24E38, just under the limit of about 3.4E38, so the sum of squares is close
    // to overflowing before the refused text is tried.
    s.enter({"1.8E19"}); // the largest size whose square still fits, but only once
    std::int16_t& n = inSampleTwo ? s.samples.NB : s.samples.NA;
    const float& sumOfSquares = inSampleTwo ? s.samples.SumB2 : s.samples.SumA2;
    // A copy, while the two names above are references into the window: after the next entry they
    // show the new state, and this still shows the old one.
    const float held = sumOfSquares;
    s.enter({text});
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.samples.txtValue->text(), text);
    QCOMPARE(n, std::int16_t(1));
    QCOMPARE(sumOfSquares, held);
    QVERIFY(std::isfinite(sumOfSquares));
}

void TestTwoSample::tooFewValuesKeepBothSamples_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("no values in sample 1") << QStringList{} << QStringList{};
    QTest::newRow("3 values in sample 1") << QStringList{"1", "2", "3"} << QStringList{};
    QTest::newRow("3 values in sample 2")
        << QStringList{"1", "2", "3", "4"} << QStringList{"5", "6", "7"};
}

void TestTwoSample::tooFewValuesKeepBothSamples() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    TTest s;
    s.enter(first);
    Click(s.samples.cmdCalculate);
    // With a short first sample the window is still in phase one. Entering more and pressing
    // Calculate again would add to the wrong sample and could bring a second message.
    if (first.size() >= 4) {
        s.enter(second);
        Click(s.samples.cmdCalculate);
    }
    QCOMPARE(s.program.answerer.messages, QStringList{kTooFewValues});
    // Stronger than checking that the results window is hidden: it must not even have been created
    // when the sample is too small.
    QVERIFY(!s.program.model.isCreated(WindowNames::frmtTestResults));
    // The window stays in its phase with every value, ready for the ones missing.
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSamples)});
    QCOMPARE(s.samples.NA, std::int16_t(first.size()));
    QCOMPARE(s.samples.NB, std::int16_t(second.size()));
    const bool inSampleTwo = first.size() >= 4;
    s.expectPhase(inSampleTwo ? kCalculate2 : kCalculate1, inSampleTwo ? kEnter2 : kEnter1);
    QVERIFY(s.samples.cmdCancel->isEnabled());
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    // The values missing are added, and Calculate goes on from where it stopped.
    s.enter({"10", "11", "12", "13"});
    Click(s.samples.cmdCalculate);
    // Still the one message from before, so the second Calculate was accepted.
    QCOMPARE(s.program.answerer.messages.size(), 1);
    if (inSampleTwo) {
        QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmtTestResults)});
        // The three values kept from before the message plus the four just added; 4 here would
        // mean that the refusal had emptied the sample.
        QCOMPARE(s.samples.NB, std::int16_t(7));
    } else {
        s.expectPhase(kCalculate2, kEnter2);
        QCOMPARE(s.samples.NA, std::int16_t(first.size() + 4));
    }
}

void TestTwoSample::cancelAndANewShowingStartAgainInPhaseOne() {
    TTest s;
    s.enter({"1", "2", "3", "4"});
    Click(s.samples.cmdCalculate);
    s.enter({"5"});
    // Typed but not entered. Cancel, unlike Calculate, must neither add it to a sample nor
    // complain about it.
    Type(s.samples.txtValue, "12");
    Click(s.samples.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.program.answerer.messages.isEmpty());
    Click(s.main.cmdOK);
    s.expectPhase(kCalculate1, kEnter1);
    // Showing the window again clears both samples and returns to phase one, but leaves the text
    // in the box alone.
    s.expectSampleOne(0, 0, 0);
    s.expectSampleTwo(0, 0, 0);
    QCOMPARE(s.samples.txtValue->text(), QString("12"));
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue); // not left on Cancel
    Click(s.samples.cmdEnter);                             // the kept text now goes into sample 1
    s.expectSampleOne(1, 12, 144);
}

void TestTwoSample::pastedSamplesGiveTheResultsOfTypingThem() {
    // The reference run lives inside the lambda and returns only strings, so its program is gone
    // before the one under test starts.
    const QStringList typed = [] {
        TTest t;
        return Read(t.calculate(kWidthsOne, kWidthsTwo));
    }();
    TTest s;
    // Lines end in CR LF, the last one too, and that final line end must not count as an eleventh,
    // empty value. Sample 2 is pasted with bare LF and no final line end, so both forms are
    // covered.
    Paste(s.samples.txtValue, kWidthsOne.join("\r\n") + "\r\n");
    QCOMPARE(s.samples.NA, std::int16_t(10));
    QCOMPARE(s.samples.txtValue->text(), QString());
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    Click(s.samples.cmdCalculate);
    Paste(s.samples.txtValue, kWidthsTwo.join('\n'));
    QCOMPARE(s.samples.NB, std::int16_t(12));
    QCOMPARE(s.samples.lblCount->text(), QString("12 values entered"));
    QVERIFY(s.program.answerer.messages.isEmpty());
    Click(s.samples.cmdCalculate);
    QCOMPARE(Read(s.program.window<frmtTestResults>(WindowNames::frmtTestResults)), typed);
}

// Two columns side by side, as a spreadsheet copies them with their headings, fill sample 1 and
// sample 2 (the shorter column ending in empty cells): one Calculate then gives the results.
// Into a sample 1 that already holds values they are refused.
void TestTwoSample::twoColumnsFillBothSamples() {
    const QStringList typed = [] {
        TTest t;
        return Read(t.calculate(kWidthsOne, kWidthsTwo));
    }();
    QString block = QStringLiteral("Site.A\tSite.B\r\n");
    // Runs over the longer list. value(i) gives an empty string past the end of the first one, so
    // the last two lines are an empty cell, a tab and a number, such as a tab followed by 4.75.
    for (qsizetype i = 0; i < kWidthsTwo.size(); ++i)
        block += kWidthsOne.value(i) + u'\t' + kWidthsTwo[i] + QStringLiteral("\r\n");
    {
        // The braces end this program's life before the second one, again, is built below.
        TTest s;
        Paste(s.samples.txtValue, block);
        QCOMPARE(s.program.answerer.messages, QStringList());
        QCOMPARE(s.samples.NA, std::int16_t(10));
        QCOMPARE(s.samples.NB, std::int16_t(12));
        // The paste itself moves the window to phase two, as sample 1 is already complete. One
        // Calculate is then enough, and the count shown is that of sample 2.
        QCOMPARE(s.samples.cmdCalculate->text(), QString("Calculate values for Sample 2"));
        QCOMPARE(s.samples.lblCount->text(),
                 QString("12 values entered; passed over \"Site.A\" \"Site.B\""));
        Click(s.samples.cmdCalculate);
        QCOMPARE(Read(s.program.window<frmtTestResults>(WindowNames::frmtTestResults)), typed);
    }

    TTest again;
    EnterValues(again.samples.txtValue, again.samples.cmdEnter, {"5"});
    Paste(again.samples.txtValue, "1\t2\n3\t4\n");
    QCOMPARE(again.program.answerer.messages,
             QStringList{"Two columns fill samples 1 and 2 only while sample 1 holds no values. "
                         "Paste one column into sample 1 instead. Nothing was entered."});
    // Only the 5 entered by hand is there: the refused block adds nothing to either sample.
    QCOMPARE(again.samples.NA, std::int16_t(1));
    QCOMPARE(again.samples.NB, std::int16_t(0));
}

// A line that is no number refuses the whole paste; sample 1 stays as it was.
void TestTwoSample::aPasteWithABadLineEntersNothing() {
    TTest s;
    s.enter({"1", "2", "3", "4"});
    Click(s.samples.cmdCalculate);
    Paste(s.samples.txtValue, "5\nx\n6");
    QCOMPARE(s.program.answerer.messages,
             QStringList{"Line 2 holds \"x\": it is not a number. Nothing was entered."});
    s.expectSampleTwo(0, 0, 0);
    s.expectSampleOne(4, 10, 30);
    QCOMPARE(s.samples.lblCount->text(), QString("No values entered"));
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    s.expectPhase(kCalculate2, kEnter2);
}

// Sample 2 goes back value by value to its first, and sample 1 cannot be reached from it; the
// second sample typed again gives the results of typing it the first time.
void TestTwoSample::takingBackAllOfSampleTwoLeavesSampleOne() {
    const QStringList typed = [] {
        TTest t;
        return Read(t.calculate(kWidthsOne, kWidthsTwo));
    }();
    TTest s;
    s.enter(kWidthsOne);
    // Taken before the switch and compared as bits, since the undo steps must leave these sums
    // exactly as they were, not merely close.
    const std::uint32_t one[] = {Bits(s.samples.SumA1), Bits(s.samples.SumA2)};
    Click(s.samples.cmdCalculate);
    Paste(s.samples.txtValue, "5.1\n4.4\n4.95");
    // Each undo puts the value it takes back into the box, last one first. Three presses empty
    // sample 2; the fourth finds nothing left, so the box keeps 5.1 and sample 1 is not touched.
    for (const QString expected : {"4.95", "4.4", "5.1", "5.1"}) {
        PressUndo(s.samples.txtValue);
        QCOMPARE(s.samples.txtValue->text(), expected);
    }
    s.expectSampleTwo(0, 0, 0);
    QCOMPARE(s.samples.NA, std::int16_t(10));
    QCOMPARE(Bits(s.samples.SumA1), one[0]);
    QCOMPARE(Bits(s.samples.SumA2), one[1]);
    QCOMPARE(s.samples.lblCount->text(), QString("No values entered"));
    s.expectPhase(kCalculate2, kEnter2);
    s.enter(kWidthsTwo);
    Click(s.samples.cmdCalculate);
    QCOMPARE(Read(s.program.window<frmtTestResults>(WindowNames::frmtTestResults)), typed);
}

void TestTwoSample::countShowsTheSampleBeingCollected() {
    TTest s;
    EntryCount* count = s.samples.lblCount;
    QVERIFY(count->isVisible());
    QCOMPARE(ControlsOverlapping(count), QStringList());
    s.enter({"1", "2", "3", "4", "5"});
    QCOMPARE(count->text(), QString("5 values entered"));
    Click(s.samples.cmdCalculate);
    // The count follows the sample being collected, so it falls from 5 to none at the switch
    // although sample 1 still holds its values.
    QCOMPARE(count->text(), QString("No values entered"));
    s.enter({"6"});
    // A single value takes the singular wording.
    QCOMPARE(count->text(), QString("1 value entered"));
    Click(s.samples.cmdCancel);
    Click(s.main.cmdOK);
    QCOMPARE(count->text(), QString("No values entered"));
}

void TestTwoSample::aWorkedExampleShowsItsTexts() {
    TTest s;
    auto& results = s.calculate({"1", "2", "3", "4"}, {"3.5", "4.5", "5.5", "6.5"});
    // Each sample has squared deviations adding to 5, so the pooled variance is 10 / 6 = 1.667 and
    // the standard error is the root of 1.667 x (1/4 + 1/4), or 0.91. t is 2.5 / 0.913 = 2.74,
    // between the two-sided limits for 6 degrees of freedom, 2.447 at .05 and 3.707 at .01.
    QCOMPARE(Read(results), (QStringList{"6", "2.5", "5", "-2.5", "0.91", "2.74", kAtP05}));
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmtTestResults)});
}

void TestTwoSample::aSecondAnalysisShowsOnlyItsOwnResults() {
    TTest s;
    // Four copies of one value in each sample give no spread at all, so the standard error is 0
    // and t would be a division by zero. The t box then reads "undefined" and the label explains
    // why.
    auto& results = s.calculate(QStringList(4, "5"), QStringList(4, "6"));
    QCOMPARE(Read(results), (QStringList{"6", "5", "6", "-1", "0", "undefined", kAllEqual}));
    QVERIFY(results.lblSigDiff->isVisible());
    Click(results.cmdExit);
    Click(s.main.cmdOK);
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    s.calculate({"10", "12", "14", "16"}, {"11", "13", "15", "17"});
    // Squared deviations of 20 in each sample give 40 / 6 = 6.667, a standard error of 1.83 and t
    // = 1 / 1.826 = 0.55. A number must replace the earlier "undefined", and the verdict must
    // replace the earlier explanation.
    QCOMPARE(Read(results), (QStringList{"6", "13", "14", "-1", "1.83", "0.55", kNotSignificant}));
    Click(results.cmdExit);
    Click(s.main.cmdOK);
    s.calculate({"1", "2", "3", "4", "5"}, {"5", "6", "7", "8"});
    // Unequal sizes: 5 + 4 - 2 = 7 degrees of freedom and a pooled variance of (10 + 5) / 7 =
    // 2.143. The standard error is the root of 2.143 x (1/5 + 1/4), or 0.98, and t is 3.5 / 0.982
    // = 3.56, just above the .01 limit of 3.499.
    QCOMPARE(Read(results), (QStringList{"7", "3", "6.5", "-3.5", "0.98", "3.56", kAtP01}));
}

void TestTwoSample::resultsWindowLooksAsDesignedAndExitsToMain() {
    TTest s;
    auto& results = s.calculate({"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    QCOMPARE(results.windowTitle(),
             QString("Compare means of a character measured in two samples"));
    QCOMPARE(results.client()->size(), QSize(553, 444));
    QCOMPARE(results.palette().color(QPalette::Window), QColor("#80FF80"));
    QCOMPARE(results.focusWidget(), results.cmdExit);
    QCOMPARE(results.cmdExit->text(), QString("E&xit"));
    QCOMPARE(results.lblDegrees->text(), QString("Degrees of freedom =  "));
    QCOMPARE(results.lblStandardError->text(),
             QString("Standard error of difference between means = "));
    QCOMPARE(results.lblResults2->palette().color(QPalette::WindowText), QColor("#C04000"));
    QCOMPARE(results.lblResults2->font().weight(), QFont::DemiBold);
    QCOMPARE(results.txtResults6->geometry(), QRect(240, 280, 49, 19));
    QVERIFY(results.txtResults6->isReadOnly());
    for (const char* name : {"sha1", "sha2", "sha3", "sha4", "sha5", "sha6", "sha7"})
        QVERIFY2(results.findChild<QWidget*>(name) != nullptr, name);
    // Shapes behind labels, labels behind boxes: t's box covers the end of its label.
    const QObjectList& stack = results.client()->children();
    // As in the entry window, a later child is painted over an earlier one, so a smaller index
    // means further back.
    QVERIFY(stack.indexOf(results.sha6) < stack.indexOf(results.lblT));
    QVERIFY(stack.indexOf(results.lblT) < stack.indexOf(results.txtResults6));
    Click(results.cmdExit);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    // The main window comes back with the two-sample option still chosen, which the tests that
    // reopen the analysis through cmdOK rely on.
    QVERIFY(s.main.OptChoice[1]->isChecked());
}

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(TestTwoSample)
#include "tst_two_sample.moc"
