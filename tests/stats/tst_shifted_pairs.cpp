#include "stats/mdl_stats.h"
#include "stats/shifted_pairs.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

using namespace MdlStats;

using Pairs = std::vector<std::pair<float, float>>;
Q_DECLARE_METATYPE(Pairs)

namespace {

// The float running sums of the paired entry window, with the shifted pairs alongside.
struct PairSums {
    float sumX = 0, sumX2 = 0, sumY = 0, sumY2 = 0, sumXY = 0;
    std::int16_t n = 0;
    ShiftedPairs shifted;

    explicit PairSums(const Pairs& pairs) {
        for (const auto& [x, y] : pairs) {
            const double xd = x, yd = y;
            sumX = static_cast<float>(static_cast<double>(sumX) + xd);
            sumX2 = static_cast<float>(static_cast<double>(sumX2) + xd * xd);
            sumY = static_cast<float>(static_cast<double>(sumY) + yd);
            sumY2 = static_cast<float>(static_cast<double>(sumY2) + yd * yd);
            sumXY = static_cast<float>(static_cast<double>(sumXY) + xd * yd);
            n = static_cast<std::int16_t>(n + 1);
            shifted.add(x, y);
        }
    }
    float specifiedCoProduct() const {
        return static_cast<float>(static_cast<double>(sumXY) -
                                  static_cast<double>(sumX) * static_cast<double>(sumY) / n);
    }
    float resolvedCoProduct() const {
        return ResolvedCorrectedCoProduct(specifiedCoProduct(), sumX2, sumY2, n,
                                          shifted.coProductAboutMeans());
    }
};

// Lengths close to 10000002 with deviations -1, 1, 0, -1, 1.
const std::vector<float> kCloseLarge = {10000001, 10000003, 10000002, 10000001, 10000003};

Pairs WithY(const std::vector<float>& xs, const std::vector<float>& ys) {
    Pairs pairs;
    for (std::size_t i = 0; i < xs.size(); ++i)
        pairs.emplace_back(xs[i], ys[i]);
    return pairs;
}

} // namespace

class TestShiftedPairs : public QObject {
    Q_OBJECT

private slots:
    void coProductAboutMeans_data();
    void coProductAboutMeans();
    void keepsEachSeriesAsShiftedSums();
    void resetStartsAfresh();
    void noiseBoundAndItsEdge();
    void floatSumsOfClosePairsAreMended_data();
    void floatSumsOfClosePairsAreMended();
    void resolvedStdDevMendsOnlyNoise();
};

void TestShiftedPairs::coProductAboutMeans_data() {
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<double>("coProduct");
    QTest::newRow("worked pairs") << Pairs{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}} << 8.0;
    QTest::newRow("falling line") << Pairs{{1, 8}, {2, 6}, {3, 4}, {4, 2}} << -10.0;
    QTest::newRow("uncorrelated") << Pairs{{1, 1}, {2, -1}, {3, -1}, {4, 1}} << 0.0;
    QTest::newRow("close large x") << WithY(kCloseLarge, {1, 2, 5, 3, 4}) << 2.0;
    QTest::newRow("close large x and y")
        << WithY(kCloseLarge, {20000002, 20000006, 20000004, 20000002, 20000006}) << 8.0;
}

void TestShiftedPairs::coProductAboutMeans() {
    QFETCH(Pairs, pairs);
    QFETCH(double, coProduct);
    const PairSums sums(pairs);
    QCOMPARE_EQ(sums.shifted.coProductAboutMeans(), coProduct);
    // The co-product does not depend on which series is called X.
    Pairs swapped;
    for (const auto& [x, y] : pairs)
        swapped.emplace_back(y, x);
    QCOMPARE_EQ(PairSums(swapped).shifted.coProductAboutMeans(), coProduct);
}

void TestShiftedPairs::keepsEachSeriesAsShiftedSums() {
    const PairSums sums(WithY(kCloseLarge, {3, 3, 3, 3, 3}));
    QCOMPARE(sums.shifted.count(), std::int16_t{5});
    QCOMPARE_EQ(sums.shifted.x().sumOfSquaresAboutMean(), 4.0);
    QVERIFY(sums.shifted.x().hasSpread());
    QVERIFY(!sums.shifted.y().hasSpread());
    QCOMPARE_EQ(sums.shifted.y().sumOfSquaresAboutMean(), 0.0);
    QCOMPARE_EQ(sums.shifted.coProductAboutMeans(), 0.0);
}

void TestShiftedPairs::resetStartsAfresh() {
    ShiftedPairs pairs;
    pairs.add(100, 7);
    pairs.add(200, 9);
    pairs.reset();
    QCOMPARE(pairs.count(), std::int16_t{0});
    QVERIFY(!pairs.x().hasSpread());
    pairs.add(1, 2);
    pairs.add(3, 8);
    QCOMPARE_EQ(pairs.x().origin(), 1.0f);
    QCOMPARE_EQ(pairs.coProductAboutMeans(), 6.0);
}

void TestShiftedPairs::noiseBoundAndItsEdge() {
    // sqrt(16 * 25) = 20.
    const float bound = NoiseBoundOfCorrectedCoProduct(16, 25, 4);
    QCOMPARE_EQ(bound, static_cast<float>(4.0 * FLT_EPSILON * 20.0));
    const float above = std::nextafter(bound, 1.0f);
    QCOMPARE_EQ(ResolvedCorrectedCoProduct(above, 16, 25, 4, 7.0), above);
    QCOMPARE_EQ(ResolvedCorrectedCoProduct(-above, 16, 25, 4, 7.0), -above);
    QCOMPARE_EQ(ResolvedCorrectedCoProduct(bound, 16, 25, 4, 7.0), 7.0f);
    QCOMPARE_EQ(ResolvedCorrectedCoProduct(-bound, 16, 25, 4, -7.0), -7.0f);
    QCOMPARE_EQ(ResolvedCorrectedCoProduct(0, 16, 25, 4, 0.25), 0.25f);
}

void TestShiftedPairs::floatSumsOfClosePairsAreMended_data() {
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<float>("coProduct");
    // The float co-product of these comes out as noise of the wrong size, even the wrong sign.
    QTest::newRow("close large x") << WithY(kCloseLarge, {1, 2, 5, 3, 4}) << 2.0f;
    QTest::newRow("close large x, falling y") << WithY(kCloseLarge, {5, 1, 3, 5, 1}) << -8.0f;
    QTest::newRow("close large x and y")
        << WithY(kCloseLarge, {20000002, 20000006, 20000004, 20000002, 20000006}) << 8.0f;
    // Ordinary pairs keep the float value.
    QTest::newRow("worked pairs") << Pairs{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}} << 8.0f;
}

void TestShiftedPairs::floatSumsOfClosePairsAreMended() {
    QFETCH(Pairs, pairs);
    QFETCH(float, coProduct);
    const PairSums sums(pairs);
    QCOMPARE_EQ(sums.resolvedCoProduct(), coProduct);
}

void TestShiftedPairs::resolvedStdDevMendsOnlyNoise() {
    // Values 1 to 4: the float steps stand.
    const PairSums plain(Pairs{{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    QCOMPARE_EQ(
        ResolvedStdDev(plain.sumX, plain.sumX2, plain.n, plain.shifted.x().sumOfSquaresAboutMean()),
        StdDev(10, 30, 4));
    // Close large values: the float corrected sum of squares is noise; the shifted one is 4.
    const PairSums close(WithY(kCloseLarge, {0, 0, 0, 0, 0}));
    QCOMPARE_EQ(
        ResolvedStdDev(close.sumX, close.sumX2, close.n, close.shifted.x().sumOfSquaresAboutMean()),
        1.0f);
}

QTEST_APPLESS_MAIN(TestShiftedPairs)
#include "tst_shifted_pairs.moc"
