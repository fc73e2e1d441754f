/*
 * Checks the statistics core against known figures: the critical value tables, the exact quantiles
 * used beyond 30 degrees of freedom, the chi-square terms, the verdict thresholds and the shifted
 * running sums. Most tests are a pair, where the _data method fills rows and the method of the
 * same name runs once per row. Expected values are written out as literals or worked out by hand,
 * except where one function is meant to agree with another, as TCritical must with TCrit05. The
 * tests share no state, so they can run in any order.
 */
#include "stats/mdl_stats.h"
#include "stats/shifted_sums.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace MdlStats;

using Table = float (*)(std::int16_t);
using Values = std::vector<long double>;
// Qt Test keeps column values in QVariant, so a function pointer or a vector needs a registered
// metatype before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(Values)

namespace {

// The shifted sums of the values, each rounded to single as an entry window stores it.
ShiftedSums Shifted(const Values& values) {
    ShiftedSums sums;
    for (const long double v : values) {
        // The narrowing matters: 0.1L becomes the single nearest to 0.1, and the sums never see
        // the longer value.
        sums.add(static_cast<float>(v));
    }
    return sums;
}

Values SevenTenths() {
    // Round brackets make seven copies of 0.1; braces would make a list of two values, 7 and 0.1.
    return Values(7, 0.1L);
}
Values CloseLargeValues() {
    return {10000001, 10000003, 10000002, 10000001, 10000003};
}

} // namespace

class TestMdlStats : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void tablesRunTheRightWay();
    void criticalValuesKeepTheTablesUpTo30_data();
    void criticalValuesKeepTheTablesUpTo30();
    void criticalValuesBeyond30AreTheExactQuantiles_data();
    void criticalValuesBeyond30AreTheExactQuantiles();
    void chiTerms_data();
    void chiTerms();
    void judge_data();
    void judge();
    void shiftedCentralSums();
    void shiftedReset();
    void hasSpread_data();
    void hasSpread();
};

void TestMdlStats::tables_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<float>("value");

    QTest::newRow("TCrit05(1)") << &TCrit05 << 1 << 12.706f;
    QTest::newRow("TCrit01(30)") << &TCrit01 << 30 << 2.750f;
    QTest::newRow("TCrit05(33)") << &TCrit05 << 33 << 1.972f;
    QTest::newRow("RCrit01(1)") << &RCrit01 << 1 << 1.000f;
    QTest::newRow("RCrit05(33)") << &RCrit05 << 33 << 0.138f;
    QTest::newRow("ChiCrit05(1)") << &ChiCrit05 << 1 << 3.841f;
    QTest::newRow("ChiCrit01(9)") << &ChiCrit01 << 9 << 21.666f;
    // Neighbouring rows, each its own value.
    QTest::newRow("TCrit05(30)") << &TCrit05 << 30 << 2.042f;
    QTest::newRow("TCrit05(31)") << &TCrit05 << 31 << 2.014f;
    QTest::newRow("TCrit01(31)") << &TCrit01 << 31 << 2.690f;
    QTest::newRow("TCrit01(32)") << &TCrit01 << 32 << 2.638f;
    QTest::newRow("RCrit05(31)") << &RCrit05 << 31 << 0.304f;
    QTest::newRow("RCrit01(32)") << &RCrit01 << 32 << 0.302f;
    QTest::newRow("ChiCrit05(5)") << &ChiCrit05 << 5 << 11.070f;
    QTest::newRow("ChiCrit01(6)") << &ChiCrit01 << 6 << 16.812f;
    // Rows outside a table read its nearest row.
    QTest::newRow("TCrit05(0)") << &TCrit05 << 0 << 12.706f;
    QTest::newRow("TCrit05(34)") << &TCrit05 << 34 << 1.972f;
    // The largest 16-bit row, so an index computed from it must not wrap before it is limited to
    // the table.
    QTest::newRow("TCrit01(32767)") << &TCrit01 << 32767 << 2.601f;
    QTest::newRow("RCrit01(-1)") << &RCrit01 << -1 << 1.000f;
    QTest::newRow("RCrit05(34)") << &RCrit05 << 34 << 0.138f;
    QTest::newRow("ChiCrit05(0)") << &ChiCrit05 << 0 << 3.841f;
    QTest::newRow("ChiCrit01(10)") << &ChiCrit01 << 10 << 21.666f;
}

void TestMdlStats::tables() {
    QFETCH(Table, table);
    QFETCH(int, row);
    QFETCH(float, value);
    // QCOMPARE_EQ compares with ==, whereas QCOMPARE on floats allows a small relative difference.
    // A table entry has to be the very single that its literal gives.
    QCOMPARE_EQ(table(static_cast<std::int16_t>(row)), value);
}

// The t and r tables fall as the row grows, while chi-square rises with its degrees of freedom. In
// all of them the .01 value lies above the .05 value in the same row. The inequalities are strict,
// so a row repeated by mistake fails as well.
void TestMdlStats::tablesRunTheRightWay() {
    // A misplaced entry shows up as a break in these orderings.
    for (std::int16_t row = 1; row <= 33; ++row) {
        QVERIFY2(TCrit01(row) > TCrit05(row), qPrintable(QString::number(row)));
        QVERIFY2(RCrit01(row) > RCrit05(row), qPrintable(QString::number(row)));
        if (row > 1) {
            const auto above = static_cast<std::int16_t>(row - 1);
            QVERIFY2(TCrit05(row) < TCrit05(above), qPrintable(QString::number(row)));
            QVERIFY2(TCrit01(row) < TCrit01(above), qPrintable(QString::number(row)));
            QVERIFY2(RCrit05(row) < RCrit05(above), qPrintable(QString::number(row)));
            QVERIFY2(RCrit01(row) < RCrit01(above), qPrintable(QString::number(row)));
        }
    }
    for (std::int16_t df = 1; df <= 9; ++df) {
        QVERIFY2(ChiCrit01(df) > ChiCrit05(df), qPrintable(QString::number(df)));
        if (df > 1) {
            const auto below = static_cast<std::int16_t>(df - 1);
            QVERIFY2(ChiCrit05(df) > ChiCrit05(below), qPrintable(QString::number(df)));
            QVERIFY2(ChiCrit01(df) > ChiCrit01(below), qPrintable(QString::number(df)));
        }
    }
}

void TestMdlStats::criticalValuesKeepTheTablesUpTo30_data() {
    QTest::addColumn<int>("df");
    QTest::addColumn<int>("row");
    // Zero degrees of freedom has no row of its own and gets the nearest one, so TCritical(0).at05
    // is 12.706.
    QTest::newRow("0 reads row 1") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("30") << 30 << 30;
}

void TestMdlStats::criticalValuesKeepTheTablesUpTo30() {
    QFETCH(int, df);
    QFETCH(int, row);
    const auto r = static_cast<std::int16_t>(row);
    // Up to 30 the result must equal the table entry exactly; a computed quantile, with more
    // digits than the table's three decimals, would fail here.
    QCOMPARE_EQ(TCritical(df).at05, TCrit05(r));
    QCOMPARE_EQ(TCritical(df).at01, TCrit01(r));
    QCOMPARE_EQ(RCritical(df).at05, RCrit05(r));
    QCOMPARE_EQ(RCritical(df).at01, RCrit01(r));
}

void TestMdlStats::criticalValuesBeyond30AreTheExactQuantiles_data() {
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("t05");
    QTest::addColumn<double>("t01");
    QTest::addColumn<double>("r05");
    QTest::addColumn<double>("r01");
    // R 4.2: t = qt(.975, df) and qt(.995, df); r = t / sqrt(df + t^2). Published tables give
    // t.975 = 2.021 at 40 and 1.980 at 120 degrees of freedom.
    QTest::newRow("31") << 31 << 2.039513446 << 2.744041919 << 0.3439572887 << 0.442071539;
    QTest::newRow("35") << 35 << 2.030107928 << 2.723805589 << 0.3245729152 << 0.4182108494;
    QTest::newRow("40") << 40 << 2.02107539 << 2.704459267 << 0.3043955813 << 0.3931743282;
    QTest::newRow("48") << 48 << 2.010634758 << 2.682204027 << 0.2787105932 << 0.3610314339;
    // Worked for r at .05: 1.98397 / sqrt(100 + 3.93614) = 1.98397 / 10.19491 = 0.19460.
    QTest::newRow("100") << 100 << 1.983971519 << 2.625890521 << 0.1946041668 << 0.2539787072;
    QTest::newRow("120") << 120 << 1.979930405 << 2.617421145 << 0.1778602935 << 0.2323950329;
    QTest::newRow("32766") << 32766 << 1.960036388 << 2.575979362 << 0.01082746932 << 0.01422940348;
    // Too large for the 16-bit row number of the tables: narrowed, 65532 would become -4 and read
    // row 1, giving 12.706 instead of 1.960.
    QTest::newRow("65532") << 65532 << 1.960000185 << 2.575904331 << 0.007656259977
                           << 0.01006192399;
}

void TestMdlStats::criticalValuesBeyond30AreTheExactQuantiles() {
    QFETCH(int, df);
    QFETCH(double, t05);
    QFETCH(double, t01);
    QFETCH(double, r05);
    QFETCH(double, r01);
    // Held in single: the nearest single, give or take the last digits of the figures above.
    const auto near = [](float got, double expected) {
        // The tolerance is relative, so it suits r near 0.008 as well as t near 2.7. At 2.0395 it
        // allows about 4.1e-7, where neighbouring singles are 2.4e-7 apart. The table's row 31,
        // 2.014, is far outside it, so falling back to the table would fail.
        return std::fabs(static_cast<double>(got) - expected) <= 2e-7 * expected;
    };
    QVERIFY(near(TCritical(df).at05, t05));
    QVERIFY(near(TCritical(df).at01, t01));
    QVERIFY(near(RCritical(df).at05, r05));
    QVERIFY(near(RCritical(df).at01, r01));
}

void TestMdlStats::chiTerms_data() {
    QTest::addColumn<float>("observed");
    QTest::addColumn<float>("expected");
    QTest::addColumn<float>("plain");
    QTest::addColumn<float>("yates");

    // Plain is 2 * 2 / 8 = 0.5; with the correction it is 1.5 * 1.5 / 8 = 0.28125.
    QTest::newRow("10 against 8") << 10.0f << 8.0f << 0.5f << 0.28125f;
    // The same difference with the sign reversed and divided by 10: the correction must shrink the
    // absolute difference, giving 2.25 / 10 = 0.225 and not 6.25 / 10.
    QTest::newRow("8 against 10") << 8.0f << 10.0f << 0.4f << 0.225f;
    // The correction is not cut off at zero: (0 - 0.5) squared is 0.25, and 0.25 / 5 = 0.05.
    QTest::newRow("equal") << 5.0f << 5.0f << 0.0f << 0.05f;
    // Less than 0.5 apart: the corrected difference is negative and still squared.
    QTest::newRow("0.25 apart") << 5.0f << 5.25f << static_cast<float>(0.0625 / 5.25)
                                << static_cast<float>(0.0625 / 5.25);
}

void TestMdlStats::chiTerms() {
    QFETCH(float, observed);
    QFETCH(float, expected);
    QFETCH(float, plain);
    QFETCH(float, yates);
    QCOMPARE_EQ(ChiTerm(observed, expected), plain);
    QCOMPARE_EQ(ChiTermYates(observed, expected), yates);
}

void TestMdlStats::judge_data() {
    QTest::addColumn<float>("statistic");
    QTest::addColumn<int>("verdict");

    // Against row 10 of the t table: 2.228 and 3.169.
    const float c05 = TCrit05(10);
    const float c01 = TCrit01(10);
    QTest::newRow("zero") << 0.0f << int(Verdict::NotSignificant);
    // nextafter gives the closest single below the threshold, so this row and the next pin the
    // boundary: a statistic equal to the critical value already counts as significant.
    QTest::newRow("just below .05") << std::nextafter(c05, 0.0f) << int(Verdict::NotSignificant);
    QTest::newRow("equal to .05") << c05 << int(Verdict::AtP05);
    QTest::newRow("just below .01") << std::nextafter(c01, 0.0f) << int(Verdict::AtP05);
    QTest::newRow("equal to .01") << c01 << int(Verdict::AtP01);
    QTest::newRow("far above") << 100.0f << int(Verdict::AtP01);
}

void TestMdlStats::judge() {
    QFETCH(float, statistic);
    QFETCH(int, verdict);
    // The .05 threshold goes in before the .01 one. Verdicts are compared as int, so the data
    // column needs no metatype for the enum.
    QCOMPARE(int(Judge(statistic, TCrit05(10), TCrit01(10))), verdict);
}

void TestMdlStats::shiftedCentralSums() {
    const ShiftedSums small = Shifted(Values{1, 2, 3, 4});
    QCOMPARE(small.count(), std::int16_t{4});
    QCOMPARE_EQ(small.origin(), 1.0f);
    // The mean is 2.5 and the deviations are -1.5, -0.5, 0.5 and 1.5: squares add up to 5, cubes
    // cancel, and fourth powers give 2 * 5.0625 + 2 * 0.0625 = 10.25.
    QCOMPARE_EQ(small.sumOfSquaresAboutMean(), 5.0);
    QCOMPARE_EQ(small.thirdCentralSum(), 0.0);
    QCOMPARE_EQ(small.fourthCentralSum(), 10.25);

    // Deviations -1, 1, 0, -1, 1 from the mean 10000002.
    const ShiftedSums large = Shifted(CloseLargeValues());
    // The inputs are below 2^24, so single holds them exactly. Raw fourth powers would be near
    // 1e28, far beyond the 16 or so digits of a double, and a result of 4 would be lost in them;
    // sums of offsets from a nearby origin stay small.
    QCOMPARE_EQ(large.sumOfSquaresAboutMean(), 4.0);
    QCOMPARE_EQ(large.thirdCentralSum(), 0.0);
    QCOMPARE_EQ(large.fourthCentralSum(), 4.0);
}

void TestMdlStats::shiftedReset() {
    ShiftedSums sums;
    for (const float x : {7.0f, 9.0f, 11.0f}) {
        sums.add(x);
    }
    sums.reset();
    QCOMPARE(sums.count(), std::int16_t{0});
    QVERIFY(!sums.hasSpread());
    for (const float x : {2.0f, 4.0f}) {
        sums.add(x);
    }
    // The origin must come from the first value after the reset, not stay at 7. Then 2 and 4 about
    // their mean of 3 give 1 + 1 = 2.
    QCOMPARE_EQ(sums.origin(), 2.0f);
    QCOMPARE_EQ(sums.sumOfSquaresAboutMean(), 2.0);
}

void TestMdlStats::hasSpread_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<bool>("spread");

    QTest::newRow("none") << Values{} << false;
    QTest::newRow("one value") << Values{3} << false;
    QTest::newRow("four 5s") << Values{5, 5, 5, 5} << false;
    // 0.1 has no exact binary form, so a mean built from rounded sums could miss it slightly and
    // make equal values look spread.
    QTest::newRow("seven tenths") << SevenTenths() << false;
    // The step above 8 is 2^-20, about 9.5e-7, and its square about 9e-13; a tolerance in
    // hasSpread would take this real difference for none.
    QTest::newRow("last differs by an ulp") << Values{8, 8, 8, std::nextafter(8.0f, 9.0f)} << true;
    QTest::newRow("close large values") << CloseLargeValues() << true;
}

void TestMdlStats::hasSpread() {
    QFETCH(Values, values);
    QFETCH(bool, spread);
    QCOMPARE(Shifted(values).hasSpread(), spread);
}

// No window or event loop is needed here, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestMdlStats)
#include "tst_mdl_stats.moc"
