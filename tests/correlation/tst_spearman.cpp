// Spearman's rho against R 4.2's cor.test(method = "spearman"): exact where R enumerates (up to
// 9 pairs), the t approximation where R uses it (ties, or exact = FALSE), and 10 pairs against
// a brute-force count in R over all 10! orders.

#include "correlation/spearman.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace Correlation;
using MdlStats::PMethod;

namespace {

using Values = std::vector<double>;

MdlStats::ExactResult Test(const Values& x, const Values& y) {
    const auto result = SpearmanRho(x, y, MdlStats::AlwaysKeepGoing);
    Q_ASSERT(result.has_value());
    return *result;
}

const Values kOneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

} // namespace

Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(MdlStats::PMethod)

class TestSpearman : public QObject {
    Q_OBJECT
private slots:
    void publishedPairs_data();
    void publishedPairs();
    void pairsWithoutACoefficient();
    void stopsWhenAsked();
};

void TestSpearman::publishedPairs_data() {
    QTest::addColumn<Values>("x");
    QTest::addColumn<Values>("y");
    QTest::addColumn<double>("rho");
    QTest::addColumn<double>("p");
    QTest::addColumn<PMethod>("method");
    // Hollander and Wolfe (1973), p. 187, as in R's cor.test examples.
    QTest::newRow("Hollander & Wolfe, 9 pairs")
        << Values{44.4, 45.9, 41.9, 53.3, 44.7, 44.1, 50.7, 45.2, 60.1}
        << Values{2.6, 3.1, 2.5, 5.0, 3.6, 4.0, 5.2, 2.8, 3.8} << 0.6 << 0.09679783951
        << PMethod::Exact;
    QTest::newRow("3 pairs") << Values{1, 2, 3} << Values{3, 1, 2} << -0.5 << 1.0 << PMethod::Exact;
    QTest::newRow("4 pairs in order")
        << Values{1, 2, 3, 4} << Values{1, 2, 3, 4} << 1.0 << 0.08333333333 << PMethod::Exact;
    // 10 pairs: R, the share of all 10! orders with |D - 165| >= |D observed - 165|.
    QTest::newRow("10 pairs") << kOneToTen << Values{3, 1, 4, 2, 6, 5, 9, 10, 8, 7} << 0.8181818182
                              << 0.005818452381 << PMethod::Exact;
    // A tie: R warns that it cannot compute an exact p and uses t with 8 degrees of freedom.
    QTest::newRow("10 pairs, a tie") << kOneToTen << Values{3, 1, 4, 2, 6, 5, 9, 10, 8, 8}
                                     << 0.8267515394 << 0.003179714086 << PMethod::TApproximation;
    // 11 pairs: R cor.test(..., exact = FALSE).
    QTest::newRow("11 pairs") << Values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                              << Values{2, 1, 4, 3, 6, 5, 8, 7, 11, 9, 10} << 0.9363636364
                              << 2.208207645e-05 << PMethod::TApproximation;
}

void TestSpearman::publishedPairs() {
    QFETCH(Values, x);
    QFETCH(Values, y);
    QFETCH(double, rho);
    QFETCH(double, p);
    QFETCH(PMethod, method);
    const MdlStats::ExactResult result = Test(x, y);
    QCOMPARE(result.method, method);
    QVERIFY(std::fabs(result.statistic.value_or(-2) - rho) < 1e-9);
    QVERIFY2(std::fabs(result.p - p) <= 1e-8 * p, qPrintable(QString::number(result.p, 'g', 12)));
}

void TestSpearman::pairsWithoutACoefficient() {
    QCOMPARE(Test({1, 2}, {2, 1}).reason, MdlStats::NotApplicableReason::TooFewValues);
    QCOMPARE(Test({1, 2, 3}, {5, 5, 5}).reason, MdlStats::NotApplicableReason::NoSpread);
    // Every pair in order with a tie: t is unbounded, p 0, never NaN.
    const MdlStats::ExactResult line =
        Test({1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    QCOMPARE(line.method, PMethod::TApproximation);
    QCOMPARE(line.statistic.value_or(0), 1.0);
    QCOMPARE(line.p, 0.0);
}

void TestSpearman::stopsWhenAsked() {
    QVERIFY(!SpearmanRho(kOneToTen, kOneToTen, [](double) { return false; }).has_value());
}

QTEST_APPLESS_MAIN(TestSpearman)
#include "tst_spearman.moc"
