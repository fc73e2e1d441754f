// The genetic-ratio test without windows: the worked examples, the verdict at the critical
// values, and the inputs that give no chi-squared.

#include "genetic_ratios/genetic_ratios_core.h"
#include "genetic_ratios/genetic_ratios_texts.h"
#include "stats/mdl_stats.h"

#include <QtTest>

#include <cmath>

using namespace GeneticRatios;

namespace {

// Each text is compared as a whole, so all three must match the wording TextsOf gives, character
// for character.
const QString kNotSignificant = "Observed numbers do not differ significantly from prediction";
const QString kAtP05 = "Observed numbers differ significantly from zero at p.05";
const QString kAtP01 = "Observed numbers differ significantly from zero at p.01";

using Floats = QList<float>;

// As many phenotypes as there are predicted terms.
RatioCounts Counts(const Floats& predicted, const Floats& observed) {
    // The length of predicted sets the phenotype count and bounds the loop, so observed needs at
    // least as many entries. Entry i of both lists goes to slot i, which keeps the box and
    // phenotype numbers in the refusal messages in step with the rows below.
    RatioCounts counts;
    counts.phenotypes = static_cast<std::int16_t>(predicted.size());
    for (qsizetype i = 0; i < predicted.size(); ++i) {
        counts.predicted[static_cast<std::size_t>(i)] = predicted[i];
        counts.observed[static_cast<std::size_t>(i)] = observed[i];
    }
    return counts;
}

} // namespace

// Qt Test runs a slot once for each row its _data partner adds; the slot without a partner runs
// once.
class TestGeneticRatiosCore : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void eachPhenotypeKeepsItsCountsForAChart();
    void verdictCountsACriticalValueAsSignificant_data();
    void verdictCountsACriticalValueAsSignificant();
    void inputsWithoutAChiSquaredAreRefused_data();
    void inputsWithoutAChiSquaredAreRefused();
};

void TestGeneticRatiosCore::workedExamples_data() {
    // Each row streams its values in the order the columns are added here, and QFETCH later finds
    // them by these names with these exact types.
    QTest::addColumn<Floats>("predicted");
    QTest::addColumn<Floats>("observed");
    QTest::addColumn<Floats>("expected");
    QTest::addColumn<double>("chi");
    QTest::addColumn<QString>("degFree");
    QTest::addColumn<QString>("chiText");
    QTest::addColumn<QString>("verdict");
    // The 556 observed are shared over 16 parts of 34.75 each: 9 parts make 312.75 and 3 make
    // 104.25. Squared difference over expected then gives 0.0162 + 0.1349 + 0.1013 + 0.2176 =
    // 0.4700.
    QTest::newRow("9:3:3:1") << Floats{9, 3, 3, 1} << Floats{315, 108, 101, 32}
                             << Floats{312.75f, 104.25f, 104.25f, 34.75f} << 0.4700 << "3"
                             << "0.47" << kNotSignificant;
    // The terms of a ratio, not counts: the same ratio in fractions predicts the same.
    QTest::newRow("9:3:3:1 as fractions")
        << Floats{0.5625f, 0.1875f, 0.1875f, 0.0625f} << Floats{315, 108, 101, 32}
        << Floats{312.75f, 104.25f, 104.25f, 34.75f} << 0.4700 << "3"
        << "0.47" << kNotSignificant;
    // Two phenotypes leave one degree of freedom, so 0.5 comes off each difference before
    // squaring: 5 - 0.5 = 4.5, squared 20.25, and 0.27 + 0.81 = 1.08.
    QTest::newRow("3:1, corrected")
        << Floats{3, 1} << Floats{70, 30} << Floats{75, 25} << 20.25 / 75 + 20.25 / 25 << "1"
        << "1.08" << kNotSignificant;
    // A single observed 0 is valid because the total is still 10. Each side adds 4.5 squared over
    // 5, or 4.05.
    QTest::newRow("1:1, a count of 0")
        << Floats{1, 1} << Floats{0, 10} << Floats{5, 5} << 8.1 << "1"
        << "8.1" << kAtP01;
    // Chi is written 0.0 because the column holds a double; a plain 0 would be an int and not fit
    // it.
    QTest::newRow("1:2:1, exact fit")
        << Floats{1, 2, 1} << Floats{25, 50, 25} << Floats{25, 50, 25} << 0.0 << "2"
        << "0" << kNotSignificant;
    // The correction is applied as it stands, so an exact fit of two still leaves 0.25 / E.
    QTest::newRow("3:1, exact fit still corrected")
        << Floats{3, 1} << Floats{75, 25} << Floats{75, 25} << 0.25 / 75 + 0.25 / 25 << "1"
        << "0.01" << kNotSignificant;
    // Counts are taken as they are while every expected count stays at least 0.
    QTest::newRow("a negative observed count")
        << Floats{1, 1} << Floats{-2, 12} << Floats{5, 5} << 16.9 << "1"
        << "16.9" << kAtP01;
    // With two degrees of freedom nothing is taken off the differences: 0.25 / 2 twice, plus 0 for
    // the exact third term, is 0.25.
    QTest::newRow("fractional counts")
        << Floats{1, 1, 2} << Floats{1.5f, 2.5f, 4} << Floats{2, 2, 4} << 0.25 << "2"
        << "0.25" << kNotSignificant;
    // 70 over four equal terms is 17.5 each. The first adds 22.5 squared / 17.5 = 28.93, the other
    // three 7.5 squared / 17.5 = 3.21 apiece.
    QTest::newRow("1:1:1:1, far off") << Floats{1, 1, 1, 1} << Floats{40, 10, 10, 10}
                                      << Floats{17.5f, 17.5f, 17.5f, 17.5f} << 38.571428 << "3"
                                      << "38.57" << kAtP01;
    // This row lands between the two critical values: 9.5 squared is 90.25, and 1.2033 + 3.61 =
    // 4.8133.
    QTest::newRow("3:1, at p.05") << Floats{3, 1} << Floats{65, 35} << Floats{75, 25}
                                  << 90.25 / 75 + 90.25 / 25 << "1"
                                  << "4.81" << kAtP05;
}

void TestGeneticRatiosCore::workedExamples() {
    QFETCH(Floats, predicted);
    QFETCH(Floats, observed);
    QFETCH(Floats, expected);
    QFETCH(double, chi);
    QFETCH(QString, degFree);
    QFETCH(QString, chiText);
    QFETCH(QString, verdict);
    const auto fit = TestFit(Counts(predicted, observed));
    // why() is read only when there is no fit, so a failure logs the refusal text. A failed check
    // also leaves the function, so fit can be dereferenced below.
    QVERIFY2(fit, fit ? "" : qPrintable(RefusalText(fit.why())));
    // Chi is a float and the rows round it to a few decimals, hence a tolerance instead of
    // equality.
    QVERIFY2(std::abs(static_cast<double>(fit->chi) - chi) < 5e-5,
             qPrintable(QString::number(static_cast<double>(fit->chi), 'g', 9)));
    QCOMPARE(fit->degFree, std::int16_t(predicted.size() - 1));
    QCOMPARE(fit->phenotypeCount, std::int16_t(predicted.size()));
    Floats expectedCounts;
    for (qsizetype i = 0; i < predicted.size(); ++i)
        expectedCounts << fit->phenotypes[static_cast<std::size_t>(i)].expected;
    QCOMPARE(expectedCounts, expected);
    // The shown texts are checked apart from the numbers: chi appears with at most two decimals
    // and no trailing zeros, as in 8.1 and 0.
    const Texts shown = TextsOf(*fit);
    QCOMPARE(shown.degFree, degFree);
    QCOMPARE(shown.chi, chiText);
    QCOMPARE(shown.verdict, verdict);
}

void TestGeneticRatiosCore::eachPhenotypeKeepsItsCountsForAChart() {
    // 1:1:2 of 16: expected 4, 4 and 8, so the first two fall below 5.
    const auto fit = TestFit(Counts({1, 1, 2}, {1, 2, 13}));
    QVERIFY(fit);
    QCOMPARE(fit->phenotypeCount, std::int16_t(3));
    const std::array<bool, 3> belowFive = {true, true, false};
    const std::array<float, 3> observed = {1, 2, 13};
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(fit->phenotypes[i].observed, observed[i]);
        QCOMPARE(fit->phenotypes[i].expectedBelowFive(), belowFive[i]);
    }
}

void TestGeneticRatiosCore::verdictCountsACriticalValueAsSignificant_data() {
    QTest::addColumn<int>("phenotypes");
    QTest::addColumn<float>("chi");
    QTest::addColumn<QString>("verdict");
    // Two to four phenotypes cover one to three degrees of freedom.
    for (int phenotypes : {2, 3, 4}) {
        const auto df = static_cast<std::int16_t>(phenotypes - 1);
        // The limits come from the program's own table, so these rows test the comparison at the
        // limit and not the table's values.
        const float crit05 = MdlStats::ChiCrit05(df);
        const float crit01 = MdlStats::ChiCrit01(df);
        const QByteArray tag = QByteArray::number(phenotypes) + " phenotypes, ";
        // nextafter toward 0 gives the largest float below the limit. Paired with the row at the
        // limit itself, it fails if the comparison is changed from "at least" to "greater than".
        QTest::newRow((tag + "just below .05").constData())
            << phenotypes << std::nextafter(crit05, 0.0f) << kNotSignificant;
        QTest::newRow((tag + "at .05").constData()) << phenotypes << crit05 << kAtP05;
        QTest::newRow((tag + "just below .01").constData())
            << phenotypes << std::nextafter(crit01, 0.0f) << kAtP05;
        QTest::newRow((tag + "at .01").constData()) << phenotypes << crit01 << kAtP01;
    }
}

void TestGeneticRatiosCore::verdictCountsACriticalValueAsSignificant() {
    QFETCH(int, phenotypes);
    QFETCH(float, chi);
    QFETCH(QString, verdict);
    // The Fit is filled by hand because counts could hardly be chosen to give a chi-squared
    // exactly on a limit.
    Fit fit;
    fit.chi = chi;
    fit.degFree = static_cast<std::int16_t>(phenotypes - 1);
    fit.verdict = VerdictOf(fit.degFree, chi);
    QCOMPARE(TextsOf(fit).verdict, verdict);
}

void TestGeneticRatiosCore::inputsWithoutAChiSquaredAreRefused_data() {
    QTest::addColumn<Floats>("predicted");
    QTest::addColumn<Floats>("observed");
    QTest::addColumn<QString>("message");
    QTest::newRow("predicted total 0")
        << Floats{1, -1} << Floats{5, 5} << "The predicted ratios must not add up to 0.";
    // The total is judged before the single boxes: three zeros give the message about the sum, not
    // the one about box 1.
    QTest::newRow("all predicted 0")
        << Floats{0, 0, 0} << Floats{5, 5, 5} << "The predicted ratios must not add up to 0.";
    // Messages number the boxes from 1, so index 1 is box 2.
    QTest::newRow("a predicted 0")
        << Floats{1, 0, 1} << Floats{5, 5, 5}
        << "Predicted box 2 must not be 0: its expected count would be 0.";
    QTest::newRow("all observed 0")
        << Floats{3, 1} << Floats{0, 0} << "The observed counts must not add up to 0.";
    // It is the sum that counts, not the single values: 5 and -5 would make every expected count
    // 0.
    QTest::newRow("observed total 0")
        << Floats{3, 1} << Floats{5, -5} << "The observed counts must not add up to 0.";
    // Each value fits a float, but their sum of 6E38 is past the float maximum of about 3.4E38.
    QTest::newRow("predicted total too large")
        << Floats{3E38f, 3E38f} << Floats{70, 30}
        << "The predicted ratios add up to a number too large to be used.";
    QTest::newRow("observed total too large")
        << Floats{3, 1} << Floats{3E38f, 3E38f}
        << "The observed counts add up to a number too large to be used.";
    // Both totals are usable here, 1 and 2E38, but the first expected count is 3 x 2E38 = 6E38.
    QTest::newRow("expected count too large")
        << Floats{3, -2} << Floats{1E38f, 1E38f}
        << "The expected count of phenotype 1 is too large to be used.";
    // The first share is about 1E-60, below the smallest float, so it would become a divisor of 0.
    QTest::newRow("expected count too small")
        << Floats{1E-30f, 1E30f} << Floats{1E-20f, 1}
        << "The expected count of phenotype 1 is too small to be used.";
    // A negative expected count would make chi-squared negative: -10 and 30 would give -25.35.
    QTest::newRow("a negative predicted ratio")
        << Floats{-1, 3} << Floats{10, 10}
        << "The expected count of phenotype 1 is below 0: no chi-squared can be calculated.";
    // The observed total is -10, so 3:1 expects -7.5 and -2.5; the first of them is the one
    // reported.
    QTest::newRow("a negative observed total")
        << Floats{3, 1} << Floats{5, -15}
        << "The expected count of phenotype 1 is below 0: no chi-squared can be calculated.";
    // Every expected count is usable, but the first is only 1E20 / 1E30 = 1E-10, and 1E20 squared
    // over that is about 1E50.
    QTest::newRow("chi-squared too large")
        << Floats{1, 1E30f, 1} << Floats{1E20f, 0, 0}
        << "Chi-squared is too large to be computed from these numbers.";
}

void TestGeneticRatiosCore::inputsWithoutAChiSquaredAreRefused() {
    QFETCH(Floats, predicted);
    QFETCH(Floats, observed);
    QFETCH(QString, message);
    const auto fit = TestFit(Counts(predicted, observed));
    QVERIFY(!fit);
    QCOMPARE(RefusalText(fit.why()), message);
}

// No application object is created, so the code under test must get by without one.
QTEST_APPLESS_MAIN(TestGeneticRatiosCore)
#include "tst_genetic_ratios_core.moc"
