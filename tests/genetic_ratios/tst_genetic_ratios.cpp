#include "app/controls.h"
#include "app/frm_switchboard.h"
#include "app/twips.h"
#include "app/window_names.h"
#include "genetic_ratios/frm_gen_ratios_results.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "stats/mdl_stats.h"
#include "tests/support/gui_test.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

const QString kNotSignificant = "Observed numbers do not differ significantly from prediction";
const QString kAtP05 = "Observed numbers differ significantly from zero at p.05";
const QString kAtP01 = "Observed numbers differ significantly from zero at p.01";

using IntList = QList<int>;

// The program on the genetic-ratio entry window, opened from the main window.
struct GeneticRatios {
    Program program;
    frmSwitchboard& main = program.window<frmSwitchboard>(WindowNames::frmSwitchboard);
    frmGeneticRatios& ratios =
        program.openAnalysis<frmGeneticRatios>(4, WindowNames::frmGeneticRatios);

    QRadioButton* option(qsizetype phenotypes) const {
        return phenotypes == 2 ? ratios.OptTwo : phenotypes == 3 ? ratios.OptThree : ratios.OptFour;
    }
    QLineEdit* predictBox(int i) const {
        return ratios.txtPredict[static_cast<std::size_t>(i - 1)];
    }
    QLineEdit* obsBox(int i) const { return ratios.txtObs[static_cast<std::size_t>(i - 1)]; }

    // Chooses as many phenotypes as there are predicted terms and types both rows in.
    void fill(const QStringList& predicted, const QStringList& observed) {
        Click(option(predicted.size()));
        for (int i = 1; i <= predicted.size(); ++i) {
            Type(predictBox(i), predicted[i - 1]);
            Type(obsBox(i), observed[i - 1]);
        }
    }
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
        calculate({"3", "1"}, {"70", "30"});
        Click(results().cmdExit);
        Click(main.cmdOK);
    }
    QStringList texts() const {
        QStringList all;
        for (int i = 1; i <= frmGeneticRatios::kMaxPhenotypes; ++i)
            all << predictBox(i)->text() << obsBox(i)->text();
        return all;
    }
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
void CheckCalculateRefuses(GeneticRatios& g, const QStringList& predicted,
                           const QStringList& observed, const QString& message) {
    g.calculateOnceAndReturn();
    const float earlierChi = g.ratios.Chi;
    g.fill(predicted, observed);
    const QStringList before = g.texts();
    Click(g.ratios.cmdCalculate);
    QCOMPARE(g.program.answerer.messages, QStringList{message});
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGeneticRatios)});
    QCOMPARE(g.texts(), before);
    QCOMPARE(g.ratios.N, std::int16_t(predicted.size()));
    QCOMPARE(g.ratios.Chi, earlierChi);
}

IntList InPixels(const IntList& twips) {
    IntList pixels;
    for (int t : twips)
        pixels << Twips(t);
    return pixels;
}

} // namespace

class TestGeneticRatios : public QObject {
    Q_OBJECT
private slots:
    void entryWindowLooksAsDesigned();
    void optionsPlaceTheBoxes_data();
    void optionsPlaceTheBoxes();
    void tabOrderRunsThroughTheVisibleControls();
    void hiddenBoxesKeepTheirTextsAndAreIgnored();
    void everyShowingStartsWithTwoEmptyPhenotypes();
    void cancelReturnsToMainWithNothingChanged();

    void workedExamplesGiveTheirResults_data();
    void workedExamplesGiveTheirResults();
    void firstFailingBoxIsNamed_data();
    void firstFailingBoxIsNamed();
    void inputsThatCannotGiveChiSquaredAreRefused_data();
    void inputsThatCannotGiveChiSquaredAreRefused();
    void returnKeyPressesNoButton();

    void resultsWindowLooksAsDesignedAndExitsToMain();
    void verdictCountsACriticalValueAsSignificant_data();
    void verdictCountsACriticalValueAsSignificant();
};

void TestGeneticRatios::entryWindowLooksAsDesigned() {
    GeneticRatios g;
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGeneticRatios)});
    QCOMPARE(g.ratios.windowTitle(), QString("Genetic Ratios"));
    QCOMPARE(g.ratios.client()->size(), QSize(430, 449));
    QCOMPARE(g.ratios.focusWidget(), g.ratios.OptTwo);
    QVERIFY(g.ratios.OptTwo->isChecked());
    QCOMPARE(g.ratios.N, std::int16_t(2));
    QCOMPARE(g.ratios.fraPhenotypes->title(), QString("How many phenotypes?"));
    QCOMPARE(g.ratios.lblPredicted->text(), QString("Enter predicted ratios:"));
    QCOMPARE(g.ratios.lblObserved->text(), QString("Enter observed numbers:"));
    QCOMPARE(g.ratios.cmdCalculate->text(), QString("C&alculate"));
    QCOMPARE(g.ratios.cmdCancel->text(), QString("&Cancel"));
    QCOMPARE(g.ratios.cmdCalculate->geometry(), ToPixels({2520, 5040, 1335, 495}));
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(g.predictBox(i)->objectName(), QString("txtPredict(%1)").arg(i));
        QCOMPARE(g.obsBox(i)->objectName(), QString("txtObs(%1)").arg(i));
        QCOMPARE(g.predictBox(i)->geometry().top(), Twips(3840));
        QCOMPARE(g.obsBox(i)->size(), QSize(Twips(495), Twips(495)));
    }
    // The options stand in front of the frame drawn behind them, on the window itself.
    QCOMPARE(g.ratios.OptThree->parentWidget(), g.ratios.client());
    QVERIFY(g.ratios.client()->children().indexOf(g.ratios.OptThree) >
            g.ratios.client()->children().indexOf(g.ratios.fraPhenotypes));
}

void TestGeneticRatios::optionsPlaceTheBoxes_data() {
    QTest::addColumn<int>("phenotypes");
    QTest::addColumn<IntList>("predictLefts");
    QTest::addColumn<IntList>("obsLefts");
    QTest::newRow("2") << 2 << IntList{840, 1560} << IntList{4320, 5040};
    QTest::newRow("3") << 3 << IntList{120, 840, 1560} << IntList{3600, 4320, 5040};
    QTest::newRow("4") << 4 << IntList{120, 840, 1560, 2280} << IntList{3600, 4320, 5040, 5760};
}

void TestGeneticRatios::optionsPlaceTheBoxes() {
    QFETCH(int, phenotypes);
    QFETCH(IntList, predictLefts);
    QFETCH(IntList, obsLefts);
    GeneticRatios g;
    // From each other choice, so the placement never depends on the one before.
    for (int before : {2, 3, 4}) {
        Click(g.option(before));
        Click(g.option(phenotypes));
        QCOMPARE(g.ratios.N, std::int16_t(phenotypes));
        QVERIFY(g.option(phenotypes)->isChecked());
        QCOMPARE(g.visibleBoxLefts(g.ratios.txtPredict), InPixels(predictLefts));
        QCOMPARE(g.visibleBoxLefts(g.ratios.txtObs), InPixels(obsLefts));
    }
}

void TestGeneticRatios::tabOrderRunsThroughTheVisibleControls() {
    GeneticRatios g;
    Click(g.ratios.OptFour);
    QList<QWidget*> expected{g.ratios.OptTwo, g.ratios.OptThree, g.ratios.OptFour};
    for (QLineEdit* box : g.ratios.txtPredict)
        expected << box;
    for (QLineEdit* box : g.ratios.txtObs)
        expected << box;
    expected << g.ratios.cmdCalculate << g.ratios.cmdCancel;
    QList<QWidget*> chain;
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
    QTest::keyClick(g.obsBox(2), Qt::Key_Tab);
    QCOMPARE(g.ratios.focusWidget(), g.ratios.cmdCalculate);
}

void TestGeneticRatios::hiddenBoxesKeepTheirTextsAndAreIgnored() {
    GeneticRatios g;
    g.fill({"3", "1", "abc", "5"}, {"70", "30", "", "1E39"});
    Click(g.ratios.OptTwo);
    for (int i : {3, 4}) {
        QVERIFY(!g.predictBox(i)->isVisible());
        QVERIFY(!g.obsBox(i)->isVisible());
    }
    QCOMPARE(g.predictBox(3)->text(), QString("abc"));
    QCOMPARE(g.obsBox(4)->text(), QString("1E39"));

    Click(g.ratios.OptFour);
    QCOMPARE(g.texts(), (QStringList{"3", "70", "1", "30", "abc", "", "5", "1E39"}));

    // Only the two visible pairs are checked and used, with the correction.
    Click(g.ratios.OptTwo);
    Click(g.ratios.cmdCalculate);
    QVERIFY(g.program.answerer.messages.isEmpty());
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGenRatiosResults)});
    QCOMPARE(g.results().txtChi->text(), QString("1.08"));
    QCOMPARE(g.results().txtDegFree->text(), QString("1"));
}

void TestGeneticRatios::everyShowingStartsWithTwoEmptyPhenotypes() {
    GeneticRatios g;
    g.fill({"9", "3", "3", "1"}, {"315", "108", "101", "32"});
    Click(g.ratios.cmdCalculate);
    Click(g.results().cmdExit);
    Click(g.main.cmdOK);
    QVERIFY(g.ratios.OptTwo->isChecked());
    QVERIFY(!g.ratios.OptFour->isChecked());
    QCOMPARE(g.ratios.N, std::int16_t(2));
    QCOMPARE(g.texts(), QStringList(8, QString()));
    QCOMPARE(g.visibleBoxLefts(g.ratios.txtPredict), InPixels({840, 1560}));
    QCOMPARE(g.visibleBoxLefts(g.ratios.txtObs), InPixels({4320, 5040}));
}

void TestGeneticRatios::cancelReturnsToMainWithNothingChanged() {
    GeneticRatios g;
    Click(g.ratios.OptThree);
    Type(g.predictBox(1), "1");
    Click(g.ratios.cmdCancel);
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(g.main.OptChoice[4]->isChecked());
    QVERIFY(!g.program.model.isCreated(WindowNames::frmGenRatiosResults));
    QVERIFY(g.program.answerer.messages.isEmpty());
}

void TestGeneticRatios::workedExamplesGiveTheirResults_data() {
    QTest::addColumn<QStringList>("predicted");
    QTest::addColumn<QStringList>("observed");
    QTest::addColumn<double>("chi");
    QTest::addColumn<QString>("df");
    QTest::addColumn<QString>("chiText");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("9:3:3:1") << QStringList{"9", "3", "3", "1"}
                             << QStringList{"315", "108", "101", "32"} << 0.4700 << "3"
                             << "0.47" << kNotSignificant;
    QTest::newRow("9:3:3:1 as fractions") << QStringList{"0.5625", "0.1875", "0.1875", "0.0625"}
                                          << QStringList{"315", "108", "101", "32"} << 0.4700 << "3"
                                          << "0.47" << kNotSignificant;
    QTest::newRow("3:1, corrected")
        << QStringList{"3", "1"} << QStringList{"70", "30"} << 1.08 << "1"
        << "1.08" << kNotSignificant;
    QTest::newRow("grouped terms read whole")
        << QStringList{"1,500", "500"} << QStringList{"70", "30"} << 1.08 << "1"
        << "1.08" << kNotSignificant;
    QTest::newRow("1:1, a count of 0")
        << QStringList{"1", "1"} << QStringList{"0", "10"} << 8.1 << "1"
        << "8.1" << kAtP01;
    QTest::newRow("1:2:1, exact fit")
        << QStringList{"1", "2", "1"} << QStringList{"25", "50", "25"} << 0.0 << "2"
        << "0" << kNotSignificant;
    QTest::newRow("3:1, exact fit still corrected")
        << QStringList{"3", "1"} << QStringList{"75", "25"} << 0.25 / 75 + 0.25 / 25 << "1"
        << "0.01" << kNotSignificant;
    // A negative term enters the expected counts as it is: 10 and 30 expected as -10 and 30
    // give -38.025 + 12.675, and a negative chi-squared is not significant.
    QTest::newRow("negative term")
        << QStringList{"-1", "3"} << QStringList{"10", "10"} << -25.35 << "1"
        << "-25.35" << kNotSignificant;
    QTest::newRow("1:1:1:1, far off") << QStringList{"1", "1", "1", "1"}
                                      << QStringList{"40", "10", "10", "10"} << 38.571428 << "3"
                                      << "38.57" << kAtP01;
}

void TestGeneticRatios::workedExamplesGiveTheirResults() {
    QFETCH(QStringList, predicted);
    QFETCH(QStringList, observed);
    QFETCH(double, chi);
    QFETCH(QString, df);
    QFETCH(QString, chiText);
    QFETCH(QString, verdict);
    GeneticRatios g;
    auto& results = g.calculate(predicted, observed);
    QVERIFY(g.program.answerer.messages.isEmpty());
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGenRatiosResults)});
    QVERIFY2(std::abs(static_cast<double>(g.ratios.Chi) - chi) < 5e-5,
             qPrintable(QString::number(static_cast<double>(g.ratios.Chi), 'g', 9)));
    QCOMPARE(results.txtDegFree->text(), df);
    QCOMPARE(results.txtChi->text(), chiText);
    QCOMPARE(results.lblObservedNos->text(), verdict);
}

void TestGeneticRatios::firstFailingBoxIsNamed_data() {
    QTest::addColumn<QStringList>("predicted");
    QTest::addColumn<QStringList>("observed");
    QTest::addColumn<QString>("message");
    QTest::newRow("all empty") << QStringList{"", ""} << QStringList{"", ""}
                               << "Predicted box 1 must have a numeric value";
    QTest::newRow("observed 1 empty") << QStringList{"3", ""} << QStringList{"", ""}
                                      << "Observed box 1 must have a numeric value";
    QTest::newRow("predicted 2 before observed 2")
        << QStringList{"3", "x"} << QStringList{"70", "y"}
        << "Predicted box 2 must have a numeric value";
    QTest::newRow("observed 4 last")
        << QStringList{"9", "3", "3", "1"} << QStringList{"315", "108", "101", "3 2"}
        << "Observed box 4 must have a numeric value";
    QTest::newRow("blanks") << QStringList{"1", "2", "1"} << QStringList{"25", "   ", "25"}
                            << "Observed box 2 must have a numeric value";
    // Every box must pass the test before any is read.
    QTest::newRow("not a number before too large")
        << QStringList{"1E39", "1"} << QStringList{"5", "1.2.3"}
        << "Observed box 2 must have a numeric value";
}

void TestGeneticRatios::firstFailingBoxIsNamed() {
    QFETCH(QStringList, predicted);
    QFETCH(QStringList, observed);
    QFETCH(QString, message);
    GeneticRatios g;
    CheckCalculateRefuses(g, predicted, observed, message);
}

void TestGeneticRatios::inputsThatCannotGiveChiSquaredAreRefused_data() {
    QTest::addColumn<QStringList>("predicted");
    QTest::addColumn<QStringList>("observed");
    QTest::addColumn<QString>("message");
    QTest::newRow("predicted total 0") << QStringList{"1", "-1"} << QStringList{"5", "5"}
                                       << "The predicted ratios must not add up to 0.";
    QTest::newRow("all predicted 0") << QStringList{"0", "0", "0"} << QStringList{"5", "5", "5"}
                                     << "The predicted ratios must not add up to 0.";
    QTest::newRow("a predicted 0")
        << QStringList{"1", "0", "1"} << QStringList{"5", "5", "5"}
        << "Predicted box 2 must not be 0: its expected count would be 0.";
    QTest::newRow("all observed 0") << QStringList{"3", "1"} << QStringList{"0", "0"}
                                    << "The observed counts must not add up to 0.";
    QTest::newRow("observed total 0") << QStringList{"3", "1"} << QStringList{"5", "-5"}
                                      << "The observed counts must not add up to 0.";
    QTest::newRow("beyond the single range")
        << QStringList{"3", "1"} << QStringList{"70", "-4E38"}
        << "The number in observed box 2 is too large to be used. Try again.";
    QTest::newRow("predicted beyond the single range")
        << QStringList{"3", "1,000,000,000,000,000,000,000,000,000,000,000,000,000"}
        << QStringList{"70", "30"}
        << "The number in predicted box 2 is too large to be used. Try again.";
    QTest::newRow("predicted total too large")
        << QStringList{"3E38", "3E38"} << QStringList{"70", "30"}
        << "The predicted ratios add up to a number too large to be used.";
    QTest::newRow("observed total too large")
        << QStringList{"3", "1"} << QStringList{"3E38", "3E38"}
        << "The observed counts add up to a number too large to be used.";
    QTest::newRow("expected count too large")
        << QStringList{"3", "-2"} << QStringList{"1E38", "1E38"}
        << "The expected count of phenotype 1 is too large to be used.";
    QTest::newRow("expected count too small")
        << QStringList{"1E-30", "1E30"} << QStringList{"1E-20", "1"}
        << "The expected count of phenotype 1 is too small to be used.";
    QTest::newRow("chi-squared too large")
        << QStringList{"1", "1E30", "1"} << QStringList{"1E20", "0", "0"}
        << "Chi-squared is too large to be computed from these numbers.";
}

void TestGeneticRatios::inputsThatCannotGiveChiSquaredAreRefused() {
    QFETCH(QStringList, predicted);
    QFETCH(QStringList, observed);
    QFETCH(QString, message);
    GeneticRatios g;
    CheckCalculateRefuses(g, predicted, observed, message);
    if (QTest::currentTestFailed())
        return;

    // The user mends the inputs and goes on from the same window.
    g.calculate({"3", "1"}, {"70", "30"});
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGenRatiosResults)});
}

void TestGeneticRatios::returnKeyPressesNoButton() {
    GeneticRatios g;
    g.fill({"3", "1"}, {"70", "30"});
    QTest::keyClick(g.obsBox(2), Qt::Key_Return);
    QTest::keyClick(g.obsBox(2), Qt::Key_Escape);
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmGeneticRatios)});
    QVERIFY(!g.program.model.isCreated(WindowNames::frmGenRatiosResults));
}

void TestGeneticRatios::resultsWindowLooksAsDesignedAndExitsToMain() {
    GeneticRatios g;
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
    QVERIFY(stack.indexOf(results.sha3) < stack.indexOf(results.lblObservedNos));
    QVERIFY(stack.indexOf(results.lblChi) < stack.indexOf(results.txtChi));

    Click(results.cmdExit);
    QCOMPARE(g.program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
    QVERIFY(g.main.OptChoice[4]->isChecked());

    // Shown again, the window is recomputed from the new inputs.
    Click(g.main.cmdOK);
    g.calculate({"1", "2", "1"}, {"25", "50", "25"});
    QCOMPARE(results.txtDegFree->text(), QString("2"));
    QCOMPARE(results.txtChi->text(), QString("0"));
    QCOMPARE(results.lblObservedNos->text(), kNotSignificant);
}

void TestGeneticRatios::verdictCountsACriticalValueAsSignificant_data() {
    QTest::addColumn<int>("phenotypes");
    QTest::addColumn<float>("chi");
    QTest::addColumn<QString>("verdict");
    for (int phenotypes : {2, 3, 4}) {
        const auto df = static_cast<std::int16_t>(phenotypes - 1);
        const float crit05 = MdlStats::ChiCrit05(df);
        const float crit01 = MdlStats::ChiCrit01(df);
        const QByteArray tag = QByteArray::number(phenotypes) + " phenotypes, ";
        QTest::newRow((tag + "just below .05").constData())
            << phenotypes << std::nextafter(crit05, 0.0f) << kNotSignificant;
        QTest::newRow((tag + "at .05").constData()) << phenotypes << crit05 << kAtP05;
        QTest::newRow((tag + "just below .01").constData())
            << phenotypes << std::nextafter(crit01, 0.0f) << kAtP05;
        QTest::newRow((tag + "at .01").constData()) << phenotypes << crit01 << kAtP01;
    }
}

void TestGeneticRatios::verdictCountsACriticalValueAsSignificant() {
    QFETCH(int, phenotypes);
    QFETCH(float, chi);
    QFETCH(QString, verdict);
    // A chi-squared that lands exactly on a table value cannot be typed in, so the entry
    // window's variables are set as Calculate would leave them.
    GeneticRatios g;
    g.ratios.N = static_cast<std::int16_t>(phenotypes);
    g.ratios.Chi = chi;
    g.program.model.navigate(g.ratios, WindowNames::frmGenRatiosResults);
    QCOMPARE(g.results().txtDegFree->text(), QString::number(phenotypes - 1));
    QCOMPARE(g.results().lblObservedNos->text(), verdict);
}

QTEST_MAIN(TestGeneticRatios)
#include "tst_genetic_ratios.moc"
