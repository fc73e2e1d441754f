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

namespace {

const QString kNotANumber = "Only numbers can be entered. Try again.";
const QString kInsufficient = "Insufficient data.";
const QString kMisplacedComma = EntryMessages::kMisplacedComma;
const QString kTooLarge = "This number is too large to be used. Try again.";
const QString kNotSignificant = "does not differ significantly from Normal";
const QString kAtP05 = "differs significantly from Normal at p.05";

// The program on the one-sample entry window, opened from the main window.
struct OneSampleRun {
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    frmInput& input = program.openAnalysis<frmInput>(0, WindowNames::frmInput);

    void enter(const QStringList& values) { EnterValues(input.txtValue, input.cmdEnter, values); }
    frmResultsMeanStandard& calculate(const QStringList& values) {
        enter(values);
        Click(input.cmdCalculate);
        return program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    }
};

struct ResultTexts {
    QString df, mean, sd, se, ci95, ci99, skewness, skewVerdict, kurtosis, kurtVerdict;
};

ResultTexts Read(const frmResultsMeanStandard& r) {
    return {r.txtResult1->text(),          r.txtResult2->text(),          r.txtResult3->text(),
            r.txtResult4->text(),          r.txtResults5->text(),         r.txtResults6->text(),
            r.txtResults7->text(),         r.lblDifferFromNormal->text(), r.txtResults8->text(),
            r.lblDifferFromNormal2->text()};
}

} // namespace

class TestOneSample : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void enterAddsToCountAndPowerSums();
    void enterReadsTheLeadingNumber_data();
    void enterReadsTheLeadingNumber();
    void enterRefusesTextThatIsNotANumber_data();
    void enterRefusesTextThatIsNotANumber();
    void enterRefusesACommaThatGroupsNoThousands_data();
    void enterRefusesACommaThatGroupsNoThousands();
    void returnKeyInTheBoxCountsNothing();
    void valuesBeyondSinglePrecisionAreRefused_data();
    void valuesBeyondSinglePrecisionAreRefused();
    void aFullSampleTakesNoMoreValues();
    void calculateWithTooFewValuesReturnsToMain();
    void calculateEntersThePendingText();
    void calculateGoesOnAfterRefusingThePendingText();
    void calculateStopsAtAPendingNumberItCannotTake_data();
    void calculateStopsAtAPendingNumberItCannotTake();
    void everyShowingPutsTheFocusInTheValueBox();
    void cancelIsDisabledForTheRestOfTheRun();
    void cancelReturnsToMainWithNothingChanged();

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
    QCOMPARE(s.input.findChild<QLabel*>("Label1")->text(), QString("You must enter 4 values"));
    QCOMPARE(s.input.cmdEnter->text(), QString("&Enter"));
    QCOMPARE(s.input.cmdCalculate->text(), QString("&Calculate"));
    QCOMPARE(s.input.cmdCancel->text(), QString("C&ancel"));
    QCOMPARE(s.input.cmdEnter->geometry(), QRect(184, 99, 73, 25));
    QVERIFY(s.input.cmdCancel->isEnabled());
}

void TestOneSample::enterAddsToCountAndPowerSums() {
    OneSampleRun s;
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
}

void TestOneSample::enterReadsTheLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(float, value);
    OneSampleRun s;
    s.enter({text});
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum1, value);
    QCOMPARE(s.input.Sum2, value * value);
}

void TestOneSample::enterRefusesTextThatIsNotANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("two points") << "1.2.3";
}

void TestOneSample::enterRefusesTextThatIsNotANumber() {
    QFETCH(QString, text);
    OneSampleRun s;
    s.enter({"3"});
    s.enter({text});
    QCOMPARE(s.program.answerer.messages, QStringList{kNotANumber});
    QCOMPARE(s.program.answerer.captions, QStringList{"Pellacor"});
    QCOMPARE(s.input.txtValue->text(), text);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum1, 3.0f);
}

void TestOneSample::enterRefusesACommaThatGroupsNoThousands_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << "25,7";
    QTest::newRow("groups of one") << "1,2,3";
    QTest::newRow("leading comma") << ",5";
    QTest::newRow("doubled comma") << "1,,024";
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

void TestOneSample::returnKeyInTheBoxCountsNothing() {
    OneSampleRun s;
    Type(s.input.txtValue, "7");
    QTest::keyClick(s.input.txtValue, Qt::Key_Return);
    QCOMPARE(s.input.N, std::int16_t(0));
    QCOMPARE(s.input.txtValue->text(), QString("7"));
    Click(s.input.cmdEnter);
    QCOMPARE(s.input.N, std::int16_t(1));
}

void TestOneSample::valuesBeyondSinglePrecisionAreRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("beyond the single range") << "1E39";
    QTest::newRow("fourth power too large") << "5E9";
    QTest::newRow("negative, fourth power too large") << "-4.3e9";
}

void TestOneSample::valuesBeyondSinglePrecisionAreRefused() {
    QFETCH(QString, text);
    OneSampleRun s;
    s.enter({"2", text});
    QCOMPARE(s.program.answerer.messages, QStringList{kTooLarge});
    QCOMPARE(s.input.txtValue->text(), text);
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum4, 16.0f);
    s.enter({"4.2e9"}); // the largest size whose fourth power still fits
    QCOMPARE(s.input.N, std::int16_t(2));
}

void TestOneSample::aFullSampleTakesNoMoreValues() {
    OneSampleRun s;
    for (int i = 1; i < 32767; ++i) // as after typing them all in
        QCOMPARE(s.input.Values.add(1.0f), MdlStats::SampleValues::Added::Yes);
    s.enter({"1", "2"});
    QCOMPARE(s.program.answerer.messages,
             QStringList{"No more values can be entered: a sample holds at most 32767."});
    QCOMPARE(s.input.txtValue->text(), QString("2"));
    QCOMPARE(s.input.N, std::int16_t(32767));
    QCOMPARE(s.input.Sum1, 32767.0f);
}

void TestOneSample::calculateWithTooFewValuesReturnsToMain() {
    OneSampleRun s;
    s.enter({"1", "2", "3"});
    Click(s.input.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{kInsufficient});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmResultsMeanStandard));
    Click(s.main.cmdOK);
    QCOMPARE(s.input.N, std::int16_t(0));
    QCOMPARE(s.input.Sum1, 0.0f);
}

void TestOneSample::calculateEntersThePendingText() {
    OneSampleRun s;
    s.enter({"1", "2", "3"});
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
        OneSampleRun s;
        s.enter({"1", "2"});
        Type(s.input.txtValue, "abc");
        Click(s.input.cmdCalculate);
        QCOMPARE(s.program.answerer.messages, (QStringList{kNotANumber, kInsufficient}));
        QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    }
    OneSampleRun s;
    s.enter({"1", "2", "3", "4"});
    Type(s.input.txtValue, "abc");
    Click(s.input.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{kNotANumber});
    auto& results = s.program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    QCOMPARE(results.txtResult1->text(), QString("3"));
    Click(results.cmdExit);
    Click(s.main.cmdOK);
    QCOMPARE(s.input.txtValue->text(), QString("abc"));
}

void TestOneSample::calculateStopsAtAPendingNumberItCannotTake_data() {
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("message");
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
    Type(s.input.txtValue, "25.7");
    Click(s.input.cmdCalculate);
    QCOMPARE(s.input.N, std::int16_t(entered.size() + 1));
}

// Each way back to the main window leaves the focus on the button that was pressed.
void TestOneSample::everyShowingPutsTheFocusInTheValueBox() {
    OneSampleRun s;
    Click(s.input.cmdCancel);
    Click(s.main.cmdOK);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    s.enter({"1"});
    Click(s.input.cmdCalculate); // too few values: back to the main window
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
    s.enter({"6", "7", "8"});
    Click(s.input.cmdCalculate);
    Click(s.program.window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard).cmdExit);
    Click(s.main.cmdOK);
    QCOMPARE(s.input.N, std::int16_t(0));
    QVERIFY(!s.input.cmdCancel->isEnabled());
}

void TestOneSample::cancelReturnsToMainWithNothingChanged() {
    OneSampleRun s;
    Type(s.input.txtValue, "12");
    Click(s.input.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[0]->isChecked());
    Click(s.main.cmdOK);
    QCOMPARE(s.input.txtValue->text(), QString("12"));
    QVERIFY(s.input.cmdCancel->isEnabled());
}

void TestOneSample::workedSampleShowsItsTexts() {
    OneSampleRun s;
    const ResultTexts r = Read(s.calculate({"2", "4", "4", "4", "5", "5", "7", "9"}));
    QCOMPARE((QStringList{r.df, r.mean, r.sd, r.se, r.ci95, r.ci99, r.skewness, r.skewVerdict,
                          r.kurtosis, r.kurtVerdict}),
             (QStringList{"7", "5", "2.14", "0.76", "5 +/- 1.79", "5 +/- 2.64", "0.82",
                          kNotSignificant, "0.94", kNotSignificant}));
}

void TestOneSample::sampleWithoutSpreadShowsWhyItHasNoShape() {
    OneSampleRun s;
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
    s.calculate(values);
    const ResultTexts second = Read(results);
    QCOMPARE(second.ci99, first.ci99);
    QCOMPARE(second.skewVerdict, kAtP05);
    QVERIFY(results.lblDifferFromNormal->isVisible());
    QVERIFY(results.lblDifferFromNormal2->isVisible());
    Click(results.cmdExit);
    Click(s.main.cmdOK);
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

QTEST_MAIN(TestOneSample)
#include "tst_one_sample.moc"
