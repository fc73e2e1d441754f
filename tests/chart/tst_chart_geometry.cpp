/*
 * Checks the arithmetic behind the charts against figures worked out by hand, with no window or
 * application object involved. HistogramBins sorts values into bins, and DotStacks turns the same
 * values and bins into dots. The other slots cover outlines, curves, lines, summaries, titles and
 * axes, feeding in plain numbers or chart data and comparing the points or texts that come back.
 * Figures that rounding can disturb are mostly compared within a small tolerance, counts exactly.
 */
#include "chart/chart_data.h"
#include "chart/chart_geometry.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Chart;

// Test columns hold their values in a QVariant, so types that Qt does not know must be declared
// before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<Chart::Bin>)
Q_DECLARE_METATYPE(Chart::Range)

namespace {

// Qt Test cannot print a Bin by itself, so a failing check shows the bins in this form: [2, 4) 1
// [4, 6) 5.
QByteArray Describe(const std::vector<Bin>& bins) {
    QByteArray text;
    for (const Bin& bin : bins)
        text += "[" + QByteArray::number(bin.low) + ", " + QByteArray::number(bin.high) + ") " +
                QByteArray::number(bin.count) + "  ";
    return text;
}

} // namespace

class TestChartGeometry : public QObject {
    Q_OBJECT
private slots:
    void histogramBins_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<std::vector<Bin>>("bins");
        // Eight values: four bins by Sturges, a range of 7 rounds to a width of 2.
        QTest::newRow("worked example")
            << std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}
            << std::vector<Bin>{{2, 4, 1}, {4, 6, 5}, {6, 8, 1}, {8, 10, 1}};
        // A value on an edge belongs to the bin above it; the highest value gets a bin of its own.
        QTest::newRow("edges are half-open")
            << std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8}
            << std::vector<Bin>{{0, 2, 2}, {2, 4, 2}, {4, 6, 2}, {6, 8, 2}, {8, 10, 1}};
        // A range of 9 in four bins rounds to a width of 2.5, the edges to its multiples.
        QTest::newRow("round edges") << std::vector<double>{251, 253.4, 254.9, 256.3, 258.8, 260}
                                     << std::vector<Bin>{{250, 252.5, 1},
                                                         {252.5, 255, 2},
                                                         {255, 257.5, 1},
                                                         {257.5, 260, 1},
                                                         {260, 262.5, 1}};
        // Four values give three bins, and the range of 2.5 rounds to a width of 1. The value -1
        // lies on an edge and goes to the bin above, which leaves the middle bin empty but still
        // listed.
        QTest::newRow("negative values") << std::vector<double>{-3, -1, -2.5, -0.5}
                                         << std::vector<Bin>{{-3, -2, 2}, {-2, -1, 0}, {-1, 0, 2}};
        // A range of zero gives no width to round, so one bin of width 1 is centred on the value:
        // 7 - 0.5 to 7 + 0.5.
        QTest::newRow("all alike")
            << std::vector<double>{7, 7, 7} << std::vector<Bin>{{6.5, 7.5, 3}};
        QTest::newRow("no values") << std::vector<double>{} << std::vector<Bin>{};
    }
    void histogramBins() {
        QFETCH(std::vector<double>, values);
        QFETCH(std::vector<Bin>, bins);
        const std::vector<Bin> made = HistogramBins(values);
        // A failed check returns from the slot, so the loop below cannot index past the end of
        // made.
        QVERIFY2(made.size() == bins.size(), Describe(made).constData());
        for (std::size_t i = 0; i < bins.size(); ++i) {
            // Edges are floating-point results and can be off in the last digits; counts are whole
            // and must match exactly.
            QVERIFY2(std::abs(made[i].low - bins[i].low) < 1e-9, Describe(made).constData());
            QVERIFY2(std::abs(made[i].high - bins[i].high) < 1e-9, Describe(made).constData());
            QCOMPARE(made[i].count, bins[i].count);
        }
    }

    // The most values a sample holds: every one counted once, Sturges' 16 bins.
    void everyValueOfAFullSampleIsCounted() {
        std::vector<double> values;
        values.reserve(32767);
        // Sines of whole numbers spread the values, unsorted, between 60 and 140.
        for (int i = 0; i < 32767; ++i)
            values.push_back(100 + std::sin(i) * 40);
        const std::vector<Bin> bins = HistogramBins(values);
        int total = 0;
        for (const Bin& bin : bins)
            total += bin.count;
        QCOMPARE(total, 32767);
        // 1 + log2(32767) is just under 16 and rounds up to it. Rounding the width and moving the
        // edges to its multiples can shift the number, hence the room for two more.
        QVERIFY2(bins.size() >= 16 && bins.size() <= 18, Describe(bins).constData());
    }

    void fewValuesAreDrawnAsDots() {
        // The change comes at 20 values: 19 still give dots, 20 do not.
        QVERIFY(DrawsDots(4));
        QVERIFY(DrawsDots(19));
        QVERIFY(!DrawsDots(20));
    }

    void dotsStackWithinTheirBins() {
        const std::vector<double> values{2, 4, 4, 4, 5, 5, 7, 9};
        // The bins must be made from the same values. In a dot, x is the middle of the bin and y
        // the height in the stack, counted from 1, so the bin from 4 to 6 gives five dots at x =
        // 5.
        const std::vector<Point> dots = DotStacks(values, HistogramBins(values));
        // Bins of width 2 from 2: the 4s and the 5s share the stack over 5.
        const std::vector<Point> expected{{3, 1}, {5, 1}, {5, 2}, {5, 3},
                                          {5, 4}, {5, 5}, {7, 1}, {9, 1}};
        QVERIFY(dots == expected);
    }

    void barOutlineRunsRoundEachBar() {
        const std::vector<Point> outline = BarOutline({{0, 1, 3}, {1, 2, 5}});
        // Four corners a bar: from the base up, across and down again. The point (1, 0) appears
        // twice because one bar ends where the next begins, and the line returns to the base
        // between them.
        const std::vector<Point> expected{{0, 0}, {0, 3}, {1, 3}, {1, 0},
                                          {1, 0}, {1, 5}, {2, 5}, {2, 0}};
        QVERIFY(outline == expected);
    }

    // Scaled to counts: its area is the number of values, its peak n * w / (sd * sqrt(2 pi)).
    void normalCurveMatchesTheHistogramsScale() {
        const double mean = 5;
        const double sd = 2.138;
        // After sd come the number of values 8, the bin width 2, the two ends and the number of
        // steps. 400 steps make 401 points, so index 200 is the middle and lies at the mean, where
        // the height is 16 / (2.138 * 2.5066), about 2.99.
        const std::vector<Point> curve =
            NormalCurve(mean, sd, 8, 2, mean - 8 * sd, mean + 8 * sd, 400);
        QCOMPARE(curve.size(), std::size_t{401});
        QCOMPARE(curve.front().x, mean - 8 * sd);
        QCOMPARE(curve.back().x, mean + 8 * sd);
        QVERIFY(std::abs(curve[200].x - mean) < 1e-12);
        QVERIFY(std::abs(curve[200].y - 8 * 2 / (sd * std::sqrt(2 * std::numbers::pi))) < 1e-12);
        // Trapezoids between neighbouring points: their sum is close to 8 * 2 = 16, and dividing
        // by the width 2 gives back the 8 values. Eight deviations on either side leave next to
        // nothing outside.
        double area = 0;
        for (std::size_t i = 1; i < curve.size(); ++i)
            area += (curve[i].x - curve[i - 1].x) * (curve[i].y + curve[i - 1].y) / 2;
        QVERIFY2(std::abs(area / 2 - 8) < 1e-3, qPrintable(QString::number(area / 2)));
        QVERIFY(std::abs(curve[100].y - curve[300].y) < 1e-12); // symmetric about the mean
    }

    void noNormalCurveWithoutSpread() {
        // A zero deviation would mean dividing by zero. NAN needs its own case because a
        // comparison such as sd <= 0 is false for it.
        QVERIFY(NormalCurve(5, 0, 8, 1, 0, 10).empty());
        QVERIFY(NormalCurve(5, NAN, 8, 1, 0, 10).empty());
    }

    void leastSquaresLineSpansThePairs() {
        const std::vector<Pair> pairs{{3, 4}, {1, 2}, {5, 5}, {2, 1}, {4, 3}};
        // Slope 0.8 and intercept 0.6 give 1.4 at x = 1 and 4.6 at x = 5. These are the lowest and
        // highest x, which do not stand first and last in the pairs.
        const std::vector<Point> line = LineAcross(pairs, 0.8, 0.6);
        const std::vector<Point> expected{{1, 0.6 + 0.8 * 1}, {5, 0.6 + 0.8 * 5}};
        QVERIFY(line == expected);
        // Pairs that share one x leave no width for a line to cross, an undefined slope gives no
        // height, and no pairs give no ends: all three yield an empty result.
        QVERIFY(LineAcross({{2, 1}, {2, 3}}, 0.8, 0.6).empty());
        QVERIFY(LineAcross(pairs, NAN, 0.6).empty());
        QVERIFY(LineAcross({}, 1, 0).empty());
    }

    void fiveNumberSummary() {
        // Sorted, the values are 2, 4, 4, 4, 5, 5, 7, 9. The upper quartile lies at position 0.75
        // * 7 = 5.25 counted from 0, a quarter of the way from 5 to 7, which is 5.5; the median of
        // the upper half would be 6.
        QCOMPARE(FiveNumberSummary({9, 2, 4, 4, 5, 4, 7, 5}), (FiveNumbers{2, 4, 4.5, 5.5, 9}));
        QCOMPARE(FiveNumberSummary({3}), (FiveNumbers{3, 3, 3, 3, 3}));
    }

    void equalValuesStandSideBySide() {
        // The column stands at x = 2 with a spacing of 0.1. Its dots come out in order of value,
        // and the three fives are centred on it at 1.9, 2 and 2.1.
        const std::vector<Point> dots = DotColumn({5, 4, 5, 6, 5}, 2, 0.1);
        const std::vector<Point> expected{{2, 4}, {1.9, 5}, {2, 5}, {2.1, 5}, {2, 6}};
        QCOMPARE(dots.size(), expected.size());
        for (std::size_t i = 0; i < dots.size(); ++i) {
            QVERIFY(std::abs(dots[i].x - expected[i].x) < 1e-12);
            QCOMPARE(dots[i].y, expected[i].y);
        }
    }

    void titlesNameTheAnalysisAndItsMainFigure_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        // The titles are built while the rows are, so the test itself compares two finished
        // strings.
        const auto title = [](const ChartData& data) {
            return QString::fromStdString(ChartTitle(data));
        };
        // The single-precision 254.87f is not exactly 254.87, and the title must not show the
        // digits of the difference.
        QTest::newRow("one sample") << title(OneSampleChart{{{254.87f}, 254.87f, 0, {}}})
                                    << "Mean and standard deviation: mean = 254.87";
        QTest::newRow("t test") << title(TTestChart{{}, {}, -4.381780f}) << "t test: t = -4.38";
        QTest::newRow("t undefined") << title(TTestChart{{}, {}, NAN}) << "t test: t = undefined";
        QTest::newRow("correlation")
            << title(CorrelationChart{{}, 0.8, 0.6, 0.8f}) << "Correlation coefficient: r = 0.8";
        QTest::newRow("genetic ratios")
            << title(GeneticRatiosChart{{}, 0.470024f}) << "Genetic ratios: chi-squared = 0.47";
        QTest::newRow("contingency")
            << title(ContingencyChart{{}, 6.4f}) << "Contingency table: chi-squared = 6.4";
    }
    void titlesNameTheAnalysisAndItsMainFigure() {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(title, expected);
    }

    // A margin never takes an axis across zero: a positive sample is drawn from zero or above.
    void paddingStopsAtZero_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("paddedLow");
        QTest::addColumn<double>("paddedHigh");
        QTest::newRow("positive, far from zero") << 100.0 << 200.0 << 95.0 << 205.0;
        // The margin is 5 % of the span, here 49500: the top moves to 1049500, while 10000 - 49500
        // would be negative and stops at 0.
        QTest::newRow("positive, near zero") << 1e4 << 1e6 << 0.0 << 1.0495e6;
        QTest::newRow("negative, near zero") << -10.0 << -0.1 << -10.495 << 0.0;
        QTest::newRow("across zero") << -1.0 << 1.0 << -1.1 << 1.1;
    }
    void paddingStopsAtZero() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, paddedLow);
        QFETCH(double, paddedHigh);
        const Range padded = Padded(low, high);
        QCOMPARE(padded.low, paddedLow);
        QCOMPARE(padded.high, paddedHigh);
    }

    // Every tick labelled in the number rules' forms, at the extremes of the single range too.
    void ticksAreLabelledAsTheNumberRulesWriteNumbers_data() {
        QTest::addColumn<Range>("range");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<QStringList>("labels");
        // The ticks reach past both ends of the range: 0.8 to 11.2 in steps of 2 needs 0 to 12.
        QTest::newRow("values") << Range{0.8, 11.2} << false
                                << QStringList{"0", "2", "4", "6", "8", "10", "12"};
        QTest::newRow("fractions")
            << Range{-0.31, 0.3} << false << QStringList{"-0.4", "-0.2", "0", "0.2", "0.4"};
        // Counts step by whole numbers: 5, not 2.5.
        QTest::newRow("counts") << Range{0, 13.2} << true << QStringList{"0", "5", "10", "15"};
        QTest::newRow("counts near the end of the single range")
            << Range{0, 3.3e38} << true << QStringList{"0", "1E+38", "2E+38", "3E+38", "4E+38"};
        QTest::newRow("denormal values")
            << Range{0, 1e-40} << false
            << QStringList{"0", "2E-41", "4E-41", "6E-41", "8E-41", "1E-40"};
        // Neighbouring ticks a millionth of the largest value apart still read apart.
        QTest::newRow("a narrow range far from zero")
            << Range{1e6, 1e6 + 0.5} << false << QStringList{"1000000", "1000002"};
    }
    void ticksAreLabelledAsTheNumberRulesWriteNumbers() {
        QFETCH(Range, range);
        QFETCH(bool, counts);
        QFETCH(QStringList, labels);
        const AxisTicks ticks = TicksOver(range, counts);
        QStringList made;
        for (const std::string& label : ticks.labels)
            made << QString::fromStdString(label);
        QCOMPARE(made, labels);
        // first and last count in whole steps: the ticks 0 to 12 by 2 are numbers 0 to 6 and need
        // seven labels. Multiplied by the step, they must enclose the range.
        QCOMPARE(ticks.last - ticks.first + 1, static_cast<long long>(labels.size()));
        QVERIFY(static_cast<double>(ticks.first) * ticks.step <= range.low);
        QVERIFY(static_cast<double>(ticks.last) * ticks.step >= range.high);
    }
};

QTEST_APPLESS_MAIN(TestChartGeometry)
#include "tst_chart_geometry.moc"
