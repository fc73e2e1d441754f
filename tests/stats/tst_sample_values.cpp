#include "stats/sample_values.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

using MdlStats::SampleValues;

namespace {

// Every running sum, bit for bit, with the count and the shifted sums.
std::vector<std::uint32_t> Snapshot(const SampleValues& sample) {
    std::vector<std::uint32_t> bits{static_cast<std::uint32_t>(sample.count())};
    for (int power = 1; power <= sample.powers(); ++power)
        bits.push_back(std::bit_cast<std::uint32_t>(sample.sum(power)));
    bits.push_back(
        std::bit_cast<std::uint32_t>(static_cast<float>(sample.shifted().sumOfDeviations())));
    return bits;
}

} // namespace

class TestSampleValues : public QObject {
    Q_OBJECT
private slots:
    // Values whose float sums round at almost every step, so any other order or any
    // subtraction of the last value would leave different bits.
    void takingBackRestoresEverySumBitForBit() {
        SampleValues sample(4);
        std::vector<std::vector<std::uint32_t>> before;
        const std::vector<float> values = {1e7f, 0.1f, 333.3f, -2.5e-3f, 1e7f + 1, 7.77f, 12345.6f};
        for (const float x : values) {
            before.push_back(Snapshot(sample));
            QCOMPARE(sample.add(x), SampleValues::Added::Yes);
        }
        for (auto x = values.rbegin(); x != values.rend(); ++x) {
            QCOMPARE(sample.takeBackLast(), std::optional<float>(*x));
            QCOMPARE(Snapshot(sample), before.back());
            before.pop_back();
        }
        QCOMPARE(sample.takeBackLast(), std::nullopt);
        QCOMPARE(sample.count(), std::int16_t{0});
    }

    void onlyAFullSampleRefusesAValue() {
        // The fourth power of 1e10 passes the single range: the value is taken all the same,
        // its running sum of fourth powers infinite, as single-precision addition leaves it.
        SampleValues fourth(4);
        QCOMPARE(fourth.add(1e10f), SampleValues::Added::Yes);
        QCOMPARE(fourth.count(), std::int16_t{1});
        QCOMPARE(fourth.sum(1), 1e10f);
        QVERIFY(std::isinf(fourth.sum(4)));

        SampleValues full(2);
        for (int i = 0; i < std::numeric_limits<std::int16_t>::max(); ++i)
            full.add(1.0f);
        QCOMPARE(full.add(1.0f), SampleValues::Added::SampleFull);
        QCOMPARE(full.count(), std::numeric_limits<std::int16_t>::max());
        QCOMPARE(full.sum(1), 32767.0f);
    }
};

QTEST_APPLESS_MAIN(TestSampleValues)
#include "tst_sample_values.moc"
