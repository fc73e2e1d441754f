/*
 * Drives the one-sample entry window and its results window through real widgets, with typed text,
 * key presses, clicks and pastes. Each test builds its own OneSampleRun, which starts a program
 * and opens the entry window from the main window. Values go into the value box, the entry window
 * keeps a count and four power sums, and Calculate either opens the results window or leaves a
 * message. The tests then compare the window's public state, the texts in the result boxes and the
 * messages and captions recorded by program.answerer. Several tests leave the entry window and
 * come back with the main window's OK button, because what survives such a round trip is part of
 * the behaviour under test.
 */
#include "app/entry_box.h"
#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"
#include "stats/entry_messages.h"
#include "tests/support/gui_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <bit>
#include <cstdint>

namespace {

// These texts are compared whole, so rewording a message in the program means changing it here
// too. The comma message is taken from EntryMessages instead and follows any change made there.
const QString kNotANumber = "Only numbers can be entered. Try again.";
const QString kInsufficient = "Insufficient data.";
const QString kMisplacedComma = EntryMessages::kMisplacedComma;
const QString kTooLarge = "This number is too large to be used. Try again.";
const QString kNotSignificant = "does not differ significantly from Normal";
const QString kAtP05 = "differs significantly from Normal at p.05";

// The program on the one-sample entry window, opened from the main window.
struct OneSampleRun {
    // The program must stay the first member: members are initialised in the order they are
    // declared, and both references below are obtained from it.
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    frmInput& input = program.openAnalysis<frmInput>(0, WindowNames::frmInput);

    void enter(const QStringList& values) { EnterValues(input.txtValue, input.cmdEnter, values); }
    // The values are added to those already entered, so calculate({"4"}) after 1, 2 and 3 works on
    // four values. The results window is looked up only after the click. Use this for samples that
    // Calculate accepts; the tests of a refusal click cmdCalculate themselves and look at the
    // messages.
    frmResultsMeanStandard& calculate(const QStringList& values) {
        enter(values);
        Click(input.cmdCalculate);
        return program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    }
};

// The fields stand in the order in which Read fills them. All are QString, so swapping two of them
// here without swapping them in Read would still compile and would put texts under the wrong
// names.
struct ResultTexts {
    QString df, mean, sd, se, ci95, ci99, skewness, skewVerdict, kurtosis, kurtVerdict;
};

// Filled by position: degrees of freedom, mean, standard deviation, standard error, the two
// intervals, then each shape coefficient followed by the label with its verdict. The boxes change
// from txtResult to txtResults at number 5.
ResultTexts Read(const frmResultsMeanStandard& r) {
    return {r.txtResult1->text(),          r.txtResult2->text(),          r.txtResult3->text(),
            r.txtResult4->text(),          r.txtResults5->text(),         r.txtResults6->text(),
            r.txtResults7->text(),         r.lblDifferFromNormal->text(), r.txtResults8->text(),
            r.lblDifferFromNormal2->text()};
}

// A flat list lets one QCOMPARE check two whole results windows against each other, and on a
// mismatch Qt Test names the first index that differs.
QStringList AllTexts(const frmResultsMeanStandard& r) {
    const ResultTexts t = Read(r);
    return {t.df,   t.mean,     t.sd,          t.se,       t.ci95,
            t.ci99, t.skewness, t.skewVerdict, t.kurtosis, t.kurtVerdict};
}

// Thirty leaf lengths as a spreadsheet column holds them, one with a thousands group.
const QStringList kThirtyValues{
    "23.5", "21.75", "25",   "19.2", "22.8",  "24.1", "20.65", "23",   "26.4", "18.9",
    "22.2", "21.3",  "24.8", "23.9", "20.05", "22.6", "25.55", "19.8", "21.1", "1,002.5",
    "23.3", "22.45", "20.7", "24.4", "21.95", "26",   "19.45", "22.9", "23.6", "20.35"};

// Everything the results window shows for these values typed in one at a time.
QStringList TypedResults(const QStringList& values) {
    // This run ends when the function returns, and its windows go with it. That is why the texts
    // are handed back as strings and not as a reference to the results window.
    OneSampleRun typed;
    return AllTexts(typed.calculate(values));
}

// QCOMPARE on two floats accepts a small relative difference, and == takes 0 and -0 as equal.
// Comparing the bit patterns as integers accepts neither, which the tests of taking a value back
// rely on.
std::uint32_t Bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot whose name ends in _data supplies
// the rows for the slot with the same name without that ending. The pair must therefore be renamed
// together. A test with rows runs once per row, and so starts a new program for each.
class TestOneSample : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void enterAddsToCountAndPowerSums();
    void enterReadsTheLeadingNumber_data();
    void enterReadsTheLeadingNumber();
    void enterRefusesTextThatIsNotANumber_data();
    void enterRefusesTextThatIsNotANumber();
    void enterNamesAFixedSpaceInANumber();
    void enterRefusesACommaThatGroupsNoThousands_data();
    void enterRefusesACommaThatGroupsNoThousands();
    void returnKeyEntersTheValue();
    void valuesBeyondSinglePrecisionAreRefused_data();
    void valuesBeyondSinglePrecisionAreRefused();
    void aFullSampleTakesNoMoreValues();
    void calculateWithTooFewValuesKeepsTheSample();
    void calculateEntersThePendingText();
    void calculateGoesOnAfterRefusingThePendingText();
    void calculateStopsAtAPendingNumberItCannotTake_data();
    void calculateStopsAtAPendingNumberItCannotTake();
    void everyShowingPutsTheFocusInTheValueBox();
    void cancelIsDisabledForTheRestOfTheRun();
    void cancelReturnsToMainWithNothingChanged();

    void pastedColumnGivesTheResultsOfTypingIt_data();
    void pastedColumnGivesTheResultsOfTypingIt();
    void aPasteWithABadLineEntersNothing_data();
    void aPasteWithABadLineEntersNothing();
    void aSingleNumberPastedIsTyped();
    void takingBackASlipGivesTheResultsOfTypingItRight();
    void takeBackStopsAtTheFirstValueOfTheSample();
    void countShowsTheValuesOfThisShowing();

    void workedSampleShowsItsTexts();
    void sampleWithoutSpreadShowsWhyItHasNoShape();
    void showingAgainRecomputesAndShowsVerdicts();
    void resultsWindowLooksAsDesignedAndExitsToMain();
};

void TestOneSample::entryWindowLooksAsDesigned() {
    OneSampleRun s;
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmInput)});
    QCOMPARE(s.input.windowTitle(), QString("Statistics for one character in one sample"));
    QCOMPARE(s.input.client()->size(), QSize(322, 243));
    QCOMPARE(s.input.geometry().topLeft(), QPoint(271, 218));
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    // The label is not reached through a member but by its object name, so the name Label1 has to
    // stay as it is.
    QCOMPARE(s.input.findChild<QLabel*>("Label1")->text(), QString("You must enter 4 values"));
    // The ampersand marks the access key. Cancel takes its key from the a, since C already belongs
    // to Calculate.
    QCOMPARE(s.input.cmdEnter->text(), QString("&Enter"));
    QCOMPARE(s.input.cmdCalculate->text(), QString("&Calculate"));
    QCOMPARE(s.input.cmdCancel->text(), QString("C&ancel"));
    QCOMPARE(s.input.cmdEnter->geometry(), QRect(184, 99, 73, 25));
    QVERIFY(s.input.cmdCancel->isEnabled());
}

void TestOneSample::enterAddsToCountAndPowerSums() {
    OneSampleRun s;
    // Worked by hand: the values add up to 40, their squares to 4 + 3*16 + 2*25 + 49 + 81 = 232,
    // their cubes to 8 + 3*64 + 2*125 + 343 + 729 = 1522 and their fourth powers to 16 + 3*256 +
    // 2*625 + 2401 + 6561 = 10996. These are small whole numbers, so the single-precision sums
    // hold them exactly.
    s.enter({"2", "4", "4", "4", "5", "5", "7", "9"});
    QCOMPARE(s.input.N, std::int16_t(8));
    QCOMPARE(s.input.Sum1, 40.0f);
    QCOMPARE(s.input.Sum2, 232.0f);
    QCOMPARE(s.input.Sum3, 1522.0f);
    QCOMPARE(s.input.Sum4, 10996.0f);
    QVERIFY(s.input.txtValue->text().isEmpty());
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    QVERIFY(s.program.answerer.messages.isEmpty());
}

void TestOneSample::enterReadsTheLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::newRow("one thousands group") << "1,024" << 1024.0f;
    QTest::newRow("thousands group and fraction") << "12,345.6" << 12345.6f;
    QTest::newRow("negative fraction") << "-2.5" << -2.5f;
    QTest::newRow("exponent") << "1E2" << 100.0f;
    QTest::newRow("blanks around") << " 42 " << 42.0f;
    // As word processors and PDFs write the minus sign.
    QTest::newRow("minus sign U+2212") << QStringLiteral("\u22122.5") << -2.5f;
    // 25e-1 is 25 times 0.1, or 2.5. The typographic minus must be understood after the e as well
    // as in front of the number.
    QTest::newRow("minus sign in the exponent") << QStringLiteral("25e\u22121") << 2.5f;
}

void TestOneSample::enterReadsTheLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(float, value);
    OneSampleRun s;
    s.enter({text});
    // With one value in the sample, Sum1 is the value as it was read and Sum2 its square, so the
    // two sums show what the text was turned into.
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum1, value);
    QCOMPARE(s.input.Sum2, value * value);
}

void TestOneSample::enterRefusesTextThatIsNotANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("letters") << "abc";
    // The text starts with a readable 1.2, yet it is refused as a whole: what follows the number
    // counts too.
    QTest::newRow("two points") << "1.2.3";
}

void TestOneSample::enterRefusesTextThatIsNotANumber() {
    QFETCH(QString, text);
    OneSampleRun s;
    // A good value goes in first so that the checks at the end can tell a refusal that leaves the
    // sample alone from one that clears it: N must still be 1 and Sum1 still 3.
    s.enter({"3"});
    s.enter({text});
    QCOMPARE(s.program.answerer.messages, QStringList{kNotANumber});
    QCOMPARE(s.program.answerer.captions, QStringList{"Pellacor"});
    // The refused text stays in the box with the focus, so that the user can mend it without
    // typing it again.
    QCOMPARE(s.input.txtValue->text(), text);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum1, 3.0f);
}

// A no-break or thin space between digit groups is named, not taken as "not a number".
void TestOneSample::enterNamesAFixedSpaceInANumber() {
    OneSampleRun s;
    // Both characters look like an ordinary space on screen, so the message gives the code point
    // of the one found: U+00A0 for the first text and U+2009 for the second. Neither text is
    // counted.
    s.enter({QStringLiteral("1\u00a0024"), QStringLiteral("12\u2009345")});
    QCOMPARE(s.program.answerer.messages,
             (QStringList{"A number is written without spaces, and this one holds a no-break or "
                          "fixed space (U+00A0). Try again.",
                          "A number is written without spaces, and this one holds a no-break or "
                          "fixed space (U+2009). Try again."}));
    QCOMPARE(s.input.N, std::int16_t(0));
}

void TestOneSample::enterRefusesACommaThatGroupsNoThousands_data() {
    QTest::addColumn<QString>("text");
    // The cases come from the kCommaCases table, and only those marked as refused become rows
    // here. A case added to the table with that mark is tested without a change to this function.
    for (const CommaCase& c : kCommaCases)
        if (c.refused)
            QTest::newRow(c.text) << QString(c.text);
}

void TestOneSample::enterRefusesACommaThatGroupsNoThousands() {
    QFETCH(QString, text);
    OneSampleRun s;
    s.enter({"3", text});
    QCOMPARE(s.program.answerer.messages, QStringList{kMisplacedComma});
    QCOMPARE(s.input.txtValue->text(), text);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum1, 3.0f);
}

void TestOneSample::returnKeyEntersTheValue() {
    OneSampleRun s;
    // Return and the keypad's Enter each enter the value typed, as the Enter button does.
    for (const auto& [text, key] :
         {std::pair{"12", Qt::Key_Return}, {"15", Qt::Key_Enter}, {"13", Qt::Key_Return}}) {
        // The key goes to the value box and not to a button, as for a user who never leaves the
        // box. The three values add up to 12 + 15 + 13 = 40, so a key that entered nothing, or
        // entered a value twice, would show in N and in the sum.
        Type(s.input.txtValue, text);
        QTest::keyClick(s.input.txtValue, key);
    }
    QCOMPARE(s.input.N, std::int16_t(3));
    QCOMPARE(s.input.Sum1, 40.0f);
    QCOMPARE(s.input.txtValue->text(), QString());
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    // In the empty box, as Enter with nothing typed.
    QTest::keyClick(s.input.txtValue, Qt::Key_Return);
    QCOMPARE(s.program.answerer.messages, QStringList{kNotANumber});
    QCOMPARE(s.input.N, std::int16_t(3));
}

void TestOneSample::valuesBeyondSinglePrecisionAreRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The largest finite single is about 3.4E+38, so 1E39 is a well-formed number that a single
    // cannot hold.
    QTest::newRow("beyond the single range") << "1E39" << kTooLarge;
}

void TestOneSample::valuesBeyondSinglePrecisionAreRefused() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    OneSampleRun s;
    s.enter({"2", text});
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.input.txtValue->text(), text);
    QCOMPARE(s.input.N, std::int16_t(1));
    // 2 to the fourth power is 16, so the refused number has left no trace in the highest sum.
    QCOMPARE(s.input.Sum4, 16.0f);
    // The fourth power of 4.2E+9 is about 3.11E+38, still below the largest single of about
    // 3.4E+38, and the 16 already in Sum4 does not push the total over.
    s.enter({"4.2e9"}); // the largest size whose fourth power still fits
    QCOMPARE(s.input.N, std::int16_t(2));
}

void TestOneSample::aFullSampleTakesNoMoreValues() {
    OneSampleRun s;
    // The loop adds 32766 values straight to the sample, without the window, since typing them
    // would take far too long. The "1" entered next is number 32767, the largest count that the
    // 16-bit N can hold, and the "2" is the one refused. N and Sum1 afterwards include the values
    // added directly.
    for (int i = 1; i < 32767; ++i) // as after typing them all in
        QCOMPARE(s.input.Values.add(1.0f), MdlStats::SampleValues::Added::Yes);
    s.enter({"1", "2"});
    QCOMPARE(s.program.answerer.messages,
             QStringList{"No more values can be entered: a sample holds at most 32767."});
    QCOMPARE(s.input.txtValue->text(), QString("2"));
    QCOMPARE(s.input.N, std::int16_t(32767));
    QCOMPARE(s.input.Sum1, 32767.0f);
}

void TestOneSample::calculateWithTooFewValuesKeepsTheSample() {
    OneSampleRun s;
    s.enter({"1", "2", "3"});
    // The first value entered disables Cancel. The refused Calculate enables it again, which is
    // the way out checked below.
    QVERIFY(!s.input.cmdCancel->isEnabled());
    Click(s.input.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{kInsufficient});
    // The window stays as it was, with every value, and the way out open.
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmInput)});
    // Being hidden would not be enough: after a refusal the results window must not have been
    // created at all.
    QVERIFY(!s.program.model.isCreated(WindowNames::frmResultsMeanStandard));
    QCOMPARE(s.input.N, std::int16_t(3));
    QCOMPARE(s.input.Sum1, 6.0f);
    QCOMPARE(s.input.lblCount->text(), QString("3 values entered"));
    QVERIFY(s.input.cmdCancel->isEnabled());
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    // The value missing is added, and Calculate goes on with all four.
    auto& results = s.calculate({"4"});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmResultsMeanStandard)});
    // Four values give 4 - 1 = 3 degrees of freedom, and the mean is 10 / 4 = 2.5. Had the refused
    // Calculate dropped the first three values, the 4 alone would have been too few again.
    QCOMPARE(results.txtResult1->text(), QString("3"));
    QCOMPARE(results.txtResult2->text(), QString("2.5"));
}

void TestOneSample::calculateEntersThePendingText() {
    OneSampleRun s;
    s.enter({"1", "2", "3"});
    // The 4 is typed but not entered. Calculate has to take it from the box first, or there would
    // be only three values and the answer would be "Insufficient data."
    Type(s.input.txtValue, "4");
    Click(s.input.cmdCalculate);
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmResultsMeanStandard)});
    auto& results = s.program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    QCOMPARE(results.txtResult1->text(), QString("3"));
    QCOMPARE(results.txtResult2->text(), QString("2.5"));
}

void TestOneSample::calculateGoesOnAfterRefusingThePendingText() {
    {
        // Text that is no number at all is reported and left out, and Calculate then goes on with
        // what was entered. With two values that brings a second message; with four, in the run
        // below, it brings the results. The inner block ends the first program before the second
        // one starts.
        OneSampleRun s;
        s.enter({"1", "2"});
        Type(s.input.txtValue, "abc");
        Click(s.input.cmdCalculate);
        QCOMPARE(s.program.answerer.messages, (QStringList{kNotANumber, kInsufficient}));
        QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmInput)});
        QCOMPARE(s.input.N, std::int16_t(2));
    }
    OneSampleRun s;
    s.enter({"1", "2", "3", "4"});
    Type(s.input.txtValue, "abc");
    Click(s.input.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{kNotANumber});
    auto& results = s.program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    QCOMPARE(results.txtResult1->text(), QString("3"));
    // Leaving the results and opening the entry window again starts a new sample, but the refused
    // text is still in the box.
    Click(results.cmdExit);
    Click(s.main.cmdOK);
    QCOMPARE(s.input.txtValue->text(), QString("abc"));
}

void TestOneSample::calculateStopsAtAPendingNumberItCannotTake_data() {
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("message");
    // Unlike "abc", these texts are attempts at a number. Calculate stops at them even when the
    // sample already has enough values, where going on would give results without the number the
    // user had just typed.
    QTest::newRow("decimal comma, enough values")
        << QStringList{"1", "2", "3", "4"} << "25,7" << kMisplacedComma;
    QTest::newRow("decimal comma, too few values")
        << QStringList{"1", "2"} << "25,7" << kMisplacedComma;
    QTest::newRow("beyond the single range")
        << QStringList{"1", "2", "3", "4"} << "1E39" << kTooLarge;
}

// The user is told the pending number was not taken and stays to mend it: no results
// leave it out, and "Insufficient data." does not follow.
void TestOneSample::calculateStopsAtAPendingNumberItCannotTake() {
    QFETCH(QStringList, entered);
    QFETCH(QString, pending);
    QFETCH(QString, message);
    OneSampleRun s;
    s.enter(entered);
    Type(s.input.txtValue, pending);
    Click(s.input.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmInput)});
    QCOMPARE(s.input.txtValue->text(), pending);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    QCOMPARE(s.input.N, std::int16_t(entered.size()));
    // Once mended, the pending number is entered by Calculate itself, so N grows by one in every
    // row: to 5 where four values were entered, and to 3 where two were. N still holds the sample
    // after a Calculate that went through.
    Type(s.input.txtValue, "25.7");
    Click(s.input.cmdCalculate);
    QCOMPARE(s.input.N, std::int16_t(entered.size() + 1));
}

// Each way back to the main window leaves the focus on the button that was pressed.
void TestOneSample::everyShowingPutsTheFocusInTheValueBox() {
    // Three ways back are tried in turn: Cancel at once, Cancel after a Calculate with too few
    // values, and Exit from the results window. After each, OK on the main window shows the same
    // entry window again.
    OneSampleRun s;
    Click(s.input.cmdCancel);
    Click(s.main.cmdOK);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    s.enter({"1"});
    Click(s.input.cmdCalculate); // too few values: Cancel is open again
    Click(s.input.cmdCancel);
    Click(s.main.cmdOK);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    Click(s.calculate({"1", "2", "3", "4"}).cmdExit);
    Click(s.main.cmdOK);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
}

void TestOneSample::cancelIsDisabledForTheRestOfTheRun() {
    OneSampleRun s;
    s.enter({"5"});
    QVERIFY(!s.input.cmdCancel->isEnabled());
    // Together with the 5 this makes four values, enough for Calculate to open the results window.
    // Coming back from there, the sample is empty again but Cancel stays disabled, unlike after a
    // Calculate that was refused for too few values.
    s.enter({"6", "7", "8"});
    Click(s.input.cmdCalculate);
    Click(s.program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard).cmdExit);
    Click(s.main.cmdOK);
    QCOMPARE(s.input.N, std::int16_t(0));
    QVERIFY(!s.input.cmdCancel->isEnabled());
}

void TestOneSample::cancelReturnsToMainWithNothingChanged() {
    OneSampleRun s;
    // Typing alone does not disable Cancel, since nothing has been entered yet. The text in the
    // box outlives Cancel and the next showing.
    Type(s.input.txtValue, "12");
    Click(s.input.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[0]->isChecked());
    Click(s.main.cmdOK);
    QCOMPARE(s.input.txtValue->text(), QString("12"));
    QVERIFY(s.input.cmdCancel->isEnabled());
}

void TestOneSample::pastedColumnGivesTheResultsOfTypingIt_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("count");
    const QString thirty = QStringLiteral("30 values entered");
    // The line end after the last value must not count as an empty 31st value. One of the thirty
    // holds a comma, 1,002.5, so a comma must not split values either.
    QTest::newRow("spreadsheet column") << kThirtyValues.join("\r\n") + "\r\n" << thirty;
    QTest::newRow("one a line") << kThirtyValues.join('\n') << thirty;
    QTest::newRow("a row of tabs") << kThirtyValues.join('\t') << thirty;
    // A run of blanks and tabs has to count as one separator: the row starts with two blanks, its
    // first ten values are parted by single blanks, and the others by a blank, a tab and a blank.
    QTest::newRow("a row of blanks and tabs") << "  " + kThirtyValues.mid(0, 10).join(' ') + "\t" +
                                                     kThirtyValues.mid(10).join(" \t ") + "\n"
                                              << thirty;
    // The header is passed over, and the count says so.
    QTest::newRow("a header line") << "Leaf.Length\r\n" + kThirtyValues.join("\r\n")
                                   << "30 values entered; passed over \"Leaf.Length\"";
}

// The window is left as typing would leave it: the box empty with the focus, Cancel disabled.
void TestOneSample::pastedColumnGivesTheResultsOfTypingIt() {
    QFETCH(QString, pasted);
    QFETCH(QString, count);
    // The reference comes from typing the same thirty values one at a time in a separate program,
    // so the test needs no result figures of its own.
    const QStringList typed = TypedResults(kThirtyValues);
    OneSampleRun s;
    Paste(s.input.txtValue, pasted);
    QCOMPARE(s.program.answerer.messages, QStringList());
    QCOMPARE(s.input.N, std::int16_t(30));
    QCOMPARE(s.input.lblCount->text(), count);
    QCOMPARE(s.input.txtValue->text(), QString());
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    QVERIFY(!s.input.cmdCancel->isEnabled());
    Click(s.input.cmdCalculate);
    QCOMPARE(
        AllTexts(s.program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard)),
        typed);
}

void TestOneSample::aPasteWithABadLineEntersNothing_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number")
        << "12\n13.5\n1x4\nabc\n"
        << "Line 3 holds \"1x4\": it is not a number. Nothing was entered.";
    QTest::newRow("decimal comma")
        << "12\r\n13,5\r\n"
        << "Line 2 holds \"13,5\": \".\" is the decimal point, and \",\" may only group "
           "thousands (as in 1,024). Nothing was entered.";
    // An empty line between values is refused, while the line end after the last value is
    // accepted.
    QTest::newRow("empty line within") << "12\n\n14"
                                       << "Line 2 is empty. Nothing was entered.";
    // A block of two columns is no column of one sample.
    QTest::newRow("a block") << "12\t13\n14\t15"
                             << "Only one row or one column of numbers can be pasted here. Nothing "
                                "was entered.";
    // Each line holds two groups parted by a blank, which could be read as 1 and 24 or as 1024.
    // The text is refused with advice instead of being read either way.
    QTest::newRow("digits grouped by blanks")
        << "1 024\n2 048"
        << "Line 1 holds \"1 024\": this looks like one number with spaces between its digit "
           "groups. Write it without spaces (as 1024), or put each value on a line of its own. "
           "Nothing was entered.";
    QTest::newRow("a no-break space in a number")
        << QStringLiteral("12\n1\u00a0024")
        << QStringLiteral(
               "Line 2 holds \"1\u00a0024\": a number is written without spaces, and "
               "this one holds a no-break or fixed space (U+00A0). Nothing was entered.");
    QTest::newRow("a header over a bad line")
        << "Length\n12\nabc"
        << "Line 3 holds \"abc\": it is not a number. Nothing was entered.";
}

// Nothing of the paste is counted, so the window stands as before it, Cancel still enabled.
void TestOneSample::aPasteWithABadLineEntersNothing() {
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    OneSampleRun s;
    Paste(s.input.txtValue, pasted);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.input.N, std::int16_t(0));
    // A sum of 0 shows that the good lines in front of the bad one were not added either.
    QCOMPARE(s.input.Sum1, 0.0f);
    QCOMPARE(s.input.lblCount->text(), QString("No values entered"));
    QCOMPARE(s.input.txtValue->text(), QString());
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    QVERIFY(s.input.cmdCancel->isEnabled());
}

void TestOneSample::aSingleNumberPastedIsTyped() {
    OneSampleRun s;
    // One number alone goes into the box without its line end and is not counted until Enter, so
    // it can still be changed. Two or more numbers are entered at once.
    Paste(s.input.txtValue, "12.5\r\n");
    QCOMPARE(s.input.txtValue->text(), QString("12.5"));
    QCOMPARE(s.input.N, std::int16_t(0));
    Click(s.input.cmdEnter);
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum1, 12.5f);
}

// Values whose powers round in single, so that only sums rebuilt from the values kept come back
// bit for bit; the slip is large, so that subtracting its powers would leave other bits.
void TestOneSample::takingBackASlipGivesTheResultsOfTypingItRight() {
    const QStringList right{"0.1",  "1234.567", "3.3",   "17.01", "0.007", "250.5",
                            "41.9", "8.125",    "99.99", "6.02",  "13.7",  "12.7"};
    OneSampleRun typed;
    typed.enter(right);
    const float sums[] = {typed.input.Sum1, typed.input.Sum2, typed.input.Sum3, typed.input.Sum4};
    Click(typed.input.cmdCalculate);
    const QStringList typedResults =
        AllTexts(typed.program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard));

    OneSampleRun s;
    // The first eleven values are the right ones; the slip then takes the place of the last, 12.7.
    s.enter(right.mid(0, 11));
    // The fourth power of 1277000 is about 2.66E+24, where neighbouring singles lie about 2.9E+17
    // apart. The fourth powers of the other values add up to only about 2.3E+12, so they would
    // vanish beside it in a running single sum, and subtracting the slip again could not bring
    // them back.
    s.enter({"1277000"});
    PressUndo(s.input.txtValue);
    QCOMPARE(s.input.txtValue->text(), QString("1277000"));
    QCOMPARE(s.input.txtValue->selectedText(), QString("1277000"));
    QCOMPARE(s.input.N, std::int16_t(11));
    QCOMPARE(s.input.lblCount->text(), QString("11 values entered"));
    QTest::keyClicks(s.input.txtValue, "12.7"); // types over the selected slip
    Click(s.input.cmdEnter);
    const float mended[] = {s.input.Sum1, s.input.Sum2, s.input.Sum3, s.input.Sum4};
    for (int power = 0; power < 4; ++power)
        QCOMPARE(Bits(mended[power]), Bits(sums[power]));
    Click(s.input.cmdCalculate);
    QCOMPARE(
        AllTexts(s.program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard)),
        typedResults);
}

// A pasted sample is taken back one value at a time, back to its first and no further, not
// even into the values of the showing before.
void TestOneSample::takeBackStopsAtTheFirstValueOfTheSample() {
    OneSampleRun s;
    s.enter({"1"});
    Click(s.input.cmdCalculate); // too few: Cancel is open again
    Click(s.input.cmdCancel);
    Click(s.main.cmdOK);
    // The 1 from the earlier showing is what must stay out of reach. Three undos empty the pasted
    // sample from its end, 6, 5.5 and 4. The fourth finds nothing to take back and leaves the 4 in
    // the box; it would show 1 if the earlier sample could still be reached.
    Paste(s.input.txtValue, "4\n5.5\n6");
    for (const QString expected : {"6", "5.5", "4", "4"}) {
        PressUndo(s.input.txtValue);
        QCOMPARE(s.input.txtValue->text(), expected);
    }
    QCOMPARE(s.input.N, std::int16_t(0));
    // With every value taken back the sums must be exactly 0, with no remainder of the powers and
    // no negative zero.
    QCOMPARE(Bits(s.input.Sum1), Bits(0.0f));
    QCOMPARE(Bits(s.input.Sum4), Bits(0.0f));
    QCOMPARE(s.input.lblCount->text(), QString("No values entered"));
    // The value taken back is ordinary text in the box again, so Enter puts it in as the first
    // value of the sample.
    Click(s.input.cmdEnter);
    QCOMPARE(s.input.Sum1, 4.0f);
}

void TestOneSample::countShowsTheValuesOfThisShowing() {
    OneSampleRun s;
    EntryCount* count = s.input.lblCount;
    QVERIFY(count->isVisible());
    QCOMPARE(ControlsOverlapping(count), QStringList());
    QCOMPARE(count->text(), QString("No values entered"));
    s.enter({"3"});
    QCOMPARE(count->text(), QString("1 value entered"));
    Paste(s.input.txtValue, "4\n5");
    QCOMPARE(count->text(), QString("3 values entered"));
    // Three values are too few, so this click opens no results. It is needed because it enables
    // Cancel, which the next line uses to leave.
    Click(s.input.cmdCalculate);
    Click(s.input.cmdCancel);
    Click(s.main.cmdOK);
    QCOMPARE(count->text(), QString("No values entered"));
}

void TestOneSample::workedSampleShowsItsTexts() {
    OneSampleRun s;
    // The squared deviations from the mean 5 add up to 32, so the standard deviation is the root
    // of 32 / 7, or 2.14, and the standard error is that over the root of 8, or 0.76.
    const ResultTexts r = Read(s.calculate({"2", "4", "4", "4", "5", "5", "7", "9"}));
    QCOMPARE((QStringList{r.df, r.mean, r.sd, r.se, r.ci95, r.ci99, r.skewness, r.skewVerdict,
                          r.kurtosis, r.kurtVerdict}),
             (QStringList{"7", "5", "2.14", "0.76", "5 +/- 1.79", "5 +/- 2.64", "0.82",
                          kNotSignificant, "0.94", kNotSignificant}));
}

void TestOneSample::sampleWithoutSpreadShowsWhyItHasNoShape() {
    OneSampleRun s;
    // Four equal values are enough for Calculate, but their standard deviation is 0, and the
    // skewness and kurtosis formulas divide by its powers. The window shows a word and a reason
    // instead of a number, and both verdict labels must be visible to give that reason.
    auto& results = s.calculate({"5", "5", "5", "5"});
    const ResultTexts r = Read(results);
    QCOMPARE(r.sd, QString("0"));
    QCOMPARE(r.skewness, QString("undefined"));
    QCOMPARE(r.kurtosis, QString("undefined"));
    QCOMPARE(r.skewVerdict, QString("not defined when all values are equal"));
    QCOMPARE(r.kurtVerdict, QString("not defined when all values are equal"));
    QVERIFY(results.lblDifferFromNormal->isVisible());
    QVERIFY(results.lblDifferFromNormal2->isVisible());
}

void TestOneSample::showingAgainRecomputesAndShowsVerdicts() {
    OneSampleRun s;
    const QStringList values{"1", "1", "1", "2", "5"};
    auto& results = s.calculate(values);
    const ResultTexts first = Read(results);
    Click(results.cmdExit);
    Click(s.main.cmdOK);
    // The values are entered again because the new showing starts with an empty sample. The
    // reference taken at the first showing is read once more, which works because the same window
    // is shown again.
    s.calculate(values);
    const ResultTexts second = Read(results);
    QCOMPARE(second.ci99, first.ci99);
    QCOMPARE(second.skewVerdict, kAtP05);
    QVERIFY(results.lblDifferFromNormal->isVisible());
    QVERIFY(results.lblDifferFromNormal2->isVisible());
    Click(results.cmdExit);
    Click(s.main.cmdOK);
    // The sample before was skewed at p.05, while 1, 2, 3, 4 is symmetric. An old verdict left
    // standing in the label would fail here.
    QCOMPARE(Read(s.calculate({"1", "2", "3", "4"})).skewVerdict, kNotSignificant);
}

void TestOneSample::resultsWindowLooksAsDesignedAndExitsToMain() {
    OneSampleRun s;
    auto& results = s.calculate({"1", "2", "3", "4"});
    QCOMPARE(results.windowTitle(), QString("Statistics for a character measured in one sample"));
    QCOMPARE(results.client()->size(), QSize(489, 444));
    QCOMPARE(results.focusWidget(), results.cmdExit);
    QCOMPARE(results.cmdExit->text(), QString("&E&xit"));
    QCOMPARE(results.palette().color(QPalette::Window), QColor("#80FF80"));
    // These controls are looked up by object name, and the name is passed to QVERIFY2 so that a
    // failure says which one is missing.
    for (const char* name :
         {"sha1", "sha2", "sha3", "sha4", "sha5", "sha6", "sha7", "sha8", "lblResults",
          "lblDegrees", "lblMean", "lblDeviation", "lblStandardError", "lblConfidenceInterval95",
          "lblConfidenceInterval99", "lblSkewness", "lblKurtosis"})
        QVERIFY2(results.findChild<QWidget*>(name) != nullptr, name);
    QVERIFY(results.txtResults7->isReadOnly());
    Click(results.cmdExit);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[0]->isChecked());
}

// QTEST_MAIN creates the application object that widgets need before any of them can be built. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestOneSample)
#include "tst_one_sample.moc"
