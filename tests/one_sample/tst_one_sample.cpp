#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"
#include "tests/support/gui_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kNotANumber = "Only numbers can be entered. Try again.";
const QString kInsufficient = "Insufficient data.";
const QString kNotSignificant = "does not differ significantly from Normal";
const QString kAtP05 = "differs significantly from Normal at p.05";
const QString kAtP01 = "differs significantly from Normal at p.01";

// The program on the one-sample entry window, opened from the main window.
struct OneSample {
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

QStringList Series(double first, double step, int count) {
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QString::number(first + step * i, 'g', 10);
    return values;
}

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
    void returnKeyInTheBoxCountsNothing();
    void valuesBeyondSinglePrecisionAreRefused_data();
    void valuesBeyondSinglePrecisionAreRefused();
    void aFullSampleTakesNoMoreValues();
    void calculateWithTooFewValuesReturnsToMain();
    void calculateEntersThePendingText();
    void calculateGoesOnAfterRefusingThePendingText();
    void cancelIsDisabledForTheRestOfTheRun();
    void cancelReturnsToMainWithNothingChanged();

    void workedSamplesGiveTheirTexts_data();
    void workedSamplesGiveTheirTexts();
    void tableRowFollowsTheDegreesOfFreedom_data();
    void tableRowFollowsTheDegreesOfFreedom();
    void shapeOfOrdinaryMeasurementsIsAccurate_data();
    void shapeOfOrdinaryMeasurementsIsAccurate();
    void closeValuesOfLargeSizeKeepTheirSpread();
    void sampleWithoutSpreadShowsNoShape_data();
    void sampleWithoutSpreadShowsNoShape();
    void showingAgainRecomputesAndShowsVerdicts();
    void resultsWindowLooksAsDesignedAndExitsToMain();
};

void TestOneSample::entryWindowLooksAsDesigned() {
    OneSample s;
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
    OneSample s;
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
    QTest::newRow("grouped") << "1,500" << 1.0f;
    QTest::newRow("negative fraction") << "-2.5" << -2.5f;
    QTest::newRow("exponent") << "1E2" << 100.0f;
    QTest::newRow("blanks around") << " 42 " << 42.0f;
}

void TestOneSample::enterReadsTheLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(float, value);
    OneSample s;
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
    OneSample s;
    s.enter({"3"});
    s.enter({text});
    QCOMPARE(s.program.answerer.messages, QStringList{kNotANumber});
    QCOMPARE(s.program.answerer.captions, QStringList{"Pellacor"});
    QCOMPARE(s.input.txtValue->text(), text);
    QCOMPARE(s.input.focusWidget(), s.input.txtValue);
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum1, 3.0f);
}

void TestOneSample::returnKeyInTheBoxCountsNothing() {
    OneSample s;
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
    OneSample s;
    s.enter({"2", text});
    QCOMPARE(s.program.answerer.messages,
             QStringList{"This number is too large to be used. Try again."});
    QCOMPARE(s.input.txtValue->text(), text);
    QCOMPARE(s.input.N, std::int16_t(1));
    QCOMPARE(s.input.Sum4, 16.0f);
    s.enter({"4.2e9"}); // the largest size whose fourth power still fits
    QCOMPARE(s.input.N, std::int16_t(2));
}

void TestOneSample::aFullSampleTakesNoMoreValues() {
    OneSample s;
    s.enter({"1"});
    s.input.N = 32767; // as after 32767 values
    s.enter({"2"});
    QCOMPARE(s.program.answerer.messages,
             QStringList{"No more values can be entered: a sample holds at most 32767."});
    QCOMPARE(s.input.N, std::int16_t(32767));
    QCOMPARE(s.input.Sum1, 1.0f);
}

void TestOneSample::calculateWithTooFewValuesReturnsToMain() {
    OneSample s;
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
    OneSample s;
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
        OneSample s;
        s.enter({"1", "2"});
        Type(s.input.txtValue, "abc");
        Click(s.input.cmdCalculate);
        QCOMPARE(s.program.answerer.messages, (QStringList{kNotANumber, kInsufficient}));
        QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    }
    OneSample s;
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

void TestOneSample::cancelIsDisabledForTheRestOfTheRun() {
    OneSample s;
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
    OneSample s;
    Type(s.input.txtValue, "12");
    Click(s.input.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[0]->isChecked());
    Click(s.main.cmdOK);
    QCOMPARE(s.input.txtValue->text(), QString("12"));
    QVERIFY(s.input.cmdCancel->isEnabled());
}

void TestOneSample::workedSamplesGiveTheirTexts_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("2 4 4 4 5 5 7 9")
        << QStringList{"2", "4", "4", "4", "5", "5", "7", "9"}
        << QStringList{"7",          "5",    "2.14",          "0.76", "5 +/- 1.79",
                       "5 +/- 2.64", "0.82", kNotSignificant, "0.94", kNotSignificant};
    QTest::newRow("1 1 1 2 5") << QStringList{"1", "1", "1", "2", "5"}
                               << QStringList{
                                      "4",          "2",    "1.73", "0.77", "2 +/- 2.15",
                                      "2 +/- 3.57", "1.92", kAtP05, "3.67", kNotSignificant};
    QTest::newRow("1 1 1 1.5")
        << QStringList{"1", "1", "1", "1.5"}
        << QStringList{"3", "1.12", "0.25", "0.12",         "1.12 +/- 0.4", "1.12 +/- 0.73",
                       "2", kAtP05, "4",    kNotSignificant};
    QTest::newRow("seven 1s and 20")
        << QStringList{"1", "1", "1", "1", "1", "1", "1", "20"}
        << QStringList{"7",    "3.38", "6.72", "2.38", "3.38 +/- 5.62", "3.38 +/- 8.31",
                       "2.83", kAtP01, "8",    kAtP01};
    QTest::newRow("1 2 3 4")
        << QStringList{"1", "2", "3", "4"}
        << QStringList{"3", "2.5",           "1.29", "0.65",         "2.5 +/- 2.05", "2.5 +/- 3.77",
                       "0", kNotSignificant, "-1.2", kNotSignificant};
    QTest::newRow("1 to 12") << Series(1, 1, 12)
                             << QStringList{"11",           "6.5",          "3.61", "1.04",
                                            "6.5 +/- 2.29", "6.5 +/- 3.23", "0",    kNotSignificant,
                                            "-1.2",         kNotSignificant};
}

void TestOneSample::workedSamplesGiveTheirTexts() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, texts);
    OneSample s;
    const ResultTexts r = Read(s.calculate(values));
    QCOMPARE((QStringList{r.df, r.mean, r.sd, r.se, r.ci95, r.ci99, r.skewness, r.skewVerdict,
                          r.kurtosis, r.kurtVerdict}),
             texts);
}

void TestOneSample::tableRowFollowsTheDegreesOfFreedom_data() {
    // Alternating 0 and 200 (and a last 100 for odd counts) give a mean of 100 and a
    // simple standard error, so the half-widths show which table row was used.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("h95");
    QTest::addColumn<QString>("h99");
    QTest::newRow("df 30, own row") << 31 << "36.68"
                                    << "49.39";
    QTest::newRow("df 31, row 31") << 32 << "36.17"
                                   << "48.31";
    QTest::newRow("df 60, row 31") << 61 << "25.79"
                                   << "34.44";
    QTest::newRow("df 61, row 32") << 62 << "25.48"
                                   << "33.78";
    QTest::newRow("df 100, row 32") << 101 << "19.8"
                                    << "26.25";
    QTest::newRow("df 101, row 33") << 102 << "19.62"
                                    << "25.88";
}

void TestOneSample::tableRowFollowsTheDegreesOfFreedom() {
    QFETCH(int, n);
    QFETCH(QString, h95);
    QFETCH(QString, h99);
    QStringList values;
    for (int i = 0; i < n; ++i)
        values << (i == n - 1 && n % 2 == 1 ? "100" : i % 2 == 0 ? "0" : "200");
    OneSample s;
    const ResultTexts r = Read(s.calculate(values));
    QCOMPARE(r.df, QString::number(n - 1));
    QCOMPARE(r.ci95, "100 +/- " + h95);
    QCOMPARE(r.ci99, "100 +/- " + h99);
}

void TestOneSample::shapeOfOrdinaryMeasurementsIsAccurate_data() {
    // Leaf lengths whose single-precision power sums cancel to noise; the true values
    // come from exact arithmetic on the decimal data.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<double>("skewness");
    QTest::addColumn<double>("kurtosis");
    QTest::newRow("27.1 24.8 25.0 25.7")
        << QStringList{"27.1", "24.8", "25.0", "25.7"} << 1.2770836 << 1.0449231;
    QTest::newRow("20.2 21.1 20.0 20.6")
        << QStringList{"20.2", "21.1", "20.0", "20.6"} << 0.6876109 << -0.9464970;
}

void TestOneSample::shapeOfOrdinaryMeasurementsIsAccurate() {
    QFETCH(QStringList, values);
    QFETCH(double, skewness);
    QFETCH(double, kurtosis);
    OneSample s;
    const ResultTexts r = Read(s.calculate(values));
    QVERIFY2(std::abs(r.skewness.toDouble() - skewness) <= 0.01, qPrintable(r.skewness));
    QVERIFY2(std::abs(r.kurtosis.toDouble() - kurtosis) <= 0.01, qPrintable(r.kurtosis));
    QCOMPARE(r.skewVerdict, kNotSignificant);
    QCOMPARE(r.kurtVerdict, kNotSignificant);
}

void TestOneSample::closeValuesOfLargeSizeKeepTheirSpread() {
    {
        OneSample s;
        const ResultTexts r =
            Read(s.calculate({"10000001", "10000003", "10000002", "10000001", "10000003"}));
        QCOMPARE(r.mean, QString("1E+07")); // 10000002 to seven significant digits
        QCOMPARE(r.sd, QString("1"));
        QCOMPARE(r.se, QString("0.45"));
        QCOMPARE(r.skewness, QString("0"));
        QCOMPARE(r.kurtosis, QString("-3"));
    }
    OneSample s;
    const ResultTexts r = Read(s.calculate(Series(1000.0, 0.1, 30)));
    QCOMPARE(r.mean, QString("1001.45"));
    QCOMPARE(r.sd, QString("0.88"));
    QCOMPARE(r.skewness, QString("0"));
    QCOMPARE(r.kurtosis, QString("-1.2"));
}

void TestOneSample::sampleWithoutSpreadShowsNoShape_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("mean");
    QTest::newRow("four 5s") << QStringList{"5", "5", "5", "5"} << "5";
    QTest::newRow("seven 0.1s") << QStringList(7, "0.1") << "0.1";
    QTest::newRow("large equal values") << QStringList(6, "123456.7") << "123456.7";
}

void TestOneSample::sampleWithoutSpreadShowsNoShape() {
    QFETCH(QStringList, values);
    QFETCH(QString, mean);
    OneSample s;
    auto& results = s.calculate(values);
    const ResultTexts r = Read(results);
    QCOMPARE(r.mean, mean);
    QCOMPARE(r.sd, QString("0"));
    QCOMPARE(r.se, QString("0"));
    QCOMPARE(r.ci95, mean + " +/- 0");
    QCOMPARE(r.ci99, mean + " +/- 0");
    QCOMPARE(r.skewness, QString("undefined"));
    QCOMPARE(r.kurtosis, QString("undefined"));
    QCOMPARE(r.skewVerdict, QString("not defined when all values are equal"));
    QCOMPARE(r.kurtVerdict, QString("not defined when all values are equal"));
    QVERIFY(results.lblDifferFromNormal->isVisible());
}

void TestOneSample::showingAgainRecomputesAndShowsVerdicts() {
    OneSample s;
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
    OneSample s;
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
