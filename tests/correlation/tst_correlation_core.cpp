#include "correlation/correlation_core.h"
#include "correlation/correlation_texts.h"
#include "stats/mdl_stats.h"
#include "stats/number_rules.h"
#include "stats/pair_values.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using Column = std::vector<std::string>;
Q_DECLARE_METATYPE(Column)
Q_DECLARE_METATYPE(MdlStats::Verdict)

using MdlStats::PairValues;
using MdlStats::Verdict;

namespace {

// Each text read as the entry window reads it and the pair added; false when one is not.
bool Enter(PairValues& pairs, const Column& xs, const Column& ys) {
    if (xs.size() != ys.size())
        return false;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const std::optional<float> x = NumberRules::LeadingValue(xs[i]);
        const std::optional<float> y = NumberRules::LeadingValue(ys[i]);
        if (!x || !y || pairs.add(*x, *y) != PairValues::Added::Yes)
            return false;
    }
    return true;
}

Column Texts(std::initializer_list<double> values) {
    Column texts;
    for (const double v : values)
        texts.push_back(NumberRules::ShortestText(static_cast<float>(v)));
    return texts;
}

// A float as an integer count of 2^-scale, exactly; std::nullopt when it does not fit.
std::optional<std::int64_t> Scaled(float x, int scale) {
    const long double scaled = std::ldexp(static_cast<long double>(x), scale);
    if (std::fabs(scaled) >= 0x1p62L || std::trunc(scaled) != scaled)
        return std::nullopt;
    return static_cast<std::int64_t>(scaled);
}

// The smallest scale at which every value of the series is an integer count of 2^-scale.
int CommonScale(const std::vector<float>& values) {
    int scale = std::numeric_limits<int>::min();
    for (const float v : values) {
        int exponent = 0;
        if (v != 0.0f) {
            std::frexp(v, &exponent);
            scale = std::max(scale, std::numeric_limits<float>::digits - exponent);
        }
    }
    return scale == std::numeric_limits<int>::min() ? 0 : scale;
}

// Wide enough for the exact sums below; the compilers of this project have it.
__extension__ typedef __int128 Int128; // NOLINT(modernize-use-using)

// n times the corrected sums of squares and products of the stored pairs, in integers (exact),
// from their deviations from the first pair.
struct ExactSums {
    Int128 xx = 0, yy = 0, xy = 0;
};

constexpr Int128 kDeviationLimit = Int128{1} << 40;

std::optional<ExactSums> Exact(const PairValues& pairs) {
    std::vector<float> xs, ys;
    for (const MdlStats::Pair p : pairs.pairs()) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const int scaleX = CommonScale(xs), scaleY = CommonScale(ys);
    const auto x0 = Scaled(xs.front(), scaleX), y0 = Scaled(ys.front(), scaleY);
    if (!x0 || !y0)
        return std::nullopt;
    Int128 sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const auto x = Scaled(xs[i], scaleX), y = Scaled(ys[i], scaleY);
        if (!x || !y)
            return std::nullopt;
        const Int128 dx = *x - *x0, dy = *y - *y0;
        if (dx >= kDeviationLimit || -dx >= kDeviationLimit || dy >= kDeviationLimit ||
            -dy >= kDeviationLimit)
            return std::nullopt; // the sums below could pass the range of 128 bits
        sx += dx;
        sy += dy;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    const auto n = static_cast<Int128>(xs.size());
    return ExactSums{n * sxx - sx * sx, n * syy - sy * sy, n * sxy - sx * sy};
}

// The coefficient of the stored pairs: exact sums, one long double division and root, so
// within a few units of 2^-64 of the exact value.
long double ExactR(const ExactSums& s) {
    return static_cast<long double>(s.xy) /
           (std::sqrt(static_cast<long double>(s.xx)) * std::sqrt(static_cast<long double>(s.yy)));
}

// How far the single lies from the exact value, in units in the last place of single there.
long double UlpsOff(float stored, long double exact) {
    const auto near = static_cast<float>(exact);
    const float ulp =
        std::nextafter(std::fabs(near), std::numeric_limits<float>::infinity()) - std::fabs(near);
    return std::fabs(static_cast<long double>(stored) - exact) / static_cast<long double>(ulp);
}

// What the results window shows of a result.
struct Shown {
    std::string degFree;
    std::string coefficient;
    std::string verdictText;
};

Shown ShownOf(const Correlation::Result& result) {
    const Correlation::Texts texts = Correlation::TextsOf(result);
    return {texts.degFree.toStdString(), texts.coefficient.toStdString(),
            texts.verdict.toStdString()};
}

const std::string kInsufficient = "Insufficient data.";
const std::string kAllXEqual = "The correlation cannot be calculated: all X values are equal.";
const std::string kAllYEqual = "The correlation cannot be calculated: all Y values are equal.";
const std::string kAllXAndYEqual =
    "The correlation cannot be calculated: all X values are equal and all Y values are equal.";
const std::string kNotSignificant = "Correlation does not differ significantly from zero";
const std::string kAtP05 = "Correlation differs signifcantly from zero at p.05";
const std::string kAtP01 = "Correlation differs significantly from zero at p.01";

// The employment totals of the years 1947 to 1962.
const Column kYears = {"1947", "1948", "1949", "1950", "1951", "1952", "1953", "1954",
                       "1955", "1956", "1957", "1958", "1959", "1960", "1961", "1962"};
const Column kEmployed = {"60323", "61122", "60171", "61187", "63221", "63639", "64989", "63761",
                          "66019", "67857", "68169", "66513", "68655", "69564", "69331", "70551"};

const Column kCloseLarge = {"10000001", "10000003", "10000002", "10000001", "10000003"};

std::string OnePlace(double v) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", v);
    return text.data();
}

Column Counted(int count, const std::function<std::string(int)>& text) {
    Column texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(text(i));
    return texts;
}

} // namespace

class TestCorrelationCore : public QObject {
    Q_OBJECT
private slots:
    void workedPairsGiveTheirTexts_data();
    void workedPairsGiveTheirTexts();
    void refusals_data();
    void refusals();
    void verdictBeyond30DegreesFollowsTheExactQuantile_data();
    void verdictBeyond30DegreesFollowsTheExactQuantile();
    void verdictJudgesTheStoredCoefficient_data();
    void verdictJudgesTheStoredCoefficient();
    void coefficientIsTheExactOneRoundedOnce_data();
    void coefficientIsTheExactOneRoundedOnce();
    void leastSquaresLine_data();
    void leastSquaresLine();
};

void TestCorrelationCore::workedPairsGiveTheirTexts_data() {
    QTest::addColumn<Column>("xs");
    QTest::addColumn<Column>("ys");
    QTest::addColumn<std::string>("df");
    QTest::addColumn<std::string>("r");
    QTest::addColumn<std::string>("verdict");
    QTest::newRow("rising line") << Column{"1", "2", "3", "4"} << Column{"2", "4", "6", "8"}
                                 << std::string("2") << std::string("1") << kAtP01;
    QTest::newRow("falling line") << Column{"1", "2", "3", "4"} << Column{"8", "6", "4", "2"}
                                  << std::string("2") << std::string("-1") << kAtP01;
    QTest::newRow("five pairs, r 0.8")
        << Column{"1", "2", "3", "4", "5"} << Column{"2", "1", "4", "3", "5"} << std::string("3")
        << std::string("0.8") << kNotSignificant;
    // r = -12/sqrt(172) with RCrit05(3) = 0.878 and RCrit01(3) = 0.959: judged on its size.
    QTest::newRow("five pairs, r -0.91")
        << Column{"1", "2", "3", "4", "5"} << Column{"5", "3", "4", "1", "0"} << std::string("3")
        << std::string("-0.91") << kAtP05;
    // The stored figures of the single-precision steps put these one step past 1.
    QTest::newRow("steep line") << Column{"1", "2", "3", "4"} << Column{"7", "14", "21", "28"}
                                << std::string("2") << std::string("1") << kAtP01;
    QTest::newRow("steep falling line")
        << Column{"1", "2", "3", "4"} << Column{"-7", "-14", "-21", "-28"} << std::string("2")
        << std::string("-1") << kAtP01;
    // Read as the entry window reads them, negative and fractional values among them.
    QTest::newRow("signs and points")
        << Column{"-1.5", "-.5", "0.5", "1.5"} << Column{"3", "1", "-1", "-3"} << std::string("2")
        << std::string("-1") << kAtP01;
    QTest::newRow("years and employment")
        << kYears << kEmployed << std::string("14") << std::string("0.97") << kAtP01;
}

void TestCorrelationCore::workedPairsGiveTheirTexts() {
    QFETCH(Column, xs);
    QFETCH(Column, ys);
    QFETCH(std::string, df);
    QFETCH(std::string, r);
    QFETCH(std::string, verdict);
    PairValues pairs, swapped;
    QVERIFY(Enter(pairs, xs, ys));
    const auto outcome = Correlation::Compute(pairs);
    QVERIFY(outcome);
    QCOMPARE(outcome->degFree, static_cast<std::int16_t>(xs.size() - 2));
    QCOMPARE(ShownOf(*outcome).degFree, df);
    QCOMPARE(ShownOf(*outcome).coefficient, r);
    QCOMPARE(ShownOf(*outcome).verdictText, verdict);
    QVERIFY(std::fabs(outcome->r) <= 1.0f);
    // Exchanging the roles of X and Y gives the same coefficient.
    QVERIFY(Enter(swapped, ys, xs));
    QCOMPARE_EQ(Correlation::Compute(swapped)->r, outcome->r);
}

void TestCorrelationCore::refusals_data() {
    QTest::addColumn<Column>("xs");
    QTest::addColumn<Column>("ys");
    QTest::addColumn<std::string>("message");
    QTest::newRow("no pairs") << Column{} << Column{} << kInsufficient;
    QTest::newRow("three pairs") << Column{"1", "2", "3"} << Column{"2", "4", "7"} << kInsufficient;
    QTest::newRow("three equal pairs") << Column(3, "5") << Column(3, "5") << kInsufficient;
    QTest::newRow("all X equal") << Column(4, "5") << Column{"1", "2", "3", "4"} << kAllXEqual;
    QTest::newRow("all Y equal") << Column{"1", "2", "3", "4"} << Column(4, "5") << kAllYEqual;
    QTest::newRow("both constant") << Column(4, "5") << Column(4, "-2") << kAllXAndYEqual;
    // Single-precision sums of seven 0.1s leave a small variance that is not there.
    QTest::newRow("seven X of 0.1")
        << Column(7, "0.1") << Column{"1", "2", "3", "4", "5", "6", "7"} << kAllXEqual;
    QTest::newRow("close large Y all equal")
        << Column{"1", "2", "3", "4"} << Column(4, "10000001") << kAllYEqual;
}

void TestCorrelationCore::refusals() {
    QFETCH(Column, xs);
    QFETCH(Column, ys);
    QFETCH(std::string, message);
    PairValues pairs;
    QVERIFY(Enter(pairs, xs, ys));
    const auto outcome = Correlation::Compute(pairs);
    QVERIFY(!outcome);
    QCOMPARE(Correlation::RefusalText(outcome.why()).toStdString(), message);
    QCOMPARE(Correlation::HasEnoughPairs(pairs), xs.size() >= 4);
}

void TestCorrelationCore::verdictBeyond30DegreesFollowsTheExactQuantile_data() {
    // Pairs (i, a*i + (7i mod n)) for i = 1 to n, with a chosen in R so that r lies near the
    // figure of a published sample, and iris virginica (R's own data). r and the exact p from
    // R 4.2, cor.test; the verdict is that of p.
    QTest::addColumn<Column>("xs");
    QTest::addColumn<Column>("ys");
    QTest::addColumn<std::string>("r");
    QTest::addColumn<std::string>("verdict");
    const auto spread = [](int n, double a) {
        Column xs;
        Column ys;
        for (int i = 1; i <= n; ++i) {
            xs.push_back(std::to_string(i));
            ys.push_back(NumberRules::ShortestText(static_cast<float>(a * i + (7 * i) % n)));
        }
        return std::pair{xs, ys};
    };
    // r = -0.330080, p = 0.0607: df 31, where the old band gave p.05.
    const auto [x33, y33] = spread(33, -0.346);
    QTest::newRow("33 pairs, r -0.33") << x33 << y33 << std::string("-0.33") << kNotSignificant;
    // r = -0.185212, p = 0.0303: df 135, where the old band gave p.01.
    const auto [x137, y137] = spread(137, -0.281);
    QTest::newRow("137 pairs, r -0.19") << x137 << y137 << std::string("-0.19") << kAtP05;
    // r = 0.138170, p = 0.164: just above the old band's p.05 line for df 101.
    const auto [x103, y103] = spread(103, 0.045);
    QTest::newRow("103 pairs, r 0.14") << x103 << y103 << std::string("0.14") << kNotSignificant;
    // Sepal length against petal width: r = 0.281108, p = 0.0480, df 48.
    QTest::newRow("iris virginica")
        << Column{"6.3", "5.8", "7.1", "6.3", "6.5", "7.6", "4.9", "7.3", "6.7", "7.2",
                  "6.5", "6.4", "6.8", "5.7", "5.8", "6.4", "6.5", "7.7", "7.7", "6",
                  "6.9", "5.6", "7.7", "6.3", "6.7", "7.2", "6.2", "6.1", "6.4", "7.2",
                  "7.4", "7.9", "6.4", "6.3", "6.1", "7.7", "6.3", "6.4", "6",   "6.9",
                  "6.7", "6.9", "5.8", "6.8", "6.7", "6.7", "6.3", "6.5", "6.2", "5.9"}
        << Column{"2.5", "1.9", "2.1", "1.8", "2.2", "2.1", "1.7", "1.8", "1.8", "2.5",
                  "2",   "1.9", "2.1", "2",   "2.4", "2.3", "1.8", "2.2", "2.3", "1.5",
                  "2.3", "2",   "2",   "1.8", "2.1", "1.8", "1.8", "1.8", "2.1", "1.6",
                  "1.9", "2",   "2.2", "1.5", "1.4", "2.3", "2.4", "1.8", "1.8", "2.1",
                  "2.4", "2.3", "1.9", "2.3", "2.5", "2.3", "1.9", "2",   "2.3", "1.8"}
        << std::string("0.28") << kAtP05;
}

void TestCorrelationCore::verdictBeyond30DegreesFollowsTheExactQuantile() {
    QFETCH(Column, xs);
    QFETCH(Column, ys);
    QFETCH(std::string, r);
    QFETCH(std::string, verdict);
    PairValues pairs;
    QVERIFY(Enter(pairs, xs, ys));
    const auto outcome = Correlation::Compute(pairs);
    QVERIFY(outcome);
    QCOMPARE(ShownOf(*outcome).degFree, std::to_string(xs.size() - 2));
    QCOMPARE(ShownOf(*outcome).coefficient, r);
    QCOMPARE(ShownOf(*outcome).verdictText, verdict);
}

void TestCorrelationCore::verdictJudgesTheStoredCoefficient_data() {
    using namespace MdlStats;
    QTest::addColumn<int>("df");
    QTest::addColumn<float>("r");
    QTest::addColumn<std::string>("shown");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("just below .05") << 10 << std::nextafter(RCrit05(10), 0.0f)
                                    << std::string("0.58") << Verdict::NotSignificant;
    QTest::newRow("equal to .05") << 10 << RCrit05(10) << std::string("0.58") << Verdict::AtP05;
    QTest::newRow("minus .05") << 10 << -RCrit05(10) << std::string("-0.58") << Verdict::AtP05;
    QTest::newRow("just below .01")
        << 10 << std::nextafter(RCrit01(10), 0.0f) << std::string("0.71") << Verdict::AtP05;
    QTest::newRow("equal to .01") << 10 << RCrit01(10) << std::string("0.71") << Verdict::AtP01;
    QTest::newRow("minus .01, df 75")
        << 75 << -RCritical(75).at01 << std::string("-0.29") << Verdict::AtP01;
    QTest::newRow("row 1 needs 1")
        << 1 << std::nextafter(1.0f, 0.0f) << std::string("1") << Verdict::AtP05;
    // 0.5749 shows as 0.57 and 0.5751 as 0.58 against RCrit01(17) = 0.575: the verdict follows
    // the coefficient, not its text.
    QTest::newRow("shown below, above .01")
        << 17 << 0.5751f << std::string("0.58") << Verdict::AtP01;
    QTest::newRow("shown above, below .01")
        << 17 << 0.5749f << std::string("0.57") << Verdict::AtP05;
}

void TestCorrelationCore::verdictJudgesTheStoredCoefficient() {
    QFETCH(int, df);
    QFETCH(float, r);
    QFETCH(std::string, shown);
    QFETCH(Verdict, verdict);
    const auto degFree = static_cast<std::int16_t>(df);
    const Correlation::Result result{{}, degFree, r, r, Correlation::VerdictOf(degFree, r), {}};
    QCOMPARE(result.verdict, verdict);
    const Shown figures = ShownOf(result);
    QCOMPARE(figures.coefficient, shown);
    QCOMPARE(figures.degFree, std::to_string(df));
    const std::string texts[] = {kNotSignificant, kAtP05, kAtP01};
    QCOMPARE(figures.verdictText, texts[static_cast<int>(verdict)]);
}

void TestCorrelationCore::coefficientIsTheExactOneRoundedOnce_data() {
    // Pairs whose values are large for their spread, where single-precision running sums lose
    // the figure; the reference is the exact coefficient of the stored values.
    QTest::addColumn<Column>("xs");
    QTest::addColumn<Column>("ys");
    QTest::addColumn<std::string>("r");
    QTest::newRow("years and employment") << kYears << kEmployed << std::string("0.97");
    QTest::newRow("close large X")
        << kCloseLarge << Column{"1", "2", "5", "3", "4"} << std::string("0.32");
    QTest::newRow("close large X, Y falling")
        << kCloseLarge << Column{"5", "1", "3", "5", "1"} << std::string("-1");
    QTest::newRow("close large X and Y")
        << kCloseLarge << Column{"20000002", "20000006", "20000004", "20000002", "20000006"}
        << std::string("1");
    QTest::newRow("near 1000 in steps of 0.1") << Counted(41, [](int i) {
        return NumberRules::ShortestText(static_cast<float>(1000.0 + 0.1 * i));
    }) << Counted(41, [](int i) {
        return OnePlace(2000.0 + 0.2 * i + 0.1 * ((i * 7) % 11 - 5));
    }) << std::string("0.99");
    QTest::newRow("near 107.87, fifth decimal")
        << Texts({107.87001, 107.87003, 107.87002, 107.87004, 107.87000})
        << Texts({107.87002, 107.87001, 107.87004, 107.87003, 107.87000}) << std::string("0.42");
    QTest::newRow("1001 pairs near 1E+07")
        << Counted(1001, [](int i) { return std::to_string(10000000 + i % 4); })
        << Counted(1001, [](int i) { return std::to_string(10000000 + i % 4 + (i * 3) % 5); })
        << std::string("0.62");
    // Values whose squares lie below the single-precision range.
    QTest::newRow("tiny values") << Column{"1E-25", "2E-25", "3E-25", "4E-25"}
                                 << Column{"1", "2", "3", "5"} << std::string("0.98");
}

void TestCorrelationCore::coefficientIsTheExactOneRoundedOnce() {
    QFETCH(Column, xs);
    QFETCH(Column, ys);
    QFETCH(std::string, r);
    PairValues pairs;
    QVERIFY(Enter(pairs, xs, ys));
    const std::optional<ExactSums> exact = Exact(pairs);
    QVERIFY(exact);
    const long double reference = ExactR(*exact);
    const auto outcome = Correlation::Compute(pairs);
    QVERIFY(outcome);
    // Correctly rounded: no farther than half a unit in the last place of single.
    QVERIFY2(UlpsOff(outcome->r, reference) <= 0.5L,
             qPrintable(QString("r %1, exact %2")
                            .arg(static_cast<double>(outcome->r), 0, 'g', 9)
                            .arg(static_cast<double>(reference), 0, 'g', 17)));
    QCOMPARE(ShownOf(*outcome).coefficient, r);
}

void TestCorrelationCore::leastSquaresLine_data() {
    QTest::addColumn<Column>("xs");
    QTest::addColumn<Column>("ys");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::newRow("rising line") << Column{"1", "2", "3", "4"} << Column{"2", "4", "6", "8"} << 2.0
                                 << 0.0;
    QTest::newRow("five pairs, r 0.8")
        << Column{"1", "2", "3", "4", "5"} << Column{"2", "1", "4", "3", "5"} << 0.8 << 0.6;
    QTest::newRow("close large X")
        << kCloseLarge << Column{"1", "2", "5", "3", "4"} << 0.5 << 3.0 - 0.5 * 10000002.0;
}

void TestCorrelationCore::leastSquaresLine() {
    QFETCH(Column, xs);
    QFETCH(Column, ys);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    PairValues pairs;
    QVERIFY(Enter(pairs, xs, ys));
    const auto outcome = Correlation::Compute(pairs);
    QVERIFY(outcome);
    QCOMPARE(outcome->line.slope, slope);
    QCOMPARE(outcome->line.intercept, intercept);
}

QTEST_APPLESS_MAIN(TestCorrelationCore)
#include "tst_correlation_core.moc"
