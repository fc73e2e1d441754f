/*
 * Checks the one-sample statistics without any window: typed texts are read into a
 * MdlStats::SampleValues, Describe turns that sample into a result or a refusal, and the result is
 * compared as figures and as the texts shown to the user. Some tests use expected texts written
 * out by hand. Others compare with Exact, which works the same statistics out a second time in
 * long double from the stored values. The last test checks that the chart is built from the same
 * description.
 */
#include "one_sample/one_sample_core.h"
#include "one_sample/one_sample_texts.h"
#include "stats/mdl_stats.h"
#include "stats/number_rules.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using OneSample::Describe;
using OneSample::Result;

namespace {

const QString kNotSignificant = "does not differ significantly from Normal";
const QString kAtP05 = "differs significantly from Normal at p.05";
const QString kAtP01 = "differs significantly from Normal at p.01";

// The values as the entry window stores them: each typed text read as its leading number.
// False, with the failing text reported, when a text is not taken.
[[nodiscard]] bool Enter(MdlStats::SampleValues& sample, const QStringList& typed) {
    for (const QString& text : typed) {
        const std::optional<float> value = NumberRules::LeadingValue(text.toStdString());
        // The order of the test matters, because the value may be read only once it is known to be
        // there. The values in front of a failing one stay in the sample.
        if (!value || sample.add(*value) != MdlStats::SampleValues::Added::Yes) {
            // QVERIFY(Enter(...)) would report only the expression that failed, so the text at
            // fault is logged here.
            qWarning("the value %s was not taken", qPrintable(text));
            return false;
        }
    }
    return true;
}

QStringList Series(double first, double step, int count) {
    QStringList values;
    // Each value is worked out from the start and not by adding the step again and again, so
    // rounding does not pile up. Twelve significant digits then hide the noise of binary
    // fractions: Series(1000.0, 0.1, 30) ends with "1002.9".
    for (int i = 0; i < count; ++i)
        values << QString::number(first + step * i, 'g', 12);
    return values;
}

QStringList Repeated(const QString& value, int count) {
    return QStringList(count, value);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Every text of the results window, box by box, each verdict after its coefficient.
QStringList Shown(const Result& r) {
    // Other tests pick texts out of this list by index: 0 is the degrees of freedom, 1 the mean, 2
    // and 3 the standard deviation and error, 4 and 5 the intervals, 6 the skewness and 8 the
    // kurtosis. A change of order here must be made there too.
    const OneSample::Texts t = OneSample::TextsOf(r);
    return {t.degreesOfFreedom, t.mean,           t.standardDeviation, t.standardError,
            t.interval95,       t.interval99,     t.skewness,          t.skewnessVerdict,
            t.kurtosis,         t.kurtosisVerdict};
}

// The statistics of the stored values worked out again in long double, two passes about the
// mean: the sums of these values are exact in long double, so each figure below is the exact
// one to far more digits than a single holds.
struct Exact {
    long double mean = 0, sd = 0, se = 0, h95 = 0, h99 = 0;
    bool spread = false;
    // These four are worked out only when spread is true. Otherwise they keep their 0, which then
    // means "not defined" and not a result.
    long double skewness = 0, kurtosis = 0, zSkewness = 0, zKurtosis = 0;

    // Needs at least four values, since the kurtosis divides by n - 3. Its caller builds it only
    // after Describe has accepted the sample.
    explicit Exact(const std::vector<float>& values) {
        const auto n = static_cast<long double>(values.size());
        for (const float x : values)
            mean += x;
        mean /= n;
        // Deviations are taken from the finished mean in a second pass. Sums of raw powers would
        // be huge for values such as 10000001, and their small differences would be lost.
        long double m2 = 0, m3 = 0, m4 = 0;
        for (const float x : values) {
            const long double d = x - mean;
            m2 += d * d;
            m3 += d * d * d;
            m4 += d * d * d * d;
            // Spread is decided by comparing the values themselves, so it does not depend on
            // whether a computed variance comes out as exactly 0.
            spread = spread || x != values.front();
        }
        const long double variance = m2 / (n - 1);
        sd = std::sqrt(variance);
        se = sd / std::sqrt(n);
        // The critical values come from the program's own function, so Exact checks the arithmetic
        // done with them and not the values themselves. Those are covered by
        // intervalsUseTheExactQuantileBeyond30.
        const MdlStats::CriticalValues t = MdlStats::TCritical(static_cast<int>(values.size()) - 1);
        h95 = t.at05 * se;
        h99 = t.at01 * se;
        // Without spread sd is 0, and the formulas below would divide by it.
        if (!spread)
            return;
        // For 1 1 1 2 5 the variance is 3 and m3 is 24, so the skewness is 5*24 / (4*3*3*1.732) =
        // 1.92.
        skewness = n * m3 / ((n - 1) * (n - 2) * variance * sd);
        // For the same five values m4 is 84. The first term is 5*6*84 / (4*3*2*9) = 11.67 and the
        // second 3*16 / (3*2) = 8, which leaves 3.67.
        kurtosis = n * (n + 1) * m4 / ((n - 1) * (n - 2) * (n - 3) * variance * variance) -
                   3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
        // Each coefficient is divided by its standard error under normality. For 1 1 1 2 5 the
        // skewness gives 1.92 / 0.913 = 2.11 and the kurtosis 3.67 / 2 = 1.83, so only the
        // skewness passes 1.96.
        zSkewness =
            std::fabs(skewness) / std::sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)));
        zKurtosis = std::fabs(kurtosis) /
                    std::sqrt(24 * n * (n - 1) * (n - 1) / ((n - 3) * (n - 2) * (n + 3) * (n + 5)));
    }
};

float Single(long double exact) {
    return static_cast<float>(exact);
}

// The exact figure correctly rounded to what the window shows.
QString Rounded(long double exact) {
    // The figure goes to FigureText as a double, without a stop at single. The single nearest to
    // 27875.27443 is about 27875.27539, which would be shown as 27875.28 and not as 27875.27.
    return Text(NumberRules::FigureText(static_cast<double>(exact)));
}

QString Verdict(long double z) {
    // The limits are the two-sided 5 % and 1 % points of the Normal distribution. A z of 2.11 lies
    // between them and gives p.05. The switch has no default, so a compiler can warn when a new
    // verdict has no text here.
    switch (MdlStats::Judge(Single(z), 1.96f, 2.576f)) {
    case MdlStats::Verdict::NotSignificant:
        return kNotSignificant;
    case MdlStats::Verdict::AtP05:
        return kAtP05;
    case MdlStats::Verdict::AtP01:
        return kAtP01;
    }
    return {};
}

// The texts the exact figures give, each rounded to single once.
QStringList TextsOf(const Exact& e, std::int16_t df) {
    const QString mean = Rounded(e.mean);
    QStringList texts{Text(NumberRules::NumberText(df)),
                      mean,
                      Rounded(e.sd),
                      Rounded(e.se),
                      mean + " +/- " + Rounded(e.h95),
                      mean + " +/- " + Rounded(e.h99)};
    // The branch follows spread, because the zeros left in the shape fields of a sample without
    // spread would otherwise be shown as real coefficients.
    if (e.spread)
        texts << Rounded(e.skewness) << Verdict(e.zSkewness) << Rounded(e.kurtosis)
              << Verdict(e.zKurtosis);
    else
        texts << "undefined"
              << "not defined when all values are equal"
              << "undefined"
              << "not defined when all values are equal";
    return texts;
}

// The coefficient of a shape line within one unit in the last place of the exact value: the
// exact value of a symmetric sample is near 0, where the sums leave a trace of rounding.
bool WithinAnUlp(const std::optional<float>& got, long double exact) {
    if (!got)
        return false;
    // INFINITY is a float, so nextafter steps to the neighbouring float. With a double argument it
    // would step by a far smaller amount, and no float next to the nearest one would ever match.
    const float nearest = Single(exact);
    return *got == nearest || *got == std::nextafter(nearest, INFINITY) ||
           *got == std::nextafter(nearest, -INFINITY);
}

} // namespace

// Each test creates its own sample, so the order of the tests does not matter. A slot ending in
// _data supplies the rows for the test of the same name.
class TestOneSampleCore : public QObject {
    Q_OBJECT
private slots:
    void workedSamplesGiveTheirTexts_data();
    void workedSamplesGiveTheirTexts();
    void tooFewValuesAreRefused_data();
    void tooFewValuesAreRefused();
    void intervalsUseTheExactQuantileBeyond30_data();
    void intervalsUseTheExactQuantileBeyond30();
    void sampleWithoutSpreadHasNoShape_data();
    void sampleWithoutSpreadHasNoShape();
    void valuesLargeForTheirSpreadShowTheirDigits_data();
    void valuesLargeForTheirSpreadShowTheirDigits();
    void everyFigureIsTheExactOneRounded_data();
    void everyFigureIsTheExactOneRounded();
    void chartDrawsTheDescriptionsFigures();
};

void TestOneSampleCore::workedSamplesGiveTheirTexts_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("2 4 4 4 5 5 7 9")
        << QStringList{"2", "4", "4", "4", "5", "5", "7", "9"}
        << QStringList{"7",          "5",    "2.14",          "0.76", "5 +/- 1.79",
                       "5 +/- 2.64", "0.82", kNotSignificant, "0.94", kNotSignificant};
    QTest::newRow("1 1 1 2 5") << QStringList{"1", "1", "1", "2", "5"}
                               << QStringList{
                                      "4",          "2",    "1.73", "0.77", "2 +/- 2.15",
                                      "2 +/- 3.57", "1.92", kAtP05, "3.67", kNotSignificant};
    // The mean 1.125 and the standard error 0.125 lie halfway: the even last digit.
    QTest::newRow("1 1 1 1.5")
        << QStringList{"1", "1", "1", "1.5"}
        << QStringList{"3", "1.12", "0.25", "0.12",         "1.12 +/- 0.4", "1.12 +/- 0.73",
                       "2", kAtP05, "4",    kNotSignificant};
    // The mean 27 / 8 = 3.375 is another halfway case, and here the even last digit lies upwards:
    // 3.38.
    QTest::newRow("seven 1s and 20")
        << QStringList{"1", "1", "1", "1", "1", "1", "1", "20"}
        << QStringList{"7",    "3.38", "6.72", "2.38", "3.38 +/- 5.62", "3.38 +/- 8.31",
                       "2.83", kAtP01, "8",    kAtP01};
    // Evenly spaced values are symmetric, so their skewness is 0, and their kurtosis is -1.2 for
    // four values as for the twelve in the next row.
    QTest::newRow("1 2 3 4")
        << QStringList{"1", "2", "3", "4"}
        << QStringList{"3", "2.5",           "1.29", "0.65",         "2.5 +/- 2.05", "2.5 +/- 3.77",
                       "0", kNotSignificant, "-1.2", kNotSignificant};
    QTest::newRow("1 to 12") << Series(1, 1, 12)
                             << QStringList{"11",           "6.5",          "3.61", "1.04",
                                            "6.5 +/- 2.29", "6.5 +/- 3.23", "0",    kNotSignificant,
                                            "-1.2",         kNotSignificant};
}

void TestOneSampleCore::workedSamplesGiveTheirTexts() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, texts);
    MdlStats::SampleValues sample(4);
    QVERIFY(Enter(sample, values));
    const auto described = Describe(sample);
    // QVERIFY leaves the test when it fails, so the description is read below only when there is
    // one.
    QVERIFY(described);
    QCOMPARE(Shown(*described), texts);
}

void TestOneSampleCore::tooFewValuesAreRefused_data() {
    QTest::addColumn<QStringList>("values");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("one") << QStringList{"3"};
    QTest::newRow("three") << QStringList{"1", "2", "3"};
}

void TestOneSampleCore::tooFewValuesAreRefused() {
    QFETCH(QStringList, values);
    MdlStats::SampleValues sample(4);
    // Entering a short sample succeeds. The refusal comes from Describe, and the reason is read
    // only after the check that there is no description.
    QVERIFY(Enter(sample, values));
    const auto described = Describe(sample);
    QVERIFY(!described);
    QCOMPARE(described.why(), OneSample::Refused::TooFewValues);
    QCOMPARE(OneSample::RefusalText(described.why()), "Insufficient data.");
}

void TestOneSampleCore::intervalsUseTheExactQuantileBeyond30_data() {
    // Alternating 0 and 200 (and a last 100 for odd counts) give a mean of 100 and a
    // simple standard error. Up to 30 degrees of freedom the table's row; beyond, the exact
    // quantile at the sample's own degrees of freedom: R 4.2, qt(.975, df) * se and
    // qt(.995, df) * se.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("h95");
    QTest::addColumn<QString>("h99");
    QTest::newRow("df 30, own row") << 31 << "36.68"
                                    << "49.39";
    // 31 and 32 values have the same standard error, 100 over the root of 31, or 17.96. The step
    // from 36.68 to 36.63 is therefore due to the critical value alone, which falls from about
    // 2.042 to 2.040.
    QTest::newRow("df 31") << 32 << "36.63"
                           << "49.28";
    QTest::newRow("df 35") << 36 << "34.32"
                           << "46.04";
    QTest::newRow("df 60") << 61 << "25.61"
                           << "34.06";
    QTest::newRow("df 61") << 62 << "25.6"
                           << "34.04";
    QTest::newRow("df 100") << 101 << "19.74"
                            << "26.13";
    QTest::newRow("df 101") << 102 << "19.74"
                            << "26.12";
}

void TestOneSampleCore::intervalsUseTheExactQuantileBeyond30() {
    QFETCH(int, n);
    QFETCH(QString, h95);
    QFETCH(QString, h99);
    QStringList values;
    for (int i = 0; i < n; ++i)
        values << (i == n - 1 && n % 2 == 1 ? "100" : i % 2 == 0 ? "0" : "200");
    MdlStats::SampleValues sample(4);
    QVERIFY(Enter(sample, values));
    const auto described = Describe(sample);
    QVERIFY(described);
    const QStringList shown = Shown(*described);
    QCOMPARE(shown[0], QString::number(n - 1));
    QCOMPARE(shown[4], "100 +/- " + h95);
    QCOMPARE(shown[5], "100 +/- " + h99);
}

void TestOneSampleCore::sampleWithoutSpreadHasNoShape_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("mean");
    QTest::newRow("four 5s") << Repeated("5", 4) << "5";
    QTest::newRow("seven 0.1s") << Repeated("0.1", 7) << "0.1";
    QTest::newRow("large equal values") << Repeated("123456.7", 6) << "123456.7";
    // The total of 1.001E+10 has no exact single, so a mean taken from a single-precision sum
    // could miss the common value and show a spread that is not there.
    QTest::newRow("1001 values of 10000000") << Repeated("10000000", 1001) << "1E+07";
}

void TestOneSampleCore::sampleWithoutSpreadHasNoShape() {
    QFETCH(QStringList, values);
    QFETCH(QString, mean);
    MdlStats::SampleValues sample(4);
    QVERIFY(Enter(sample, values));
    const auto described = Describe(sample);
    QVERIFY(described);
    const QStringList texts = Shown(*described);
    const QString df = QString::number(values.size() - 1);
    const QString undefined = "undefined";
    const QString reason = "not defined when all values are equal";
    QCOMPARE(texts, (QStringList{df, mean, "0", "0", mean + " +/- 0", mean + " +/- 0", undefined,
                                 reason, undefined, reason}));
    // The coefficient must be absent, not 0, since 0 would claim a perfectly symmetric sample.
    QCOMPARE(described->skewness.coefficient, std::nullopt);
}

void TestOneSampleCore::valuesLargeForTheirSpreadShowTheirDigits_data() {
    // Texts that single-precision running sums of these values miss. The singles nearest
    // 1000.1, 1000.2 ... are not evenly spaced: their skewness is small, but not 0.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("texts"); // mean, sd, se, skewness, kurtosis
    // The mean is 10000002 and the deviations are -1, 1, 0, -1 and 1, so the variance is 4 / 4 = 1
    // and the kurtosis 5 - 8 = -3. The squares are near 1E+14, far more digits than a single
    // holds, so the unit deviations are easily lost.
    QTest::newRow("close values near 1E+07")
        << QStringList{"10000001", "10000003", "10000002", "10000001", "10000003"}
        << QStringList{"1E+07", "1", "0.45", "0", "-3"};
    QTest::newRow("30 values from 1000 in steps of 0.1")
        << Series(1000.0, 0.1, 30) << QStringList{"1001.45", "0.88", "0.16", "5.9E-07", "-1.2"};
    QTest::newRow("the years 1947 to 1962")
        << Series(1947, 1, 16) << QStringList{"1954.5", "4.76", "1.19", "0", "-1.2"};
    // Rounded once from the exact figure (R 4.2: sd 27875.27443 and 35654.69402), where the
    // single of the figure rounded again gives 27875.28 and 35654.7.
    QTest::newRow("sd 27875.27") << QStringList{"99434", "35751", "48856", "70959"}
                                 << QStringList{"63750", "27875.27", "13937.64", "0.63", "-0.87"};
    // The nearest single of this deviation is about 35654.69531, just past the halfway point
    // between 35654.69 and 35654.70.
    QTest::newRow("sd 35654.69") << QStringList{"21984", "51231", "99846", "88671"}
                                 << QStringList{"65433", "35654.69", "17827.35", "-0.46", "-2.57"};
}

void TestOneSampleCore::valuesLargeForTheirSpreadShowTheirDigits() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, texts);
    MdlStats::SampleValues sample(4);
    QVERIFY(Enter(sample, values));
    const auto described = Describe(sample);
    QVERIFY(described);
    const Result& r = *described;
    const QStringList shown = Shown(r);
    // Only the five figures listed in the rows are compared; the degrees of freedom, the intervals
    // and the verdicts are left out.
    QCOMPARE((QStringList{shown[1], shown[2], shown[3], shown[6], shown[8]}), texts);
}

void TestOneSampleCore::everyFigureIsTheExactOneRounded_data() {
    QTest::addColumn<QStringList>("values");
    QTest::newRow("1001 values of 10000000") << Repeated("10000000", 1001);
    QTest::newRow("close values near 1E+07")
        << QStringList{"10000001", "10000003", "10000002", "10000001", "10000003"};
    QTest::newRow("30 values from 1000 in steps of 0.1") << Series(1000.0, 0.1, 30);
    QTest::newRow("1001 values from 1000 in steps of 0.1") << Series(1000.0, 0.1, 1001);
    QTest::newRow("values near 123456.7 in steps of 0.01") << Series(123456.7, 0.01, 40);
    QTest::newRow("the years 1947 to 1962") << Series(1947, 1, 16);
    QTest::newRow("employment totals 1947 to 1962")
        << QStringList{"60323", "61122", "60171", "61187", "63221", "63639", "64989", "63761",
                       "66019", "67857", "68169", "66513", "68655", "69564", "69331", "70551"};
    QTest::newRow("leaf lengths, kurtosis 1.04") << QStringList{"27.1", "24.8", "25.0", "25.7"};
    QTest::newRow("leaf lengths, kurtosis -0.95") << QStringList{"20.2", "21.1", "20.0", "20.6"};
    QTest::newRow("skewed, near 1E+09")
        << QStringList{"1e9", "1e9", "1e9", "999990000", "1000010000", "1000000500"};
    QTest::newRow("many values near 0.001")
        << Series(0.001, 0.0000001, 500) + Repeated("0.0011", 100);
}

void TestOneSampleCore::everyFigureIsTheExactOneRounded() {
    QFETCH(QStringList, values);
    MdlStats::SampleValues sample(4);
    QVERIFY(Enter(sample, values));
    const auto described = Describe(sample);
    QVERIFY(described);
    const Result& r = *described;
    // Built from the values as stored, not as typed, so that both sides start from the same
    // numbers. Near 1E+09 singles are 64 apart, and 1000000500 is stored as 1000000512.
    const Exact exact(sample.values());

    QCOMPARE(r.mean, Single(exact.mean));
    QCOMPARE(r.standardDeviation, Single(exact.sd));
    QCOMPARE(r.standardError, Single(exact.se));
    QCOMPARE(r.halfWidth95, Single(exact.h95));
    QCOMPARE(r.halfWidth99, Single(exact.h99));
    // Without spread there is no coefficient, and WithinAnUlp would return false for it. That case
    // is checked through the texts below.
    if (exact.spread) {
        QVERIFY2(WithinAnUlp(r.skewness.coefficient, exact.skewness),
                 qPrintable(QString::number(static_cast<double>(exact.skewness), 'g', 12)));
        QVERIFY2(WithinAnUlp(r.kurtosis.coefficient, exact.kurtosis),
                 qPrintable(QString::number(static_cast<double>(exact.kurtosis), 'g', 12)));
    }
    // The coefficients may be one place off in the last bit, but the texts and verdicts made from
    // them must still agree exactly.
    QCOMPARE(Shown(r), TextsOf(exact, r.degreesOfFreedom));
}

// The chart comes from the description alone: the values as stored, the mean, the standard
// deviation and the 95 % interval the window shows.
void TestOneSampleCore::chartDrawsTheDescriptionsFigures() {
    MdlStats::SampleValues sample(4);
    QVERIFY(Enter(sample, {"2", "4", "4", "4", "5", "5", "7", "9.1"}));
    const auto described = Describe(sample);
    QVERIFY(described);
    // std::get throws if ChartOf returns another kind of chart, so the kind is checked along with
    // the content.
    const auto chart = std::get<Chart::OneSampleChart>(OneSample::ChartOf(*described)).sample;
    // 9.1 has no exact single. The chart must carry the stored single widened to double, about
    // 9.1000004, and not the double nearest to 9.1.
    QCOMPARE(chart.values, (std::vector<double>{2, 4, 4, 4, 5, 5, 7, static_cast<double>(9.1f)}));
    QCOMPARE(chart.mean, described->exact.mean);
    QCOMPARE(chart.sd, described->exact.standardDeviation);
    // The limits are compared with the description's exact figures and not with the rounded texts
    // of the window.
    QCOMPARE(chart.interval95.low, chart.mean - described->exact.halfWidth95);
    QCOMPARE(chart.interval95.high, chart.mean + described->exact.halfWidth95);
}

// No application object is created, since nothing here uses widgets or an event loop.
QTEST_APPLESS_MAIN(TestOneSampleCore)
#include "tst_one_sample_core.moc"
