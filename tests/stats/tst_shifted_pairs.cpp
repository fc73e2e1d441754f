/*
 * Checks that a running accumulator of x and y pairs gives the exact co-product about the means,
 * keeps each series' own spread, and starts clean after a reset. The data rows are added pair by
 * pair to a fresh accumulator, then once more with x and y swapped. Results in double are compared
 * with QCOMPARE_EQ, which uses ==, where plain QCOMPARE would let a small relative difference
 * pass.
 */
#include "stats/shifted_pairs.h"

#include <QtTest>

#include <utility>
#include <vector>

using namespace MdlStats;

using Pairs = std::vector<std::pair<float, float>>;
// The alias keeps the comma of the pair type out of this macro, which takes a single argument.
Q_DECLARE_METATYPE(Pairs)

namespace {

ShiftedPairs Shifted(const Pairs& pairs) {
    ShiftedPairs shifted;
    for (const auto& [x, y] : pairs)
        shifted.add(x, y);
    return shifted;
}

// Lengths close to 10000002 with deviations -1, 1, 0, -1, 1.
const std::vector<float> kCloseLarge = {10000001, 10000003, 10000002, 10000001, 10000003};

// ys needs at least as many values as xs, since its index is not checked.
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
};

void TestShiftedPairs::coProductAboutMeans_data() {
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<double>("coProduct");
    QTest::newRow("worked pairs") << Pairs{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}} << 8.0;
    QTest::newRow("falling line") << Pairs{{1, 8}, {2, 6}, {3, 4}, {4, 2}} << -10.0;
    QTest::newRow("uncorrelated") << Pairs{{1, 1}, {2, -1}, {3, -1}, {4, 1}} << 0.0;
    // The y mean is 3, so the products of deviations are (-1)(-2) + (1)(-1) + (0)(2) + (-1)(0) +
    // (1)(1) = 2.
    QTest::newRow("close large x") << WithY(kCloseLarge, {1, 2, 5, 3, 4}) << 2.0;
    QTest::newRow("close large x and y")
        << WithY(kCloseLarge, {20000002, 20000006, 20000004, 20000002, 20000006}) << 8.0;
}

void TestShiftedPairs::coProductAboutMeans() {
    QFETCH(Pairs, pairs);
    QFETCH(double, coProduct);
    QCOMPARE_EQ(Shifted(pairs).coProductAboutMeans(), coProduct);
    // The co-product does not depend on which series is called X.
    Pairs swapped;
    for (const auto& [x, y] : pairs)
        swapped.emplace_back(y, x);
    QCOMPARE_EQ(Shifted(swapped).coProductAboutMeans(), coProduct);
}

void TestShiftedPairs::keepsEachSeriesAsShiftedSums() {
    const ShiftedPairs shifted = Shifted(WithY(kCloseLarge, {3, 3, 3, 3, 3}));
    QCOMPARE(shifted.count(), std::int16_t{5});
    QCOMPARE_EQ(shifted.x().sumOfSquaresAboutMean(), 4.0);
    QVERIFY(shifted.x().hasSpread());
    QVERIFY(!shifted.y().hasSpread());
    QCOMPARE_EQ(shifted.y().sumOfSquaresAboutMean(), 0.0);
    QCOMPARE_EQ(shifted.coProductAboutMeans(), 0.0);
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
    // The origin is the first x added after the reset, 1 and not 100; the means are then 2 and 5,
    // giving (-1)(-3) + (1)(3) = 6.
    QCOMPARE_EQ(pairs.x().origin(), 1.0f);
    QCOMPARE_EQ(pairs.coProductAboutMeans(), 6.0);
}

QTEST_APPLESS_MAIN(TestShiftedPairs)
#include "tst_shifted_pairs.moc"
