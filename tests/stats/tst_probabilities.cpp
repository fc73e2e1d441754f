#include "stats/probabilities.h"

#include <QtTest>

#include <boost/math/distributions/non_central_t.hpp>

#include <cmath>

// The bounds of the noncentrality of t far out, where the distribution is summed another way:
// they must be the roots that Boost's own series gives, found here by plain bisection.
class TestProbabilities : public QObject {
    Q_OBJECT

private slots:
    void noncentralityFarOut_data();
    void noncentralityFarOut();
};

namespace {

double SeriesRoot(double t, double df, double probability) {
    const double spread = std::sqrt(1.0 + t * t / (2.0 * df));
    double low = t - 10.0 * spread;
    double high = t + 10.0 * spread;
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2.0;
        if (boost::math::cdf(boost::math::non_central_t(df, middle), t) > probability)
            low = middle;
        else
            high = middle;
    }
    return (low + high) / 2.0;
}

} // namespace

void TestProbabilities::noncentralityFarOut_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("df");
    // Roots on both sides of the hand-over at a noncentrality of 500, and negative t.
    QTest::newRow("t 480, df 4") << 480.0 << 4.0;
    QTest::newRow("t 700, df 4") << 700.0 << 4.0;
    QTest::newRow("t 900, df 38") << 900.0 << 38.0;
    QTest::newRow("t 1500, df 2") << 1500.0 << 2.0;
    QTest::newRow("t 600, df 5000") << 600.0 << 5000.0;
    QTest::newRow("t -1200, df 10") << -1200.0 << 10.0;
}

void TestProbabilities::noncentralityFarOut() {
    QFETCH(double, t);
    QFETCH(double, df);
    for (const double probability : {0.975, 0.025}) {
        const auto root = Probabilities::NoncentralityFor(t, df, probability);
        QVERIFY(root.has_value());
        const double expected = SeriesRoot(t, df, probability);
        QVERIFY2(
            std::fabs(*root - expected) <= 1e-10 * std::fabs(expected),
            qPrintable(
                QStringLiteral("%1 against %2").arg(*root, 0, 'g', 15).arg(expected, 0, 'g', 15)));
    }
}

QTEST_MAIN(TestProbabilities)
#include "tst_probabilities.moc"
