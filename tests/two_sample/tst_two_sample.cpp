#include "app/controls.h"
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

#include <cmath>

namespace {

const QString kNotANumber = "Only numbers can be entered. Try again.";
const QString kTooFewValues = "Insufficient data. More than 3 values required.";
const QString kTooLarge = "This number is too large to be used. Try again.";
const QString kSampleFull = "No more values can be entered: a sample holds at most 32767.";
const QString kCalculate1 = "Calculate values for Sample 1";
const QString kCalculate2 = "Calculate values for Sample 2";
const QString kEnter1 = "Enter values for Sample 1";
const QString kEnter2 = "Enter values for Sample 2";
const QString kNotSignificant = "There is no significant difference between sample means";
const QString kAtP05 = "The sample means differ significantly at p.05";
const QString kAtP01 = "The sample means differ significantly at p.01";
const QString kAllEqual = "t is not defined: all values within each sample are equal";
const QString kTooLittleSpread = "t cannot be computed: the spread is too small";

// The program on the two-sample entry window, opened from the main window.
struct TwoSample {
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    frmSamples& samples = program.openAnalysis<frmSamples>(1, WindowNames::frmSamples);

    void enter(const QStringList& values) {
        EnterValues(samples.txtValue, samples.cmdEnter, values);
    }
    // Both samples entered, Calculate after each.
    frmtTestResults& calculate(const QStringList& first, const QStringList& second) {
        enter(first);
        Click(samples.cmdCalculate);
        enter(second);
        Click(samples.cmdCalculate);
        return program.window<frmtTestResults>(WindowNames::frmtTestResults);
    }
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
    void expectPhase(const QString& calculate, const QString& frame) const {
        QCOMPARE(samples.cmdCalculate->text(), calculate);
        QCOMPARE(samples.fra1->title(), frame);
    }
};

// The six boxes from txtResult1 to txtResults6, then the verdict.
QStringList Read(const frmtTestResults& r) {
    return {r.txtResult1->text(),  r.txtResults2->text(), r.txtResults3->text(),
            r.txtResults4->text(), r.txtResults5->text(), r.txtResults6->text(),
            r.lblSigDiff->text()};
}

QStringList Repeated(int count, const QString& value) {
    return QStringList(count, value);
}

// count values about the centre: alternately centre - 1 and centre + 1, and the centre
// itself last when count is odd. Their corrected sum of squares is the even part of count.
QStringList Spread(int count, double centre) {
    QStringList values;
    for (int i = 0; i < count; ++i) {
        const double offset = (i == count - 1 && count % 2 == 1) ? 0.0 : (i % 2 == 0 ? -1 : 1);
        values << QString::number(centre + offset, 'g', 12);
    }
    return values;
}

} // namespace

class TestTwoSample : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void firstSampleIsCollectedThenTheWindowSwitches();
    void afterTheSwitchEnterAddsOnlyToSampleTwo();
    void enterRefusesTextThatIsNotANumber_data();
    void enterRefusesTextThatIsNotANumber();
    void enterReadsTheLeadingNumber();
    void returnKeyInTheBoxCountsNothing();
    void valuesBeyondSinglePrecisionAreRefused_data();
    void valuesBeyondSinglePrecisionAreRefused();
    void aFullSampleTakesNoMoreValues();
    void tooFewValuesReturnToMain_data();
    void tooFewValuesReturnToMain();
    void cancelAndANewShowingStartAgainInPhaseOne();

    void workedExamplesGiveTheirTexts_data();
    void workedExamplesGiveTheirTexts();
    void tableRowFollowsTheDegreesOfFreedom_data();
    void tableRowFollowsTheDegreesOfFreedom();
    void tEqualToACriticalValueIsSignificantAtThatLevel_data();
    void tEqualToACriticalValueIsSignificantAtThatLevel();
    void closeValuesOfLargeSizeKeepTheirSpread();
    void samplesWithoutSpreadGiveNoT_data();
    void samplesWithoutSpreadGiveNoT();
    void twoFullSamplesKeepTheirDegreesOfFreedom();
    void aSecondAnalysisShowsOnlyItsOwnResults();
    void resultsWindowLooksAsDesignedAndExitsToMain();
};

void TestTwoSample::entryWindowLooksAsDesigned() {
    TwoSample s;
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
    QVERIFY(stack.indexOf(s.samples.fra1) < stack.indexOf(s.samples.txtValue));
    QVERIFY(stack.indexOf(s.samples.fra1) < stack.indexOf(s.samples.cmdEnter));
}

void TestTwoSample::firstSampleIsCollectedThenTheWindowSwitches() {
    TwoSample s;
    s.enter({"1", "2", "3", "4"});
    s.expectSampleOne(4, 10, 30);
    QVERIFY(s.samples.txtValue->text().isEmpty());
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    s.expectPhase(kCalculate1, kEnter1);
    Click(s.samples.cmdCalculate);
    s.expectPhase(kCalculate2, kEnter2);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSamples)});
    QVERIFY(s.program.answerer.messages.isEmpty());
    s.expectSampleTwo(0, 0, 0);
}

void TestTwoSample::afterTheSwitchEnterAddsOnlyToSampleTwo() {
    TwoSample s;
    s.enter({"1.5", "-2", "3", "4"});
    Type(s.samples.txtValue, "9");
    Click(s.samples.cmdCalculate); // the pending text is neither read nor cleared
    QCOMPARE(s.samples.txtValue->text(), QString("9"));
    s.expectSampleOne(4, 6.5f, 31.25f);
    Click(s.samples.cmdEnter);
    s.enter({"0.5", "-1"});
    s.expectSampleOne(4, 6.5f, 31.25f);
    s.expectSampleTwo(3, 8.5f, 82.25f);
    s.expectPhase(kCalculate2, kEnter2);
}

void TestTwoSample::enterRefusesTextThatIsNotANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inSampleTwo");
    QTest::newRow("empty, sample 1") << "" << false;
    QTest::newRow("letters, sample 1") << "abc" << false;
    QTest::newRow("blanks, sample 2") << "   " << true;
    QTest::newRow("two points, sample 2") << "1.2.3" << true;
}

void TestTwoSample::enterRefusesTextThatIsNotANumber() {
    QFETCH(QString, text);
    QFETCH(bool, inSampleTwo);
    TwoSample s;
    s.enter({"1", "2", "3", "4"});
    if (inSampleTwo) {
        Click(s.samples.cmdCalculate);
        s.enter({"7"});
    }
    s.enter({text});
    QCOMPARE(s.program.answerer.messages, QStringList{kNotANumber});
    QCOMPARE(s.program.answerer.captions, QStringList{"Pellacor"});
    QCOMPARE(s.samples.txtValue->text(), text);
    QCOMPARE(s.samples.focusWidget(), s.samples.txtValue);
    s.expectSampleOne(4, 10, 30);
    if (inSampleTwo)
        s.expectSampleTwo(1, 7, 49);
}

void TestTwoSample::enterReadsTheLeadingNumber() {
    TwoSample s;
    s.enter({"1,500", "-2.5", "1E2", " 0.25 "});
    s.expectSampleOne(4, 98.75f, 1.0f + 6.25f + 10000.0f + 0.0625f);
}

void TestTwoSample::returnKeyInTheBoxCountsNothing() {
    TwoSample s;
    Type(s.samples.txtValue, "7");
    QTest::keyClick(s.samples.txtValue, Qt::Key_Return);
    QCOMPARE(s.samples.NA, std::int16_t(0));
    QCOMPARE(s.samples.txtValue->text(), QString("7"));
}

void TestTwoSample::valuesBeyondSinglePrecisionAreRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inSampleTwo");
    QTest::newRow("beyond the single range") << "1E39" << false;
    QTest::newRow("square too large") << "2E19" << false;
    QTest::newRow("negative, square too large") << "-1.9e19" << true;
    QTest::newRow("sum of squares too large") << "1.8E19" << true;
}

void TestTwoSample::valuesBeyondSinglePrecisionAreRefused() {
    QFETCH(QString, text);
    QFETCH(bool, inSampleTwo);
    TwoSample s;
    if (inSampleTwo) {
        s.enter({"1", "2", "3", "4"});
        Click(s.samples.cmdCalculate);
    }
    s.enter({"1.8E19"}); // the largest size whose square still fits, but only once
    std::int16_t& n = inSampleTwo ? s.samples.NB : s.samples.NA;
    const float& sumOfSquares = inSampleTwo ? s.samples.SumB2 : s.samples.SumA2;
    const float held = sumOfSquares;
    s.enter({text});
    QCOMPARE(s.program.answerer.messages, QStringList{kTooLarge});
    QCOMPARE(s.samples.txtValue->text(), text);
    QCOMPARE(n, std::int16_t(1));
    QCOMPARE(sumOfSquares, held);
    QVERIFY(std::isfinite(sumOfSquares));
}

void TestTwoSample::aFullSampleTakesNoMoreValues() {
    TwoSample s;
    s.enter({"1"});
    s.samples.NA = 32767; // as after 32767 values
    s.enter({"2"});
    QCOMPARE(s.program.answerer.messages, QStringList{kSampleFull});
    s.expectSampleOne(32767, 1, 1);
    Click(s.samples.cmdCalculate);
    s.enter({"3"});
    s.samples.NB = 32767;
    s.enter({"4"});
    QCOMPARE(s.program.answerer.messages, (QStringList{kSampleFull, kSampleFull}));
    s.expectSampleTwo(32767, 3, 9);
}

void TestTwoSample::tooFewValuesReturnToMain_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("no values in sample 1") << QStringList{} << QStringList{};
    QTest::newRow("3 values in sample 1") << QStringList{"1", "2", "3"} << QStringList{};
    QTest::newRow("3 values in sample 2")
        << QStringList{"1", "2", "3", "4"} << QStringList{"5", "6", "7"};
}

void TestTwoSample::tooFewValuesReturnToMain() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    TwoSample s;
    s.enter(first);
    Click(s.samples.cmdCalculate);
    if (first.size() >= 4) {
        s.enter(second);
        Type(s.samples.txtValue, "8"); // typed but not entered: Calculate does not read it
        Click(s.samples.cmdCalculate);
    }
    QCOMPARE(s.program.answerer.messages, QStringList{kTooFewValues});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmtTestResults));
    QVERIFY(s.main.OptChoice[1]->isChecked());
    Click(s.main.cmdOK);
    s.expectPhase(kCalculate1, kEnter1);
    s.expectSampleOne(0, 0, 0);
    s.expectSampleTwo(0, 0, 0);
}

void TestTwoSample::cancelAndANewShowingStartAgainInPhaseOne() {
    TwoSample s;
    s.enter({"1", "2", "3", "4"});
    Click(s.samples.cmdCalculate);
    s.enter({"5"});
    Type(s.samples.txtValue, "12");
    Click(s.samples.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.program.answerer.messages.isEmpty());
    Click(s.main.cmdOK);
    s.expectPhase(kCalculate1, kEnter1);
    s.expectSampleOne(0, 0, 0);
    s.expectSampleTwo(0, 0, 0);
    QCOMPARE(s.samples.txtValue->text(), QString("12"));
    Click(s.samples.cmdEnter); // the kept text now goes into sample 1
    s.expectSampleOne(1, 12, 144);
}

void TestTwoSample::workedExamplesGiveTheirTexts_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("texts");
    struct Example {
        const char* name;
        QStringList first, second;
        QString df, mean1, mean2, difference, se, t, verdict;
    };
    const Example examples[] = {
        {"1 2 3 4 | 5 6 7 8",
         {"1", "2", "3", "4"},
         {"5", "6", "7", "8"},
         "6",
         "2.5",
         "6.5",
         "-4",
         "0.91",
         "4.38",
         kAtP01},
        {"1 2 3 4 | 3.5 4.5 5.5 6.5",
         {"1", "2", "3", "4"},
         {"3.5", "4.5", "5.5", "6.5"},
         "6",
         "2.5",
         "5",
         "-2.5",
         "0.91",
         "2.74",
         kAtP05},
        {"10 12 14 16 | 11 13 15 17",
         {"10", "12", "14", "16"},
         {"11", "13", "15", "17"},
         "6",
         "13",
         "14",
         "-1",
         "1.83",
         "0.55",
         kNotSignificant},
        {"5 5 5 5 | 6 7 8 9",
         {"5", "5", "5", "5"},
         {"6", "7", "8", "9"},
         "6",
         "5",
         "7.5",
         "-2.5",
         "0.65",
         "3.87",
         kAtP01},
    };
    for (const Example& e : examples) {
        QTest::newRow(e.name) << e.first << e.second
                              << QStringList{e.df, e.mean1, e.mean2,  e.difference,
                                             e.se, e.t,     e.verdict};
        // Exchanged samples: the means change places and the difference its sign.
        QTest::addRow("exchanged %s", e.name)
            << e.second << e.first
            << QStringList{e.df, e.mean2, e.mean1, e.difference.mid(1), e.se, e.t, e.verdict};
    }
}

void TestTwoSample::workedExamplesGiveTheirTexts() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, texts);
    TwoSample s;
    QCOMPARE(Read(s.calculate(first, second)), texts);
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmtTestResults)});
}

void TestTwoSample::tableRowFollowsTheDegreesOfFreedom_data() {
    // A t between the .05 values of neighbouring rows is significant only on the row with
    // the smaller value: t 2.03 lies between rows 30 and 31, 2.00 between 31 and 32, and
    // 1.98 between 32 and 33.
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("t");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("df 30, own row") << 30 << 2.03 << kNotSignificant;
    QTest::newRow("df 31, row 31") << 31 << 2.03 << kAtP05;
    QTest::newRow("df 60, row 31") << 60 << 2.00 << kNotSignificant;
    QTest::newRow("df 61, row 32") << 61 << 2.00 << kAtP05;
    QTest::newRow("df 100, row 32") << 100 << 1.98 << kNotSignificant;
    QTest::newRow("df 101, row 33") << 101 << 1.98 << kAtP05;
}

void TestTwoSample::tableRowFollowsTheDegreesOfFreedom() {
    QFETCH(int, df);
    QFETCH(double, t);
    QFETCH(QString, verdict);
    const int na = df / 2 + 1;
    const int nb = df + 2 - na;
    const double ss = (na - na % 2) + (nb - nb % 2);
    const double se = std::sqrt(ss / df * (1.0 / na + 1.0 / nb));
    TwoSample s;
    const QStringList texts = Read(s.calculate(Spread(na, 0), Spread(nb, t * se)));
    QCOMPARE(texts[0], QString::number(df));
    QCOMPARE(texts[5], QString::number(t, 'g', 3));
    QCOMPARE(texts[6], verdict);
}

void TestTwoSample::tEqualToACriticalValueIsSignificantAtThatLevel_data() {
    // Sample 1 is -a, a, -a, a and sample 2 four equal values m, found so that t in single
    // precision is exactly TCrit05(6) = 2.447 or TCrit01(6) = 3.707, or the next float below.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("tText");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("t = TCrit05") << "0.5"
                                 << "0.706388116"
                                 << "2.45" << kAtP05;
    QTest::newRow("t just below TCrit05") << "0.5"
                                          << "0.706388056"
                                          << "2.45" << kNotSignificant;
    QTest::newRow("t = TCrit01") << "3.5"
                                 << "7.49083138"
                                 << "3.71" << kAtP01;
    QTest::newRow("t just below TCrit01") << "3.5"
                                          << "7.4908309"
                                          << "3.71" << kAtP05;
}

void TestTwoSample::tEqualToACriticalValueIsSignificantAtThatLevel() {
    QFETCH(QString, a);
    QFETCH(QString, m);
    QFETCH(QString, tText);
    QFETCH(QString, verdict);
    TwoSample s;
    const QString minus = "-" + a;
    const QStringList texts = Read(s.calculate({minus, a, minus, a}, Repeated(4, m)));
    QCOMPARE(texts[0], QString("6"));
    QCOMPARE(texts[5], tText);
    QCOMPARE(texts[6], verdict);
}

void TestTwoSample::closeValuesOfLargeSizeKeepTheirSpread() {
    // Each sample has a corrected sum of squares of 4, which its float sums leave as noise.
    TwoSample s;
    const QStringList texts =
        Read(s.calculate({"10000001", "10000003", "10000002", "10000001", "10000003"},
                         {"10000011", "10000013", "10000012", "10000011", "10000013"}));
    QCOMPARE(texts, (QStringList{"8", "1E+07", "1.000001E+07", "-10", "0.63", "15.81", kAtP01}));
}

void TestTwoSample::samplesWithoutSpreadGiveNoT_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("four 5s, four 6s")
        << Repeated(4, "5") << Repeated(4, "6")
        << QStringList{"6", "5", "6", "-1", "0", "undefined", kAllEqual};
    QTest::newRow("seven 0.1s, five 0.1s")
        << Repeated(7, "0.1") << Repeated(5, "0.1")
        << QStringList{"10", "0.1", "0.1", "0", "0", "undefined", kAllEqual};
    QTest::newRow("large equal values, four 3s")
        << Repeated(6, "123456.7") << Repeated(4, "3")
        << QStringList{"8", "123456.7", "3", "123453.7", "0", "undefined", kAllEqual};
    // Spread too small to survive single precision: the squares of the deviations vanish.
    QTest::newRow("spread below the single range")
        << QStringList{"1E-30", "2E-30", "1E-30", "2E-30"} << Repeated(4, "3E-30")
        << QStringList{"6", "0", "0", "0", "0", "undefined", kTooLittleSpread};
    // A tiny spread beside a large difference: t lies beyond the single range.
    QTest::newRow("t beyond the single range")
        << QStringList{"1E-20", "2E-20", "1E-20", "2E-20"} << Repeated(4, "9E18")
        << QStringList{"6", "0", "9E+18", "-9E+18", "0", "undefined", kTooLittleSpread};
}

void TestTwoSample::samplesWithoutSpreadGiveNoT() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, texts);
    TwoSample s;
    auto& results = s.calculate(first, second);
    QCOMPARE(Read(results), texts);
    QVERIFY(results.lblSigDiff->isVisible());
}

void TestTwoSample::twoFullSamplesKeepTheirDegreesOfFreedom() {
    // 32767 values in each sample give 65532 degrees of freedom, past a 16-bit count.
    TwoSample s;
    s.enter({"1", "2", "3", "4"});
    s.samples.NA = 32767;
    Click(s.samples.cmdCalculate);
    s.enter({"11", "12", "13", "14"});
    s.samples.NB = 32767;
    Click(s.samples.cmdCalculate);
    const QStringList texts = Read(s.program.window<frmtTestResults>(WindowNames::frmtTestResults));
    QCOMPARE(texts[0], QString("65532"));
    bool isNumber = false;
    texts[5].toDouble(&isNumber);
    QVERIFY2(isNumber, qPrintable(texts[5]));
    QVERIFY((QStringList{kNotSignificant, kAtP05, kAtP01}).contains(texts[6]));
}

void TestTwoSample::aSecondAnalysisShowsOnlyItsOwnResults() {
    TwoSample s;
    auto& results = s.calculate(Repeated(4, "5"), Repeated(4, "6"));
    QCOMPARE(results.lblSigDiff->text(), kAllEqual);
    Click(results.cmdExit);
    Click(s.main.cmdOK);
    s.calculate({"10", "12", "14", "16"}, {"11", "13", "15", "17"});
    QCOMPARE(Read(results), (QStringList{"6", "13", "14", "-1", "1.83", "0.55", kNotSignificant}));
    Click(results.cmdExit);
    Click(s.main.cmdOK);
    s.calculate({"1", "2", "3", "4", "5"}, {"5", "6", "7", "8"});
    QCOMPARE(Read(results), (QStringList{"7", "3", "6.5", "-3.5", "0.98", "3.56", kAtP01}));
}

void TestTwoSample::resultsWindowLooksAsDesignedAndExitsToMain() {
    TwoSample s;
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
    QVERIFY(stack.indexOf(results.sha6) < stack.indexOf(results.lblT));
    QVERIFY(stack.indexOf(results.lblT) < stack.indexOf(results.txtResults6));
    Click(results.cmdExit);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[1]->isChecked());
}

QTEST_MAIN(TestTwoSample)
#include "tst_two_sample.moc"
