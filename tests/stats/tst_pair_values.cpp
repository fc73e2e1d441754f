/*
 * Checks a sample of X and Y pairs that keeps float running sums along with sums shifted for
 * accuracy. Pairs go in through add, come back out in reverse through takeBackLast, and reset
 * empties the sample. The tests look at the sums after entry, at their exact bits after each pair
 * is taken back, at values whose squares exceed the float range, and at a full sample.
 */
#include "stats/pair_values.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

using MdlStats::Pair;
using MdlStats::PairValues;

Q_DECLARE_METATYPE(PairValues::Added)

namespace {

// Every running sum, bit for bit, with the count and the shifted sums.
std::vector<std::uint64_t> Snapshot(const PairValues& pairs) {
    // Bit patterns tell apart what == treats as equal, such as 0 and -0. The 32-bit patterns are
    // widened so that all fit one vector.
    std::vector<std::uint64_t> bits{static_cast<std::uint64_t>(pairs.count())};
    for (const float sum :
         {pairs.sumX1(), pairs.sumX2(), pairs.sumY1(), pairs.sumY2(), pairs.sumXY()})
        bits.push_back(std::bit_cast<std::uint32_t>(sum));
    const MdlStats::ShiftedPairs& shifted = pairs.shifted();
    for (const double sum : {shifted.x().sumOfDeviations(), shifted.y().sumOfDeviations(),
                             shifted.coProductAboutMeans()})
        bits.push_back(std::bit_cast<std::uint64_t>(sum));
    return bits;
}

} // namespace

class TestPairValues : public QObject {
    Q_OBJECT
private slots:
    void keepsThePairsAndTheirSums() {
        PairValues pairs;
        for (const Pair pair : {Pair{1, 2}, Pair{2, 1}, Pair{3, 4}, Pair{4, 3}, Pair{5, 5}})
            QCOMPARE(pairs.add(pair.x, pair.y), PairValues::Added::Yes);
        QCOMPARE(pairs.pairs(), (std::vector<Pair>{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}}));
        QCOMPARE(pairs.count(), std::int16_t{5});
        QCOMPARE_EQ(pairs.sumX1(), 15.0f);
        QCOMPARE_EQ(pairs.sumX2(), 55.0f);
        QCOMPARE_EQ(pairs.sumY1(), 15.0f);
        QCOMPARE_EQ(pairs.sumY2(), 55.0f);
        // The products are 2, 2, 12, 12 and 25, which make 53. About the means this leaves 53 - 15
        // * 15 / 5 = 8, the value expected of the shifted sums.
        QCOMPARE_EQ(pairs.sumXY(), 53.0f);
        QCOMPARE_EQ(pairs.shifted().coProductAboutMeans(), 8.0);
    }

    // Pairs whose float sums round at almost every step, so any other order or any subtraction
    // of the last pair would leave different bits.
    void takingBackRestoresEverySumBitForBit() {
        PairValues pairs;
        std::vector<std::vector<std::uint64_t>> before;
        const std::vector<Pair> entered = {{1e7f, 0.1f},       {0.1f, 333.3f},
                                           {333.3f, -2.5e-3f}, {-2.5e-3f, 1e7f + 1},
                                           {1e7f + 1, 7.77f},  {7.77f, 12345.6f}};
        for (const Pair pair : entered) {
            // Taken before the pair goes in, so the last snapshot is always the state that taking
            // back the latest pair must restore.
            before.push_back(Snapshot(pairs));
            QCOMPARE(pairs.add(pair.x, pair.y), PairValues::Added::Yes);
        }
        for (auto pair = entered.rbegin(); pair != entered.rend(); ++pair) {
            QCOMPARE(pairs.takeBackLast(), std::optional<Pair>(*pair));
            QCOMPARE(Snapshot(pairs), before.back());
            before.pop_back();
        }
        // An empty sample has nothing to give back and answers with an empty optional.
        QCOMPARE(pairs.takeBackLast(), std::nullopt);
        QVERIFY(pairs.pairs().empty());
    }

    void pairsBeyondTheRangeOfTheSumsAreTaken_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        // After (1.5E19, 3), a single-precision sum of squares has no room for these.
        QTest::newRow("square of X") << 2e19f << 2.0f;
        // Each square, 2.25e38, fits a float, but their sum of 4.5e38 exceeds the largest, about
        // 3.4e38. In the row above the square alone, 4e38, is already too large.
        QTest::newRow("sum of squares of X") << 1.5e19f << 2.0f;
        QTest::newRow("square of Y") << 2.0f << -2e19f;
        QTest::newRow("both") << 2e19f << 2e19f;
    }

    void pairsBeyondTheRangeOfTheSumsAreTaken() {
        QFETCH(float, x);
        QFETCH(float, y);
        PairValues pairs;
        QCOMPARE(pairs.add(1.5e19f, 3), PairValues::Added::Yes);
        QCOMPARE(pairs.add(x, y), PairValues::Added::Yes);
        QCOMPARE(pairs.pairs(), (std::vector<Pair>{Pair{1.5e19f, 3}, Pair{x, y}}));
    }

    void aFullSampleTakesNoMorePairs() {
        PairValues full;
        for (int i = 0; i < std::numeric_limits<std::int16_t>::max(); ++i)
            full.add(1.0f, 2.0f);
        // The count is a std::int16_t and stands at its maximum of 32767, so the next pair is
        // refused and the sums stay as they are: 2 * 32767 = 65534.
        QCOMPARE(full.add(1.0f, 2.0f), PairValues::Added::SampleFull);
        QCOMPARE(full.count(), std::numeric_limits<std::int16_t>::max());
        QCOMPARE_EQ(full.sumXY(), 65534.0f);
        full.reset();
        QCOMPARE(full.count(), std::int16_t{0});
        QCOMPARE_EQ(full.sumX1(), 0.0f);
    }
};

QTEST_APPLESS_MAIN(TestPairValues)
#include "tst_pair_values.moc"
