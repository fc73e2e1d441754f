// The exact binomial and multinomial tests of a ratio, against R 4.2: binom.test where it
// exists, and for three and four phenotypes a brute-force sum in R over every outcome of the
// total (dmultinom's terms at or below the observed one, with R's relative tolerance 1e-7).

#include "genetic_ratios/exact_goodness_of_fit.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace GeneticRatios;
using MdlStats::PMethod;

namespace {

using Numbers = std::vector<double>;

MdlStats::ExactResult Fit(const Numbers& predicted, const Numbers& observed,
                          const GoodnessLimits& limits = {}) {
    const auto result = ExactGoodnessOfFit(predicted, observed, MdlStats::AlwaysKeepGoing, limits);
    Q_ASSERT(result.has_value());
    return *result;
}

} // namespace

Q_DECLARE_METATYPE(Numbers)
Q_DECLARE_METATYPE(MdlStats::NotApplicableReason)

class TestExactGoodnessOfFit : public QObject {
    Q_OBJECT
private slots:
    void publishedCounts_data();
    void publishedCounts();
    void countsTheTestCannotTake_data();
    void countsTheTestCannotTake();
    void monteCarloEstimateStandsBesideTheExactP();
    void stopsWhenAsked();
};

void TestExactGoodnessOfFit::publishedCounts_data() {
    QTest::addColumn<Numbers>("predicted");
    QTest::addColumn<Numbers>("observed");
    QTest::addColumn<double>("p");
    // R binom.test(70, 100, 0.75).
    QTest::newRow("3:1, 70 and 30") << Numbers{3, 1} << Numbers{70, 30} << 0.2490714567;
    // R binom.test(2, 10, 0.5).
    QTest::newRow("1:1, 2 and 8") << Numbers{1, 1} << Numbers{2, 8} << 0.109375;
    // R binom.test(0, 10, 0.5): the outcome at the edge.
    QTest::newRow("1:1, 0 and 10") << Numbers{1, 1} << Numbers{0, 10} << 0.001953125;
    // Terms as shares: the same as 3:1.
    QTest::newRow("0.75:0.25, 70 and 30") << Numbers{0.75, 0.25} << Numbers{70, 30} << 0.2490714567;
    // Mendel's dihybrid cross: R, brute force over all outcomes of 556 against 9:3:3:1.
    QTest::newRow("Mendel 315, 108, 101, 32")
        << Numbers{9, 3, 3, 1} << Numbers{315, 108, 101, 32} << 0.9382220246;
    // R, brute force as above.
    QTest::newRow("1:2:1, 20, 30, 10") << Numbers{1, 2, 1} << Numbers{20, 30, 10} << 0.2004622166;
    QTest::newRow("9:3:3:1, 5, 1, 0, 2")
        << Numbers{9, 3, 3, 1} << Numbers{5, 1, 0, 2} << 0.1076590156;
    // Exactly as predicted: every outcome is at most as probable.
    QTest::newRow("1:2:1, 25, 50, 25") << Numbers{1, 2, 1} << Numbers{25, 50, 25} << 1.0;
    QTest::newRow("no counts") << Numbers{1, 1, 2} << Numbers{0, 0, 0} << 1.0;
}

void TestExactGoodnessOfFit::publishedCounts() {
    QFETCH(Numbers, predicted);
    QFETCH(Numbers, observed);
    QFETCH(double, p);
    const MdlStats::ExactResult result = Fit(predicted, observed);
    QCOMPARE(result.method, PMethod::Exact);
    QVERIFY2(std::fabs(result.p - p) <= 1e-8 * p, qPrintable(QString::number(result.p, 'g', 12)));
}

void TestExactGoodnessOfFit::countsTheTestCannotTake_data() {
    QTest::addColumn<Numbers>("predicted");
    QTest::addColumn<Numbers>("observed");
    QTest::addColumn<MdlStats::NotApplicableReason>("reason");
    using Reason = MdlStats::NotApplicableReason;
    QTest::newRow("a term of 0") << Numbers{9, 3, 0} << Numbers{1, 2, 3} << Reason::ZeroRatioTerm;
    QTest::newRow("a negative term") << Numbers{1, -1} << Numbers{1, 2} << Reason::ZeroRatioTerm;
    QTest::newRow("a fractional count")
        << Numbers{1, 1} << Numbers{1.5, 2} << Reason::NotWholeCounts;
    QTest::newRow("a negative count")
        << Numbers{1, 1, 1} << Numbers{4, -1, 2} << Reason::NotWholeCounts;
    QTest::newRow("three, total above 1e6")
        << Numbers{1, 1, 1} << Numbers{4e5, 4e5, 4e5} << Reason::TotalTooLarge;
}

void TestExactGoodnessOfFit::countsTheTestCannotTake() {
    QFETCH(Numbers, predicted);
    QFETCH(Numbers, observed);
    QFETCH(MdlStats::NotApplicableReason, reason);
    const MdlStats::ExactResult result = Fit(predicted, observed);
    QCOMPARE(result.method, PMethod::NotApplicable);
    QCOMPARE(result.reason, reason);
}

void TestExactGoodnessOfFit::monteCarloEstimateStandsBesideTheExactP() {
    const GoodnessLimits noRoom{.exactWork = 0, .monteCarloDraws = 200000};
    const MdlStats::ExactResult result = Fit({9, 3, 3, 1}, {315, 108, 101, 32}, noRoom);
    QCOMPARE(result.method, PMethod::MonteCarlo);
    QCOMPARE(result.draws, 200000L);
    QVERIFY2(std::fabs(result.p - 0.9382220246) < 4 * result.standardError,
             qPrintable(QString::number(result.p)));
    QCOMPARE(Fit({9, 3, 3, 1}, {315, 108, 101, 32}, noRoom).p, result.p);
}

void TestExactGoodnessOfFit::stopsWhenAsked() {
    const auto stop = [](double) { return false; };
    QVERIFY(
        !ExactGoodnessOfFit(Numbers{9, 3, 3, 1}, Numbers{250, 250, 250, 250}, stop).has_value());
    QVERIFY(
        !ExactGoodnessOfFit(Numbers{9, 3, 3, 1}, Numbers{315, 108, 101, 32}, stop, {.exactWork = 0})
             .has_value());
}

QTEST_APPLESS_MAIN(TestExactGoodnessOfFit)
#include "tst_exact_goodness_of_fit.moc"
