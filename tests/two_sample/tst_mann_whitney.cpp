// The Mann-Whitney U test against R 4.2's wilcox.test where R computes exactly (no ties), and
// against an independent count of the exact conditional distribution where there are ties (R
// falls back to the Normal approximation there; its figure stands beside ours in a comment).

#include "two_sample/mann_whitney.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace TwoSample;
using MdlStats::PMethod;

namespace {

using Values = std::vector<double>;

const Values kSleep1{0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0.0, 2.0};
const Values kSleep2{1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4};

// n values: (i * step mod modulus) / divisor + offset for i = 1..n, the divisions whole when
// `whole` (giving ties), as the R checks below build them.
Values Spread(int n, int step, int modulus, double divisor, double offset, bool whole) {
    Values values;
    for (int i = 1; i <= n; ++i) {
        const double x = (i * step) % modulus / divisor;
        values.push_back((whole ? std::floor(x) : x) + offset);
    }
    return values;
}

MdlStats::ExactResult Test(const Values& a, const Values& b) {
    const auto result = MannWhitney(a, b, MdlStats::AlwaysKeepGoing);
    Q_ASSERT(result.has_value());
    return *result;
}

} // namespace

Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(MdlStats::PMethod)

class TestMannWhitney : public QObject {
    Q_OBJECT
private slots:
    void publishedSamples_data();
    void publishedSamples();
    void samplesWithoutARank();
    void stopsWhenAsked();
};

void TestMannWhitney::publishedSamples_data() {
    QTest::addColumn<Values>("sample1");
    QTest::addColumn<Values>("sample2");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("p");
    QTest::addColumn<PMethod>("method");
    // R wilcox.test(c(1.1, 2.2, 3.3, 4.4), c(0.5, 5.5, 6.6, 7.7, 8.8)): W = 4, exact.
    QTest::newRow("4 + 5") << Values{1.1, 2.2, 3.3, 4.4} << Values{0.5, 5.5, 6.6, 7.7, 8.8} << 4.0
                           << 0.1904761905 << PMethod::Exact;
    QTest::newRow("5 + 4, U of sample 1")
        << Values{0.5, 5.5, 6.6, 7.7, 8.8} << Values{1.1, 2.2, 3.3, 4.4} << 16.0 << 0.1904761905
        << PMethod::Exact;
    // R's sleep data, groups 1 and 2, with ties: W = 25.5. The exact conditional p is R's
    // combn(20, 10) over the midranks, twice the smaller tail; R's wilcox.test gives
    // 0.06932757543 by the Normal approximation.
    QTest::newRow("sleep") << kSleep1 << kSleep2 << 25.5 << 0.0658165364 << PMethod::Exact;
    // 100 + 100 distinct values: R wilcox.test(x, y, exact = TRUE) with
    // x = ((1:100 * 37) %% 101) / 10, y = ((1:100 * 53) %% 103) / 10 + 0.05: W = 4900.
    QTest::newRow("100 + 100") << Spread(100, 37, 101, 10, 0, false)
                               << Spread(100, 53, 103, 10, 0.05, false) << 4900.0 << 0.8083312264
                               << PMethod::Exact;
    // 100 + 100 with many ties: x = ((1:100 * 37) %% 101) %/% 7, y = ((1:100 * 53) %% 103) %/% 7
    // + 1; W = 4292. Exact conditional p from R, counting the subsets value by value (not by
    // tie group); R's wilcox.test gives 0.08317332052 by the Normal approximation.
    QTest::newRow("100 + 100, ties")
        << Spread(100, 37, 101, 7, 0, true) << Spread(100, 53, 103, 7, 1, true) << 4292.0
        << 0.08306409684 << PMethod::Exact;
    // Beyond the exact count: R wilcox.test(x, y) with x = ((1:150 * 37) %% 151) %/% 7,
    // y = ((1:150 * 53) %% 157) %/% 7 + 1, continuity and tie corrections: W = 9965.5.
    QTest::newRow("150 + 150, Normal")
        << Spread(150, 37, 151, 7, 0, true) << Spread(150, 53, 157, 7, 1, true) << 9965.5
        << 0.08710727729 << PMethod::NormalApproximation;
}

void TestMannWhitney::publishedSamples() {
    QFETCH(Values, sample1);
    QFETCH(Values, sample2);
    QFETCH(double, u);
    QFETCH(double, p);
    QFETCH(PMethod, method);
    const MdlStats::ExactResult result = Test(sample1, sample2);
    QCOMPARE(result.method, method);
    QCOMPARE(result.statistic.value_or(-1), u);
    QVERIFY2(std::fabs(result.p - p) <= 1e-8 * p, qPrintable(QString::number(result.p, 'g', 12)));
}

void TestMannWhitney::samplesWithoutARank() {
    QCOMPARE(Test({}, {1, 2}).reason, MdlStats::NotApplicableReason::TooFewValues);
    QCOMPARE(Test({3, 3}, {3, 3, 3}).reason, MdlStats::NotApplicableReason::NoSpread);
    // One value against one: U = 1 of the 2 orders, p = 1.
    const MdlStats::ExactResult one = Test({2}, {1});
    QCOMPARE(one.statistic.value_or(-1), 1.0);
    QCOMPARE(one.p, 1.0);
}

void TestMannWhitney::stopsWhenAsked() {
    QVERIFY(!MannWhitney(kSleep1, kSleep2, [](double) { return false; }).has_value());
}

QTEST_APPLESS_MAIN(TestMannWhitney)
#include "tst_mann_whitney.moc"
