#include "app/controls.h"
#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "correlation/frm_correlation.h"
#include "correlation/frm_results_corr_coeff.h"
#include "stats/mdl_stats.h"
#include "tests/support/gui_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

const QString kNotNumbers = "Both boxes must contain numbers. Try again.";
const QString kInsufficient = "Insufficient data.";
const QString kTooLarge = "This number is too large to be used. Try again.";
const QString kNotSignificant = "Correlation does not differ significantly from zero";
const QString kAtP05 = "Correlation differs signifcantly from zero at p.05";
const QString kAtP01 = "Correlation differs significantly from zero at p.01";
const QString kAllXEqual = "The correlation cannot be calculated: all X values are equal.";
const QString kAllYEqual = "The correlation cannot be calculated: all Y values are equal.";
const QString kAllXAndYEqual =
    "The correlation cannot be calculated: all X values are equal and all Y values are equal.";

// The program on the paired entry window, opened from the main window.
struct Correlation {
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    frmCorrelation& entry = program.openAnalysis<frmCorrelation>(2, WindowNames::frmCorrelation);

    void type(const QString& x, const QString& y) {
        Type(entry.txtX, x);
        Type(entry.txtY, y);
    }
    void enter(const QString& x, const QString& y) {
        type(x, y);
        Click(entry.cmdEnter);
    }
    void enter(const QStringList& xs, const QStringList& ys) {
        for (qsizetype i = 0; i < xs.size(); ++i)
            enter(xs[i], ys[i]);
    }
    frmResultsCorrCoeff& results() {
        return program.window<frmResultsCorrCoeff>(WindowNames::frmResultsCorrCoeff);
    }
    frmResultsCorrCoeff& calculate(const QStringList& xs, const QStringList& ys) {
        enter(xs, ys);
        Click(entry.cmdCalculate);
        return results();
    }
    // A second analysis: back to the main window and into the entry window again.
    void again() {
        Click(results().cmdExit);
        Click(main.cmdOK);
    }
};

struct ResultTexts {
    QString df, r, verdict;
    bool operator==(const ResultTexts&) const = default;
};

ResultTexts Read(const frmResultsCorrCoeff& w) {
    return {w.txtDegFree->text(), w.txtCorrCoeff->text(), w.lblDiffer->text()};
}

char* toString(const ResultTexts& t) {
    return QTest::toString(QString("(%1, %2, %3)").arg(t.df, t.r, t.verdict));
}

const QStringList kCloseLarge = {"10000001", "10000003", "10000002", "10000001", "10000003"};

} // namespace

class TestCorrelation : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void enterCountsThePairAndEmptiesBothBoxes();
    void enterRefusesUnlessBothBoxesAreNumbers_data();
    void enterRefusesUnlessBothBoxesAreNumbers();
    void enterReadsTheLeadingNumberOfEachBox();
    void returnKeyInABoxCountsNothing();
    void pairsBeyondSinglePrecisionAreRefused_data();
    void pairsBeyondSinglePrecisionAreRefused();
    void aFullSampleTakesNoMorePairs();
    void calculateWithTooFewPairsReturnsToMain();
    void calculateLeavesAPairNotEnteredInTheBoxes();
    void cancelReturnsToMainWithNothingChanged();

    void workedPairsGiveTheirTexts_data();
    void workedPairsGiveTheirTexts();
    void tableRowFollowsTheDegreesOfFreedom_data();
    void tableRowFollowsTheDegreesOfFreedom();
    void coefficientEqualToACriticalValueIsSignificantThere_data();
    void coefficientEqualToACriticalValueIsSignificantThere();
    void perfectLinesDoNotPassOne();
    void closePairsOfLargeSizeKeepTheirCorrelation_data();
    void closePairsOfLargeSizeKeepTheirCorrelation();
    void constantSeriesIsRefusedAndThePairsKept_data();
    void constantSeriesIsRefusedAndThePairsKept();
    void spreadTooSmallToMeasureIsRefused();
    void secondAnalysisShowsOnlyTheNewResults();
    void resultsWindowLooksAsDesignedAndExitsToMain();
};

void TestCorrelation::entryWindowLooksAsDesigned() {
    Correlation s;
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmCorrelation)});
    QCOMPARE(s.entry.windowTitle(),
             QString("Calculate correlation between two measured characters in a sample"));
    QCOMPARE(s.entry.client()->size(), QSize(418, 322));
    QCOMPARE(s.entry.palette().color(QPalette::Window), QColor("#00FFFF"));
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
    for (QWidget* front : {static_cast<QWidget*>(s.entry.lblX), static_cast<QWidget*>(s.entry.txtY),
                           static_cast<QWidget*>(s.entry.cmdEnter)})
        QVERIFY(stack.indexOf(s.entry.sha1) < stack.indexOf(front));
    // Tab order: X, Y, Enter, Calculate, Cancel.
    QCOMPARE(s.entry.txtX->nextInFocusChain(), s.entry.txtY);
    QCOMPARE(s.entry.txtY->nextInFocusChain(), s.entry.cmdEnter);
    QCOMPARE(s.entry.cmdEnter->nextInFocusChain(), s.entry.cmdCalculate);
    QCOMPARE(s.entry.cmdCalculate->nextInFocusChain(), s.entry.cmdCancel);
    for (QPushButton* button : {s.entry.cmdEnter, s.entry.cmdCalculate, s.entry.cmdCancel})
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestCorrelation::enterCountsThePairAndEmptiesBothBoxes() {
    Correlation s;
    s.enter("3", "4");
    QCOMPARE(s.entry.N, std::int16_t(1));
    QVERIFY(s.entry.txtX->text().isEmpty());
    QVERIFY(s.entry.txtY->text().isEmpty());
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
    Correlation s;
    s.enter("1", "2");
    s.type(x, y);
    s.entry.txtY->setFocus();
    Click(s.entry.cmdEnter);
    QCOMPARE(s.program.answerer.messages, QStringList{kNotNumbers});
    QCOMPARE(s.program.answerer.captions, QStringList{"Pellacor"});
    QCOMPARE(s.entry.txtX->text(), x);
    QCOMPARE(s.entry.txtY->text(), y);
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    QCOMPARE(s.entry.N, std::int16_t(1));
}

void TestCorrelation::enterReadsTheLeadingNumberOfEachBox() {
    // Read as 1, 2, 3, 4 and 2, 4, 6, 8: a perfect line. Were "1,500" read whole, it would not be.
    Correlation s;
    auto& results = s.calculate({"1,500", "+2", "3.", " 0.4E1 "}, {"2", "4.0", "6e0", "8,1"});
    QVERIFY(s.program.answerer.messages.isEmpty());
    QCOMPARE_EQ(s.entry.R, 1.0f);
    QCOMPARE(Read(results).r, QString("1"));
    // Negative and fractional values: a falling line.
    s.again();
    s.calculate({"-1.5", "-.5", "0.5", "1.5"}, {"3", "1", "-1", "-3"});
    QCOMPARE_EQ(s.entry.R, -1.0f);
}

void TestCorrelation::returnKeyInABoxCountsNothing() {
    Correlation s;
    s.type("7", "8");
    QTest::keyClick(s.entry.txtY, Qt::Key_Return);
    QTest::keyClick(s.entry.txtX, Qt::Key_Return);
    QCOMPARE(s.entry.N, std::int16_t(0));
    QCOMPARE(s.entry.txtX->text(), QString("7"));
    Click(s.entry.cmdEnter);
    QCOMPARE(s.entry.N, std::int16_t(1));
}

void TestCorrelation::pairsBeyondSinglePrecisionAreRefused_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("focusOnY");
    QTest::newRow("X beyond the single range") << "1E39"
                                               << "2" << false;
    QTest::newRow("Y beyond the single range") << "2"
                                               << "-1E39" << true;
    QTest::newRow("square of X too large") << "2E19"
                                           << "2" << false;
    QTest::newRow("square of Y too large") << "2"
                                           << "-2E19" << true;
    // 1.5E19 squared fits, but not twice over.
    QTest::newRow("sum of squares of X too large") << "1.5E19"
                                                   << "2" << false;
}

void TestCorrelation::pairsBeyondSinglePrecisionAreRefused() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, focusOnY);
    Correlation s;
    s.enter("1.5E19", "3");
    QCOMPARE(s.entry.N, std::int16_t(1));
    s.enter(x, y);
    QCOMPARE(s.program.answerer.messages, QStringList{kTooLarge});
    QCOMPARE(s.entry.txtX->text(), x);
    QCOMPARE(s.entry.txtY->text(), y);
    QCOMPARE(s.entry.focusWidget(), focusOnY ? s.entry.txtY : s.entry.txtX);
    QCOMPARE(s.entry.N, std::int16_t(1));
    // Nothing of the refused pair is in the totals: with the first pair these lie on a line.
    s.calculate({"0", "7.5E18", "-7.5E18"}, {"1", "2", "0"});
    QCOMPARE(s.entry.N, std::int16_t(4));
    QVERIFY2(std::fabs(s.entry.R - 1.0f) <= 1e-6f, qPrintable(QString::number(s.entry.R)));
}

void TestCorrelation::aFullSampleTakesNoMorePairs() {
    Correlation s;
    s.enter("1", "2");
    s.entry.N = 32767; // as after 32767 pairs
    s.enter("3", "4");
    QCOMPARE(s.program.answerer.messages,
             QStringList{"No more values can be entered: a sample holds at most 32767."});
    QCOMPARE(s.entry.N, std::int16_t(32767));
    QCOMPARE(s.entry.txtX->text(), QString("3"));
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
}

void TestCorrelation::calculateWithTooFewPairsReturnsToMain() {
    Correlation s;
    s.enter({"1", "2", "3"}, {"2", "4", "7"});
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{kInsufficient});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmResultsCorrCoeff));
    QVERIFY(s.main.OptChoice[2]->isChecked());
    // The pairs are discarded at the next showing: one more pair is again too few.
    Click(s.main.cmdOK);
    QCOMPARE(s.entry.N, std::int16_t(0));
    s.enter("4", "9");
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, (QStringList{kInsufficient, kInsufficient}));
}

void TestCorrelation::calculateLeavesAPairNotEnteredInTheBoxes() {
    Correlation s;
    s.enter({"1", "2", "3"}, {"2", "4", "7"});
    s.type("4", "9");
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{kInsufficient});
    Click(s.main.cmdOK);
    QCOMPARE(s.entry.txtX->text(), QString("4"));
    QCOMPARE(s.entry.txtY->text(), QString("9"));
    QCOMPARE(s.entry.N, std::int16_t(0));
}

void TestCorrelation::cancelReturnsToMainWithNothingChanged() {
    Correlation s;
    s.enter("1", "2");
    s.type("12", "x");
    Click(s.entry.cmdCancel);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.program.answerer.messages.isEmpty());
    QVERIFY(s.main.OptChoice[2]->isChecked());
    Click(s.main.cmdOK);
    QCOMPARE(s.entry.txtX->text(), QString("12"));
    QCOMPARE(s.entry.txtY->text(), QString("x"));
    QCOMPARE(s.entry.N, std::int16_t(0));
    QVERIFY(s.entry.cmdCancel->isEnabled());
}

void TestCorrelation::workedPairsGiveTheirTexts_data() {
    QTest::addColumn<QStringList>("xs");
    QTest::addColumn<QStringList>("ys");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("df");
    QTest::addColumn<QString>("rText");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("rising line") << QStringList{"1", "2", "3", "4"}
                                 << QStringList{"2", "4", "6", "8"} << 1.0f << "2"
                                 << "1" << kAtP01;
    QTest::newRow("falling line") << QStringList{"1", "2", "3", "4"}
                                  << QStringList{"8", "6", "4", "2"} << -1.0f << "2"
                                  << "-1" << kAtP01;
    QTest::newRow("five pairs, r 0.8") << QStringList{"1", "2", "3", "4", "5"}
                                       << QStringList{"2", "1", "4", "3", "5"} << 0.8f << "3"
                                       << "0.8" << kNotSignificant;
    // r = -12/sqrt(172) with RCrit05(3) = 0.878 and RCrit01(3) = 0.959: judged on its size.
    QTest::newRow("five pairs, r -0.91")
        << QStringList{"1", "2", "3", "4", "5"} << QStringList{"5", "3", "4", "1", "0"}
        << -0.9149914f << "3"
        << "-0.91" << kAtP05;
}

void TestCorrelation::workedPairsGiveTheirTexts() {
    QFETCH(QStringList, xs);
    QFETCH(QStringList, ys);
    QFETCH(float, r);
    QFETCH(QString, df);
    QFETCH(QString, rText);
    QFETCH(QString, verdict);
    Correlation s;
    const ResultTexts texts = Read(s.calculate(xs, ys));
    QCOMPARE(texts, (ResultTexts{df, rText, verdict}));
    QCOMPARE(s.entry.DegFree, static_cast<std::int16_t>(xs.size() - 2));
    QVERIFY2(std::fabs(s.entry.R - r) <= 1e-6f, qPrintable(QString::number(s.entry.R, 'g', 9)));
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmResultsCorrCoeff)});
    QCOMPARE(s.results().focusWidget(), s.results().cmdExit);

    // Exchanging the roles of X and Y gives the same coefficient.
    const float first = s.entry.R;
    s.again();
    QCOMPARE(Read(s.calculate(ys, xs)), texts);
    QCOMPARE_EQ(s.entry.R, first);
}

void TestCorrelation::tableRowFollowsTheDegreesOfFreedom_data() {
    // A block of 32 pairs, X = 1, 1, -1, -1 repeated and Y = X + k*Z with Z = 1, -1, 1, -1, has
    // both means 0 and r = 1/sqrt(1 + k*k); pairs (0, 0) at the means add degrees of freedom
    // without changing r. With k = 3, r = 0.32 lies between the rows 30 and 31 and the rows 31
    // and 32 at p = .05 and p = .01; with k = 5, r = 0.2 lies between the rows 32 and 33.
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("df");
    QTest::addColumn<QString>("rText");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("df 30, row 30") << 3 << 30 << "0.32" << kNotSignificant;
    QTest::newRow("df 31, row 31") << 3 << 31 << "0.32" << kAtP05;
    QTest::newRow("df 50, row 31") << 3 << 50 << "0.32" << kAtP05;
    QTest::newRow("df 51, row 32") << 3 << 51 << "0.32" << kAtP01;
    QTest::newRow("df 100, row 32") << 5 << 100 << "0.2" << kNotSignificant;
    QTest::newRow("df 101, row 33") << 5 << 101 << "0.2" << kAtP01;
}

void TestCorrelation::tableRowFollowsTheDegreesOfFreedom() {
    QFETCH(int, k);
    QFETCH(int, df);
    QFETCH(QString, rText);
    QFETCH(QString, verdict);
    QStringList xs, ys;
    for (int i = 0; i < df + 2; ++i) {
        const int x = i >= 32 ? 0 : (i % 4 < 2 ? 1 : -1);
        const int z = i >= 32 ? 0 : (i % 2 == 0 ? 1 : -1);
        xs << QString::number(x);
        ys << QString::number(x + k * z);
    }
    Correlation s;
    QCOMPARE(Read(s.calculate(xs, ys)), (ResultTexts{QString::number(df), rText, verdict}));
}

void TestCorrelation::coefficientEqualToACriticalValueIsSignificantThere_data() {
    using namespace MdlStats;
    QTest::addColumn<int>("df");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("just below .05") << 10 << std::nextafter(RCrit05(10), 0.0f) << kNotSignificant;
    QTest::newRow("equal to .05") << 10 << RCrit05(10) << kAtP05;
    QTest::newRow("minus .05") << 10 << -RCrit05(10) << kAtP05;
    QTest::newRow("just below .01") << 10 << std::nextafter(RCrit01(10), 0.0f) << kAtP05;
    QTest::newRow("equal to .01") << 10 << RCrit01(10) << kAtP01;
    QTest::newRow("minus .01, row 32") << 75 << -RCrit01(32) << kAtP01;
    // 0.5749 shows as 0.57 and 0.5751 as 0.58 against RCrit01(17) = 0.575: the verdict follows
    // the coefficient, not its text.
    QTest::newRow("shown below, above .01") << 17 << 0.5751f << kAtP01;
    QTest::newRow("shown above, below .01") << 17 << 0.5749f << kAtP05;
}

void TestCorrelation::coefficientEqualToACriticalValueIsSignificantThere() {
    QFETCH(int, df);
    QFETCH(float, r);
    QFETCH(QString, verdict);
    Correlation s;
    // As Calculate leaves them for the results window.
    s.entry.DegFree = static_cast<std::int16_t>(df);
    s.entry.R = r;
    s.program.model.navigate(s.entry, WindowNames::frmResultsCorrCoeff);
    QCOMPARE(s.results().lblDiffer->text(), verdict);
    QCOMPARE(s.results().txtDegFree->text(), QString::number(df));
}

void TestCorrelation::perfectLinesDoNotPassOne() {
    // The stored standard deviations and covariance of these put r one step past 1.
    Correlation s;
    s.calculate({"1", "2", "3", "4"}, {"7", "14", "21", "28"});
    QCOMPARE_EQ(s.entry.R, 1.0f);
    s.again();
    s.calculate({"1", "2", "3", "4"}, {"-7", "-14", "-21", "-28"});
    QCOMPARE_EQ(s.entry.R, -1.0f);
    QCOMPARE(s.results().txtCorrCoeff->text(), QString("-1"));
}

void TestCorrelation::closePairsOfLargeSizeKeepTheirCorrelation_data() {
    // The float sums of these leave the spreads and the co-product as rounding noise; the
    // deviations from the means are X -1, 1, 0, -1, 1 and those of Y below.
    QTest::addColumn<QStringList>("ys");
    QTest::addColumn<QString>("rText");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("Y 1 2 5 3 4, r 0.32")
        << QStringList{"1", "2", "5", "3", "4"} << "0.32" << kNotSignificant;
    QTest::newRow("Y falling with X, r -1")
        << QStringList{"5", "1", "3", "5", "1"} << "-1" << kAtP01;
    QTest::newRow("Y close and large too, r 1")
        << QStringList{"20000002", "20000006", "20000004", "20000002", "20000006"} << "1" << kAtP01;
}

void TestCorrelation::closePairsOfLargeSizeKeepTheirCorrelation() {
    QFETCH(QStringList, ys);
    QFETCH(QString, rText);
    QFETCH(QString, verdict);
    Correlation s;
    QCOMPARE(Read(s.calculate(kCloseLarge, ys)), (ResultTexts{"3", rText, verdict}));
    s.again();
    QCOMPARE(Read(s.calculate(ys, kCloseLarge)), (ResultTexts{"3", rText, verdict}));
}

void TestCorrelation::constantSeriesIsRefusedAndThePairsKept_data() {
    QTest::addColumn<QStringList>("xs");
    QTest::addColumn<QStringList>("ys");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("extraPair");
    QTest::addColumn<QString>("rText");
    QTest::newRow("all X equal") << QStringList(4, "5") << QStringList{"1", "2", "3", "4"}
                                 << kAllXEqual << QStringList{"6", "5"} << "0.71";
    QTest::newRow("all Y equal") << QStringList{"1", "2", "3", "4"} << QStringList(4, "5")
                                 << kAllYEqual << QStringList{"5", "6"} << "0.71";
    QTest::newRow("both constant") << QStringList(4, "5") << QStringList(4, "-2") << kAllXAndYEqual
                                   << QStringList{"6", "-1"} << "1";
    // The float sums of seven 0.1s leave a small variance that is not there.
    QTest::newRow("seven X of 0.1")
        << QStringList(7, "0.1") << QStringList{"1", "2", "3", "4", "5", "6", "7"} << kAllXEqual
        << QStringList{"0.2", "8"} << "0.58";
}

void TestCorrelation::constantSeriesIsRefusedAndThePairsKept() {
    QFETCH(QStringList, xs);
    QFETCH(QStringList, ys);
    QFETCH(QString, message);
    QFETCH(QStringList, extraPair);
    QFETCH(QString, rText);
    Correlation s;
    s.enter(xs, ys);
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages, QStringList{message});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmCorrelation)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmResultsCorrCoeff));
    QCOMPARE(s.entry.N, static_cast<std::int16_t>(xs.size()));
    QCOMPARE(s.entry.focusWidget(), s.entry.txtX);
    // One pair more that varies, and the coefficient is formed from all of them.
    s.enter(extraPair[0], extraPair[1]);
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages.size(), 1);
    QCOMPARE(Read(s.results()).r, rText);
    QCOMPARE(Read(s.results()).df, QString::number(xs.size() - 1));
}

void TestCorrelation::spreadTooSmallToMeasureIsRefused() {
    // Their squares lie below the single-precision range.
    Correlation s;
    s.enter({"1E-25", "2E-25", "3E-25", "4E-25"}, {"1", "2", "3", "5"});
    Click(s.entry.cmdCalculate);
    QCOMPARE(s.program.answerer.messages,
             QStringList{"The correlation cannot be calculated: the X values vary too little to "
                         "be measured. Enter them in a smaller unit."});
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmCorrelation)});
    QVERIFY(!s.program.model.isCreated(WindowNames::frmResultsCorrCoeff));
    // In a unit 10^20 times smaller they are measured.
    Click(s.entry.cmdCancel);
    Click(s.main.cmdOK);
    s.calculate({"1E-5", "2E-5", "3E-5", "4E-5"}, {"1", "2", "3", "5"});
    QCOMPARE(Read(s.results()).r, QString("0.98"));
}

void TestCorrelation::secondAnalysisShowsOnlyTheNewResults() {
    Correlation s;
    s.calculate({"1", "2", "3", "4"}, {"2", "4", "6", "8"});
    s.again();
    QCOMPARE(s.entry.N, std::int16_t(0));
    QCOMPARE(Read(s.calculate({"1", "2", "3", "4", "5"}, {"2", "1", "4", "3", "5"})),
             (ResultTexts{"3", "0.8", kNotSignificant}));
}

void TestCorrelation::resultsWindowLooksAsDesignedAndExitsToMain() {
    Correlation s;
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
    QVERIFY(results.txtDegFree->isReadOnly() && !results.txtDegFree->hasFrame());
    const QObjectList& stack = results.client()->children();
    QVERIFY(stack.indexOf(results.sha3) < stack.indexOf(results.lblDiffer));
    QVERIFY(stack.indexOf(results.lblCorrCoeff) < stack.indexOf(results.txtCorrCoeff));
    Click(results.cmdExit);
    QCOMPARE(s.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(s.main.OptChoice[2]->isChecked());
}

QTEST_MAIN(TestCorrelation)
#include "tst_correlation.moc"
