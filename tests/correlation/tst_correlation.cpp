/*
 * Drives the paired-data correlation windows as a user would, by typing, clicking, pasting and
 * pressing keys, and checks what they show. A test builds its own PairedEntry, which starts the
 * program and opens the entry window, so no pairs carry over from one test to the next. Its
 * helpers enter pairs and press Calculate; Read then gathers the result texts for one comparison.
 * Checks on the entry window use its counter N, its stored pairs, the boxes, the focus and the
 * messages collected by the program's answerer. A failing check ends its test at once, so later
 * steps may rely on earlier ones.
 */
#include "app/controls.h"
#include "app/entry_box.h"
#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "correlation/frm_correlation.h"
#include "correlation/frm_results_corr_coeff.h"
#include "stats/pair_values.h"
#include "tests/support/gui_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <bit>
#include <cstdint>

namespace {

// Messages are compared as whole texts, so a change of wording in the windows must be made here
// too.
const QString kNotNumbers = "Both boxes must contain numbers. Try again.";
// Given when Calculate finds fewer than four pairs: three are refused and four are accepted.
const QString kInsufficient = "Insufficient data.";
const QString kTooLarge = "This number is too large to be used. Try again.";
// The verdict expected below for 0.87 with 2 degrees of freedom and for 0.8 and 0.71 with 3, so a
// high coefficient from few pairs still gets this text.
const QString kNotSignificant = "Correlation does not differ significantly from zero";
const QString kAtP01 = "Correlation differs significantly from zero at p.01";
const QString kAllYEqual = "The correlation cannot be calculated: all Y values are equal.";
const QString kMisplacedComma =
    "\".\" is the decimal point, and \",\" may only group thousands (as in 1,024). Try again.";

// The program on the paired entry window, opened from the main window.
struct PairedEntry {
    // Must stay the first member: members are initialised in the order they are declared, and both
    // references below are obtained from it.
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    // The 2 picks the choice on the main window that leads here; later tests check that
    // OptChoice[2] is still checked on the way back. The reference is used across a Cancel and a
    // reopening, so these tests rely on the window object being kept between showings.
    frmCorrelation& entry = program.openAnalysis<frmCorrelation>(2, WindowNames::frmCorrelation);

    // Fills the boxes without entering the pair, for tests that need text left standing when a
    // button is pressed.
    void type(const QString& x, const QString& y) {
        Type(entry.txtX, x);
        Type(entry.txtY, y);
    }
    void enter(const QString& x, const QString& y) {
        type(x, y);
        Click(entry.cmdEnter);
    }
    // Enters the pairs by index. The lists must be equally long: a shorter ys would be read past
    // its end, and extra values in ys would be ignored without notice.
    void enter(const QStringList& xs, const QStringList& ys) {
        for (qsizetype i = 0; i < xs.size(); ++i)
            enter(xs[i], ys[i]);
    }
    // Looked up at every call and not held as a member, because the results window is not created
    // until a Calculate succeeds. Call it only after one has.
    frmResultsCorrCoeff& results() {
        return program.window<frmResultsCorrCoeff>(WindowNames::frmResultsCorrCoeff);
    }
    // For pairs that should be accepted. After a refusal there may be no results window to return,
    // so the refusal tests click Calculate themselves.
    frmResultsCorrCoeff& calculate(const QStringList& xs, const QStringList& ys) {
        enter(xs, ys);
        Click(entry.cmdCalculate);
        return results();
    }
    // A second analysis: back to the main window and into the entry window again.
    void again() {
        // OK is pressed without choosing an analysis, which works because the main window keeps
        // the earlier choice checked.
        Click(results().cmdExit);
        Click(main.cmdOK);
    }
};

// Holds the three shown results together, so that one comparison covers them and a failure prints
// all three instead of the first that differs.
struct ResultTexts {
    QString df, r, verdict;
    bool operator==(const ResultTexts&) const = default;
};

// Takes the texts as displayed, so rounding is part of what is compared: 0.8733 is expected as
// "0.87".
ResultTexts Read(const frmResultsCorrCoeff& w) {
    return {w.txtDegFree->text(), w.txtCorrCoeff->text(), w.lblDiffer->text()};
}

// QCOMPARE finds this overload through the namespace of ResultTexts and calls it to print both
// sides when they differ. The returned buffer is allocated by QTest::toString and freed by QTest.
char* toString(const ResultTexts& t) {
    return QTest::toString(QString("(%1, %2, %3)").arg(t.df, t.r, t.verdict));
}

using MdlStats::Pair;

// Leaf lengths and widths of ten specimens.
const QStringList kLengths{"23.5", "21.75", "25", "19.2", "22.8",
                           "24.1", "20.65", "23", "26.4", "18.9"};
// Matched to kLengths by position: 23.5 goes with 4.1, and the last pair is 18.9 with 3.5. A value
// added to one list needs its partner in the other.
const QStringList kWidths{"4.1", "3.85", "4.4", "3.45", "4.05", "4.3", "3.7", "4.15", "4.6", "3.5"};

// The pairs as two spreadsheet columns copy them, X and Y separated as given, one pair a line.
QString Columns(const QStringList& xs, const QStringList& ys, const QString& between,
                const QString& lineEnd) {
    // The last line gets its line end too, so with a tab and "\r\n" the text starts
    // "23.5\t4.1\r\n" and finishes "18.9\t3.5\r\n".
    QString text;
    for (qsizetype i = 0; i < xs.size(); ++i)
        text += xs[i] + between + ys[i] + lineEnd;
    return text;
}

// QCOMPARE treats two floats as equal when they are merely close. Comparing the bit patterns
// demands the identical value.
std::uint32_t Bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

} // namespace

// QTest runs the private slots in the order declared. A slot ending in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class TestCorrelation : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void everyShowingPutsTheFocusInX_data();
    void everyShowingPutsTheFocusInX();
    void enterCountsThePairAndEmptiesBothBoxes();
    void enterRefusesUnlessBothBoxesAreNumbers_data();
    void enterRefusesUnlessBothBoxesAreNumbers();
    void enterReadsEachBoxAsANumber();
    void commasOnlyGroupThousands_data();
    void commasOnlyGroupThousands();
    void returnKeyInABoxEntersThePair();
    void pairsBeyondSinglePrecisionAreRefused_data();
    void pairsBeyondSinglePrecisionAreRefused();
    void calculateWithTooFewPairsKeepsThem();
    void calculateEntersAPairStillInTheBoxes_data();
    void calculateEntersAPairStillInTheBoxes();
    void calculateStopsWhenThePairInTheBoxesIsRefused_data();
    void calculateStopsWhenThePairInTheBoxesIsRefused();
    void cancelReturnsToMainWithNothingChanged();

    void pastedColumnsGiveTheROfTypingThePairs_data();
    void pastedColumnsGiveTheROfTypingThePairs();
    void aPasteWithABadLineEntersNothing_data();
    void aPasteWithABadLineEntersNothing();
    void takingBackASlipGivesTheROfTypingItRight();
    void takeBackReplacesNoTypedTextAndStopsAtTheFirstPair();
    void columnsPastedOneAtATimeArePaired();
    void countShowsThePairsOfThisShowing();

    void workedPairsEndToEnd();
    void yearsAndEmploymentShowTheirCoefficient();
    void constantSeriesIsRefusedAndThePairsKept();
    void secondAnalysisShowsOnlyTheNewResults();
    void resultsWindowLooksAsDesignedAndExitsToMain();
};

void TestCorrelation::entryWindowLooksAsDesigned() {
    PairedEntry s;
    // The list must match exactly, so this also shows that the main window is hidden while the
    // entry window is open.
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmCorrelation)});
    QCOMPARE(s.entry.windowTitle(),
             QString("Calculate correlation between two measured characters in a sample"));
    QCOMPARE(s.entry.client()->size(), QSize(418, 322));
    QCOMPARE(s.entry.palette().color(QPalette::Window), QColor("#00FFFF"));
    // Checked before anything is typed or clicked, so it is the focus the window itself sets on
    // opening.
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    QCOMPARE(s.entry.lblCorrCoefficient->text(), QString("Correlation Coefficient"));
    QCOMPARE(s.entry.Label1->text(), QString("X and Y must have 4 values each"));
    QCOMPARE(s.entry.lblX->text(), QString("X"));
    QCOMPARE(s.entry.lblY->text(), QString("Y"));
    QCOMPARE(s.entry.cmdEnter->text(), QString("&Enter"));
    QCOMPARE(s.entry.cmdCalculate->text(), QString("C&alculate"));
    QCOMPARE(s.entry.cmdCancel->text(), QString("&Cancel"));
    QCOMPARE(s.entry.txtX->geometry(), QRect(104, 144, 73, 33));
    QCOMPARE(s.entry.cmdEnter->geometry(), QRect(176, 192, 65, 33));
    QCOMPARE(s.entry.sha1->geometry(), QRect(96, 104, 217, 129));
    QVERIFY(s.entry.txtX->text().isEmpty() && s.entry.txtY->text().isEmpty());
    // The panel lies behind the letters, the boxes and the Enter button.
    const QObjectList& stack = s.entry.client()->children();
    // Sibling widgets are painted in the order of their parent's child list, so a lower index lies
    // further back. The casts give the three different widget classes the single type that the
    // braced list needs.
    for (QWidget* front : {static_cast<QWidget*>(s.entry.lblX), static_cast<QWidget*>(s.entry.txtY),
                           static_cast<QWidget*>(s.entry.cmdEnter)})
        QVERIFY(stack.indexOf(s.entry.sha1) < stack.indexOf(front));
    // Tab order: X, Y, Enter, Calculate, Cancel.
    QCOMPARE(s.entry.txtX->nextInFocusChain(), s.entry.txtY);
    // The chain is checked link by link, so a control inserted between two of these fails at the
    // place where it was added.
    QCOMPARE(s.entry.txtY->nextInFocusChain(), s.entry.cmdEnter);
    QCOMPARE(s.entry.cmdEnter->nextInFocusChain(), s.entry.cmdCalculate);
    QCOMPARE(s.entry.cmdCalculate->nextInFocusChain(), s.entry.cmdCancel);
    // In a Qt dialog, Return presses a default or auto-default button. Here Return typed in a box
    // must enter the pair, so none of the buttons may claim the key.
    for (QPushButton* button : {s.entry.cmdEnter, s.entry.cmdCalculate, s.entry.cmdCancel})
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestCorrelation::everyShowingPutsTheFocusInX_data() {
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("cancel");
    // With no pairs the lists are cut to nothing, and the window is left by Cancel straight to the
    // main window.
    QTest::newRow("after Cancel") << 0 << true;
    // Four pairs are the fewest that Calculate accepts, so this row leaves through the results
    // window.
    QTest::newRow("after the results") << 4 << false;
}

void TestCorrelation::everyShowingPutsTheFocusInX() {
    QFETCH(int, pairs);
    QFETCH(bool, cancel);
    PairedEntry s;
    s.enter(QStringList{"1", "2", "3", "4"}.first(pairs),
            QStringList{"2", "4", "7", "9"}.first(pairs));
    Type(s.entry.txtY, ""); // the focus left in Y
    Click(cancel ? s.entry.cmdCancel : s.entry.cmdCalculate);
    // True only for the row that calculated. After Cancel no results window was ever created, and
    // there is no Exit button to press.
    if (s.program.model.isCreated(WindowNames::frmResultsCorrCoeff))
        Click(s.results().cmdExit);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    Click(s.main.cmdOK);
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    // focusWidget only names the control that would get the focus within its window; hasFocus also
    // requires that the keyboard focus is really there.
    QVERIFY(s.entry.txtX->hasFocus());
}

void TestCorrelation::enterCountsThePairAndEmptiesBothBoxes() {
    PairedEntry s;
    s.enter("3", "4");
    // N counts the pairs entered in this showing of the window, not the values: one pair gives 1,
    // the second gives 2.
    QCOMPARE(s.entry.N, std::int16_t(1));
    QVERIFY(s.entry.txtX->text().isEmpty());
    QVERIFY(s.entry.txtY->text().isEmpty());
    // The focus must return to X so that the next pair can be typed without reaching for the
    // mouse.
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    s.enter("5", "6");
    QCOMPARE(s.entry.N, std::int16_t(2));
    QVERIFY(s.program.answerer.messages.isEmpty());
}

void TestCorrelation::enterRefusesUnlessBothBoxesAreNumbers_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("Y empty") << "3"
                             << "";
    QTest::newRow("X empty") << ""
                             << "4";
    QTest::newRow("both empty") << ""
                                << "";
    QTest::newRow("X letters") << "abc"
                               << "4";
    QTest::newRow("Y two points") << "3"
                                  << "1.2.3";
    // Blanks alone count as no number, although blanks around a number are accepted, as in " 0.4E1
    // ".
    QTest::newRow("Y blanks") << "3"
                              << "   ";
    // Both boxes are tested before either is read: the X value beyond the single range is
    // never reached.
    QTest::newRow("X too large, Y letters") << "1E39"
                                            << "abc";
}

void TestCorrelation::enterRefusesUnlessBothBoxesAreNumbers() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    PairedEntry s;
    // One good pair goes in first, so the final count of 1 shows both that the refused pair was
    // not added and that the earlier one was not lost.
    s.enter("1", "2");
    s.type(x, y);
    // Puts the focus away from X, so that the check below proves the refusal moved it there. For
    // this message the focus goes to X even when only Y is wrong.
    s.entry.txtY->setFocus();
    Click(s.entry.cmdEnter);
    QCOMPARE(s.program.answerer.messages, QStringList{kNotNumbers});
    QCOMPARE(s.program.answerer.captions, QStringList{"Pellacor"});
    // The rejected texts stay exactly as typed, so the user can correct them instead of typing the
    // pair again.
    QCOMPARE(s.entry.txtX->text(), x);
    QCOMPARE(s.entry.txtY->text(), y);
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    QCOMPARE(s.entry.N, std::int16_t(1));
}

void TestCorrelation::enterReadsEachBoxAsANumber() {
    // Read as 1, 2, 3, 4 and 2, 4, 6, 8: a perfect line.
    PairedEntry s;
    // Covers a plus sign, a trailing point, an exponent in either letter case and surrounding
    // blanks. Any text misread would break y = 2x, and the coefficient would no longer be shown as
    // 1.
    auto& results = s.calculate({"1", "+2", "3.", " 0.4E1 "}, {"2", "4.0", "6e0", "8"});
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(Read(results).r, QString("1"));
    // Negative and fractional values: a falling line.
    s.again();
    // The points lie on y = -2x, so losing a minus sign or misreading "-.5" would spoil the -1.
    s.calculate({"-1.5", "-.5", "0.5", "1.5"}, {"3", "1", "-1", "-3"});
    QCOMPARE(Read(s.results()).r, QString("-1"));
}

void TestCorrelation::commasOnlyGroupThousands_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("focusOnY");
    // Runs every comma case once in each box, with a plain 2 in the other, so that only the text
    // under test can cause a refusal.
    for (const bool inY : {false, true})
        for (const CommaCase& c : kCommaCases) {
            const QString typed = QString::fromLatin1(c.text);
            // The box is part of the row name because the same text occurs twice, and two rows of
            // one name could not be told apart in the output.
            QTest::addRow("%s in %s", c.text, inY ? "Y" : "X")
                << (inY ? QString("2") : typed) << (inY ? typed : QString("2")) << c.refused << inY;
        }
}

void TestCorrelation::commasOnlyGroupThousands() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, refused);
    QFETCH(bool, focusOnY);
    PairedEntry s;
    s.enter(x, y);
    if (refused) {
        QCOMPARE(s.program.answerer.messages, QStringList{kMisplacedComma});
        QCOMPARE(s.entry.txtX->text(), x);
        QCOMPARE(s.entry.txtY->text(), y);
        // Unlike the message for texts that are not numbers, this one sends the focus to the box
        // at fault.
        QCOMPARE(s.entry.focusWidget(), focusOnY ? s.entry.txtY : s.entry.txtX);
        QCOMPARE(s.entry.N, std::int16_t(0));
        return;
    }
    // Grouped thousands are read at their full value.
    QVERIFY(s.program.answerer.messages.isEmpty());
    // QString(...) makes a copy because remove changes the string it is called on. Without its
    // commas, a text such as 1,024 must have been stored as 1024, not as 1 or 1.024.
    const float full = QString(focusOnY ? y : x).remove(',').toFloat();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(s.entry.pairs().pairs(),
             (std::vector<Pair>{focusOnY ? Pair{2, full} : Pair{full, 2}}));
}

void TestCorrelation::returnKeyInABoxEntersThePair() {
    PairedEntry s;
    // Return in either box, or the keypad's Enter, enters the pair as the Enter button does.
    for (const auto& [box, key] : {std::pair{s.entry.txtY, Qt::Key_Return},
                                   {s.entry.txtX, Qt::Key_Return},
                                   {s.entry.txtY, Qt::Key_Enter}}) {
        // The boxes are filled again for each key, because the pair before was entered and emptied
        // them. Three rounds give the count of 3 below.
        s.type("7", "8");
        QTest::keyClick(box, key);
    }
    QCOMPARE(s.entry.N, std::int16_t(3));
    QVERIFY(s.entry.txtX->text().isEmpty());
    QVERIFY(s.entry.txtY->text().isEmpty());
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    // A pair with a box empty is refused as Enter refuses it.
    Type(s.entry.txtX, "9");
    // Y is empty here because the last accepted pair cleared it, which leaves half a pair.
    QTest::keyClick(s.entry.txtX, Qt::Key_Return);
    QCOMPARE(s.program.answerer.messages, QStringList{kNotNumbers});
    QCOMPARE(s.entry.N, std::int16_t(3));
    QCOMPARE(s.entry.txtX->text(), QString("9"));
}

void TestCorrelation::pairsBeyondSinglePrecisionAreRefused_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("focusOnY");
    QTest::addColumn<QString>("message");
    // The largest single-precision value is about 3.4E38, so 1E39 is a valid number that cannot be
    // stored as one.
    QTest::newRow("X beyond the single range") << "1E39"
                                               << "2" << false << kTooLarge;
    // A negative value, so the limit has to be applied to the size of the number and not just to
    // its upper end.
    QTest::newRow("Y beyond the single range") << "2"
                                               << "-1E39" << true << kTooLarge;
}

void TestCorrelation::pairsBeyondSinglePrecisionAreRefused() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, focusOnY);
    QFETCH(QString, message);
    PairedEntry s;
    // Large but within the single range, so it must be accepted: the refusal concerns what can be
    // stored, not large numbers as such.
    s.enter("1.5E19", "3");
    QCOMPARE(s.entry.N, std::int16_t(1));
    s.enter(x, y);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.entry.txtX->text(), x);
    QCOMPARE(s.entry.txtY->text(), y);
    QCOMPARE(s.entry.focusWidget(), focusOnY ? s.entry.txtY : s.entry.txtX);
    QCOMPARE(s.entry.N, std::int16_t(1));
    // Compares the stored pairs themselves, which would show a value stored before the refusal
    // even if the count had stayed right.
    QCOMPARE(s.entry.pairs().pairs(), (std::vector<Pair>{{1.5e19f, 3}}));
}

void TestCorrelation::calculateWithTooFewPairsKeepsThem() {
    PairedEntry s;
    s.enter({"1", "2", "3"}, {"2", "4", "7"});
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{kInsufficient});
    // The results window must not even be created, since other code could otherwise find it
    // without any results to show.
    QVERIFY(!s.program.model.isCreated(WindowNames::frmResultsCorrCoeff));
    // The window stays with its pairs, ready for the one missing.
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmCorrelation)});
    QCOMPARE(s.entry.N, std::int16_t(3));
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    QVERIFY(s.entry.cmdCancel->isEnabled());
    s.enter("4", "9");
    Click(s.entry.cmdCalculate);
    // Still the one message from the first attempt: the list grows over the whole test, so this
    // shows that the second Calculate gave none.
    QCOMPARE(s.program.answerer.messages, QStringList{kInsufficient});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmResultsCorrCoeff)});
    // Degrees of freedom are the pairs less two: 4 - 2 = 2.
    QCOMPARE(s.results().txtDegFree->text(), QString("2"));
}

void TestCorrelation::calculateEntersAPairStillInTheBoxes_data() {
    QTest::addColumn<int>("entered");
    QTest::addColumn<QString>("rText");
    // With it four pairs: the coefficient of all four.
    QTest::newRow("fourth pair typed") << 3 << "0.87";
    // With it three: still too few, and the boxes are emptied like any pair entered.
    QTest::newRow("third pair typed") << 2 << "";
}

void TestCorrelation::calculateEntersAPairStillInTheBoxes() {
    QFETCH(int, entered);
    QFETCH(QString, rText);
    PairedEntry s;
    const QStringList xs = {"1", "2", "3"}, ys = {"2", "4", "7"};
    s.enter(xs.first(entered), ys.first(entered));
    s.type("4", "6");
    Click(s.entry.cmdCalculate);
    QVERIFY(s.entry.txtX->text().isEmpty() && s.entry.txtY->text().isEmpty());
    // The pair in the boxes is counted in both rows, so it was entered before the number of pairs
    // was tested.
    QCOMPARE(s.entry.N, static_cast<std::int16_t>(entered + 1));
    if (rText.isEmpty()) {
        QCOMPARE(s.program.answerer.messages, QStringList{kInsufficient});
        QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmCorrelation)});
        return;
    }
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(Read(s.results()), (ResultTexts{"2", rText, kNotSignificant}));
}

void TestCorrelation::calculateStopsWhenThePairInTheBoxesIsRefused_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusOnY");
    // Half a pair is treated as Enter treats it.
    QTest::newRow("only X typed") << "4"
                                  << "" << kNotNumbers << false;
    QTest::newRow("only Y typed") << ""
                                  << "9" << kNotNumbers << false;
    QTest::newRow("Y not a number") << "4"
                                    << "9a" << kNotNumbers << false;
    QTest::newRow("decimal comma in Y") << "4"
                                        << "9,5" << kMisplacedComma << true;
    QTest::newRow("Y beyond the single range") << "4"
                                               << "1E39" << kTooLarge << true;
}

void TestCorrelation::calculateStopsWhenThePairInTheBoxesIsRefused() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);
    QFETCH(bool, focusOnY);
    PairedEntry s;
    // Four pairs are already enough to calculate, so only the texts left in the boxes can hold
    // Calculate back.
    s.enter({"1", "2", "3", "4"}, {"2", "4", "7", "9"});
    s.type(x, y);
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmCorrelation)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmResultsCorrCoeff));
    QCOMPARE(s.entry.txtX->text(), x);
    QCOMPARE(s.entry.txtY->text(), y);
    QCOMPARE(s.entry.focusWidget(), focusOnY ? s.entry.txtY : s.entry.txtX);
    QCOMPARE(s.entry.N, std::int16_t(4));
    // Once the boxes are mended or emptied, Calculate goes on.
    ClearBox(s.entry.txtX);
    ClearBox(s.entry.txtY);
    Click(s.entry.cmdCalculate);
    // Two empty boxes are not taken as a pair. The result comes from the four pairs kept through
    // the refusal, hence 4 - 2 = 2.
    QCOMPARE(Read(s.results()).df, QString("2"));
}

void TestCorrelation::cancelReturnsToMainWithNothingChanged() {
    PairedEntry s;
    s.enter("1", "2");
    // The "x" could not be entered as a number, so the absence of a message below shows that
    // Cancel does not test the boxes.
    s.type("12", "x");
    Click(s.entry.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.program.answerer.messages.isEmpty());
    QVERIFY(s.main.OptChoice[2]->isChecked());
    Click(s.main.cmdOK);
    // The texts in the boxes outlast the closing, but the pairs do not: the count starts from 0
    // when the window is opened again.
    QCOMPARE(s.entry.txtX->text(), QString("12"));
    QCOMPARE(s.entry.txtY->text(), QString("x"));
    QCOMPARE(s.entry.N, std::int16_t(0));
    QVERIFY(s.entry.cmdCancel->isEnabled());
}

void TestCorrelation::pastedColumnsGiveTheROfTypingThePairs_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("intoY");
    QTest::newRow("spreadsheet columns, into X")
        << Columns(kLengths, kWidths, "\t", "\r\n") << false;
    // Three blanks must act as one separator. Read as several, they would give a line more than
    // two cells and have the paste refused.
    QTest::newRow("blanks between, into Y") << Columns(kLengths, kWidths, "   ", "\n") << true;
}

// The boxes are left as Enter leaves them: both empty, the focus in X.
void TestCorrelation::pastedColumnsGiveTheROfTypingThePairs() {
    QFETCH(QString, pasted);
    QFETCH(bool, intoY);
    // A second complete program supplies the expected result. It must live to the end of the test,
    // because its coefficient is read again in the last comparison.
    PairedEntry typed;
    const ResultTexts typedTexts = Read(typed.calculate(kLengths, kWidths));
    PairedEntry s;
    Paste(intoY ? s.entry.txtY : s.entry.txtX, pasted);
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.entry.N, std::int16_t(10));
    QCOMPARE(s.entry.txtX->text(), QString());
    QCOMPARE(s.entry.txtY->text(), QString());
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    Click(s.entry.cmdCalculate);
    QCOMPARE(Read(s.results()), typedTexts);
    // The displayed text is rounded and could hide a small difference. Equal bits show that
    // pasting and typing give the very same value.
    QCOMPARE(Bits(s.entry.R), Bits(typed.entry.R));
    QCOMPARE(s.entry.DegFree, std::int16_t(8));
}

void TestCorrelation::aPasteWithABadLineEntersNothing_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("intoY");
    QTest::addColumn<QString>("message");
    // Lines and cells are counted from 1. The later lines are good pairs, yet a single bad line
    // keeps all of them out.
    QTest::newRow("one cell before pairs")
        << "1\n2\t4\n3\t6\n"
        << false << "Line 1 holds 1 cell where each line must hold 2. Nothing was entered.";
    QTest::newRow("three cells") << "1\t2\n3\t4\t5\n"
                                 << true
                                 << "Line 2 holds 3 cells where each line must hold 2. Nothing was "
                                    "entered.";
    QTest::newRow("no number before a short line")
        << "1\t2\n3\tx\n4\n"
        << false << "Line 2, cell 2 holds \"x\": it is not a number. Nothing was entered.";
    // An empty line between pairs is an error, while the line end after the last pair, as in the
    // rows above, is not.
    QTest::newRow("empty line") << "1\t2\n\n3\t4" << true
                                << "Line 2 is empty. Nothing was entered.";
}

// Nothing is counted, and the focus goes back to the box pasted into.
void TestCorrelation::aPasteWithABadLineEntersNothing() {
    QFETCH(QString, pasted);
    QFETCH(bool, intoY);
    QFETCH(QString, message);
    PairedEntry s;
    // A pair entered beforehand shows that a refused paste leaves earlier pairs alone as well as
    // adding none.
    s.enter("1", "2");
    QLineEdit* box = intoY ? s.entry.txtY : s.entry.txtX;
    Paste(box, pasted);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.entry.N, std::int16_t(1));
    QCOMPARE(s.entry.pairs().pairs(), (std::vector<Pair>{{1, 2}}));
    QCOMPARE(s.entry.lblCount->text(), QString("1 pair entered"));
    QCOMPARE(s.entry.focusWidget(), box);
}

// Ctrl+Z in the empty Y box brings the whole pair back, X selected to be typed over; mended
// there, the pair gives the coefficient of the right pairs, bit for bit.
void TestCorrelation::takingBackASlipGivesTheROfTypingItRight() {
    PairedEntry typed;
    const ResultTexts typedTexts = Read(typed.calculate(kLengths, kWidths));
    PairedEntry s;
    s.enter(kLengths.mid(0, 9), kWidths.mid(0, 9));
    // The slip is a lost decimal point, 35 for 3.5, in the tenth pair.
    s.enter("18.9", "35");
    PressUndo(s.entry.txtY);
    QCOMPARE(s.entry.txtX->text(), QString("18.9"));
    QCOMPARE(s.entry.txtY->text(), QString("35"));
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    QCOMPARE(s.entry.txtX->selectedText(), QString("18.9"));
    // Taking a pair back also removes it from the count, 10 to 9. Otherwise entering the mended
    // pair would count it twice.
    QCOMPARE(s.entry.N, std::int16_t(9));
    QCOMPARE(s.entry.lblCount->text(), QString("9 pairs entered"));
    // Only Y is typed again; the X brought back has to be good enough to enter as it stands.
    Type(s.entry.txtY, "3.5");
    Click(s.entry.cmdEnter);
    Click(s.entry.cmdCalculate);
    QCOMPARE(Read(s.results()), typedTexts);
    QCOMPARE(Bits(s.entry.R), Bits(typed.entry.R));
}

// A text typed into the other box is never replaced by a pair taken back. Repeated, the take-back
// goes back pair by pair to the first one, and no further.
void TestCorrelation::takeBackReplacesNoTypedTextAndStopsAtTheFirstPair() {
    PairedEntry s;
    s.enter({"1", "2.5"}, {"10", "20.25"});
    Type(s.entry.txtY, "7");
    // Pressed in the empty X box while Y holds the 7. Neither the boxes nor the count of 2 may
    // change.
    PressUndo(s.entry.txtX);
    QCOMPARE(s.entry.N, std::int16_t(2));
    QCOMPARE(s.entry.txtX->text(), QString());
    QCOMPARE(s.entry.txtY->text(), QString("7"));
    Type(s.entry.txtY, "");
    // The second press replaces 2.5 and 20.25, since texts that were brought back and left alone
    // do not count as typed. The third finds no pair left and leaves the first one standing.
    const QStringList expected[] = {{"2.5", "20.25"}, {"1", "10"}, {"1", "10"}};
    for (const QStringList& pair : expected) {
        PressUndo(s.entry.txtX);
        QCOMPARE((QStringList{s.entry.txtX->text(), s.entry.txtY->text()}), pair);
    }
    QCOMPARE(s.entry.N, std::int16_t(0));
    QCOMPARE(s.entry.lblCount->text(), QString("No pairs entered"));
    Click(s.entry.cmdEnter);
    // The first pair can be entered again from the boxes, so going back all the way loses only the
    // pairs behind it.
    QCOMPARE(s.entry.pairs().pairs(), (std::vector<Pair>{{1, 10}}));
}

// A column pasted into X waits, and the count says so, until a column of the same length is
// pasted into Y: the two are then the pairs. A column of another length is refused.
void TestCorrelation::columnsPastedOneAtATimeArePaired() {
    PairedEntry s;
    // The heading "Length" is passed over and not counted: the column is reported as 4 values.
    Paste(s.entry.txtX, "Length\n1\n2\n3\n4\n");
    QCOMPARE(s.entry.lblCount->text(),
             QString("No pairs entered; a column of 4 X values waits for its Y values"));
    QCOMPARE(s.entry.N, std::int16_t(0));
    // A column of 3 cannot be matched to the 4 waiting. Its refusal must leave the X column in
    // place, as the next paste depends on it.
    Paste(s.entry.txtY, "2\n4\n6\n");
    QCOMPARE(s.program.answerer.messages,
             QStringList{"The column of X waiting for its Y values holds 4 values, and this column "
                         "holds 3. Nothing was entered."});
    Paste(s.entry.txtY, "8\n6\n4\n2\n");
    // Values are paired by position, the first X with the first Y. The falling Y column would show
    // up any sorting or reversal.
    QCOMPARE(s.entry.pairs().pairs(), (std::vector<Pair>{{1, 8}, {2, 6}, {3, 4}, {4, 2}}));
    QCOMPARE(s.entry.lblCount->text(), QString("4 pairs entered"));
    QCOMPARE(s.program.answerer.messages.size(), 1);
}

void TestCorrelation::countShowsThePairsOfThisShowing() {
    PairedEntry s;
    EntryCount* count = s.entry.lblCount;
    QVERIFY(count->isVisible());
    // The list names the controls that overlap the count, so an empty one means that nothing
    // covers it.
    QCOMPARE(ControlsOverlapping(count), QStringList());
    QCOMPARE(count->text(), QString("No pairs entered"));
    s.enter("1", "2");
    QCOMPARE(count->text(), QString("1 pair entered"));
    // Pasted pairs are added to those already entered: 1 + 2 = 3.
    Paste(s.entry.txtX, "2\t3\n4\t5\n");
    QCOMPARE(count->text(), QString("3 pairs entered"));
    Click(s.entry.cmdCancel);
    Click(s.main.cmdOK);
    QCOMPARE(count->text(), QString("No pairs entered"));
}

void TestCorrelation::workedPairsEndToEnd() {
    PairedEntry s;
    const QStringList xs = {"1", "2", "3", "4", "5"}, ys = {"2", "1", "4", "3", "5"};
    // The deviation products sum to 8 and the squares to 10 for X and 10 for Y, so r = 8 / sqrt(10
    // * 10) = 0.8, with 5 - 2 = 3 degrees of freedom.
    QCOMPARE(Read(s.calculate(xs, ys)), (ResultTexts{"3", "0.8", kNotSignificant}));
    QVERIFY(s.program.answerer.messages.isEmpty());
    // The public variables the results window reads.
    QCOMPARE(s.entry.DegFree, std::int16_t(3));
    // QCOMPARE_EQ compares with ==, without the tolerance QCOMPARE allows floats, so R must be
    // exactly the float nearest to 0.8.
    QCOMPARE_EQ(s.entry.R, 0.8f);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmResultsCorrCoeff)});
    QCOMPARE(s.results().focusWidget(), s.results().cmdExit);
}

void TestCorrelation::yearsAndEmploymentShowTheirCoefficient() {
    // Values large for their spread, whose single-precision sums would show 0.98.
    const QStringList years = {"1947", "1948", "1949", "1950", "1951", "1952", "1953", "1954",
                               "1955", "1956", "1957", "1958", "1959", "1960", "1961", "1962"};
    const QStringList employed = {"60323", "61122", "60171", "61187", "63221", "63639",
                                  "64989", "63761", "66019", "67857", "68169", "66513",
                                  "68655", "69564", "69331", "70551"};
    PairedEntry s;
    // Sixteen pairs give 16 - 2 = 14 degrees of freedom. This is the case here that reaches the
    // p.01 verdict.
    QCOMPARE(Read(s.calculate(years, employed)), (ResultTexts{"14", "0.97", kAtP01}));
}

void TestCorrelation::constantSeriesIsRefusedAndThePairsKept() {
    PairedEntry s;
    // With every Y equal to 5 the squared Y deviations sum to 0, and the coefficient would need a
    // division by zero.
    s.enter({"1", "2", "3", "4"}, QStringList(4, "5"));
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{kAllYEqual});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmCorrelation)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmResultsCorrCoeff));
    QCOMPARE(s.entry.N, std::int16_t(4));
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    // One pair more that varies, and the coefficient is formed from all of them.
    s.enter("5", "6");
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages.size(), 1);
    // Y is now 5, 5, 5, 5, 6: the products sum to 2 and the squares to 10 and 0.8, so r = 2 /
    // sqrt(8) = 0.707, shown as 0.71.
    QCOMPARE(Read(s.results()), (ResultTexts{"3", "0.71", kNotSignificant}));
}

void TestCorrelation::secondAnalysisShowsOnlyTheNewResults() {
    PairedEntry s;
    s.calculate({"1", "2", "3", "4"}, {"2", "4", "6", "8"});
    s.again();
    QCOMPARE(s.entry.N, std::int16_t(0));
    // Pairs left from the first analysis would show here: nine pairs would give 7 degrees of
    // freedom instead of 3.
    QCOMPARE(Read(s.calculate({"1", "2", "3", "4", "5"}, {"2", "1", "4", "3", "5"})),
             (ResultTexts{"3", "0.8", kNotSignificant}));
}

void TestCorrelation::resultsWindowLooksAsDesignedAndExitsToMain() {
    PairedEntry s;
    auto& results = s.calculate({"1", "2", "3", "4"}, {"2", "4", "6", "8"});
    QCOMPARE(results.windowTitle(),
             QString("Correlation between two measured characters in a sample"));
    QCOMPARE(results.client()->size(), QSize(337, 266));
    QCOMPARE(results.palette().color(QPalette::Window), QColor("#80FF80"));
    QCOMPARE(results.focusWidget(), results.cmdExit);
    QCOMPARE(results.cmdExit->text(), QString("E&xit"));
    QVERIFY(!results.cmdExit->isDefault() && !results.cmdExit->autoDefault());
    QCOMPARE(results.lblResults3->text(), QString("Results"));
    QCOMPARE(results.lblDegFree->text(), QString("Degrees of freedom = "));
    QCOMPARE(results.lblCorrCoeff->text(), QString("Correlation coefficient = "));
    QCOMPARE(results.txtCorrCoeff->geometry(), QRect(184, 128, 57, 19));
    // Read-only and without a frame, the box looks like plain text beside its label and cannot be
    // changed by typing.
    QVERIFY(results.txtDegFree->isReadOnly() && !results.txtDegFree->hasFrame());
    const QObjectList& stack = results.client()->children();
    QVERIFY(stack.indexOf(results.sha3) < stack.indexOf(results.lblDiffer));
    QVERIFY(stack.indexOf(results.lblCorrCoeff) < stack.indexOf(results.txtCorrCoeff));
    Click(results.cmdExit);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[2]->isChecked());
}

// Supplies main, which creates the application object the windows need and runs the tests. The
// .moc file has to be included after it because a class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestCorrelation)
#include "tst_correlation.moc"
