/*
 * Drives the comparison of two samples from typed text to displayed text and checks it at two
 * levels: the strings a user reads, and the single-precision figures behind them. Most tests turn
 * string lists into samples with Sample, pass them to TwoSample::Compare and flatten the outcome
 * with Shown. ExpectExactFigures then recomputes the statistics independently from the values as
 * stored, after rounding to single, so a slip in the core can't hide in its own arithmetic. The
 * remaining tests cover the edges: t on a critical value, t without a value, samples too small or
 * full, and magnitudes near the limits of single precision.
 */
#include "stats/entry_messages.h"
#include "stats/mdl_stats.h"
#include "stats/number_rules.h"
#include "two_sample/t_test_core.h"
#include "two_sample/t_test_texts.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

using MdlStats::SampleValues;

namespace {

// The verdict line is compared with these word for word, so a change of wording in the program has
// to be repeated here.
const QString kNotSignificant = "There is no significant difference between sample means";
const QString kAtP05 = "The sample means differ significantly at p.05";
const QString kAtP01 = "The sample means differ significantly at p.01";
// The two reasons for a missing t are kept apart: here the standard error is zero, while in the
// next text it is above zero but so small that t leaves the single range.
const QString kAllEqual = "t is not defined: all values within each sample are equal";
const QString kTooLittleSpread = "t cannot be computed: the spread is too small";

// A sample of the typed values, each read as the entry window reads it. A value the sample does
// not take fails the calling test.
SampleValues Sample(const QStringList& typed) {
    SampleValues sample = TwoSample::NewSample();
    for (const QString& text : typed) {
        const std::optional<float> x = NumberRules::LeadingValue(text.toStdString());
        // AddOrRefuse gives back a refusal, so an empty return means the value went in. Text that
        // can't be read stops at the first operand and is never dereferenced.
        const bool taken = x && !MdlStats::AddOrRefuse(sample, *x);
        // QVERIFY holds a bare return, which won't compile in a function that returns a value, so
        // its underlying call is used. It records the failure but doesn't leave: the loop goes on
        // and the sample comes back shorter.
        QTest::qVerify(taken, "value taken", qPrintable(text), __FILE__, __LINE__);
    }
    return sample;
}

// The six boxes from the degrees of freedom to t, then the verdict line.
QStringList Shown(const TwoSample::Result& result) {
    // The order below is relied on by index: tests read 0 for the degrees of freedom, 5 for t and
    // 6 for the verdict, and the exchanged examples swap 1 with 2 and edit 3.
    const TwoSample::Texts t = TwoSample::TextsOf(result);
    return {t.degreesOfFreedom, t.meanOne, t.meanTwo, t.difference,
            t.standardError,    t.t,       t.verdict};
}

QStringList Repeated(int count, const QString& value) {
    return QStringList(count, value);
}

// count values about the centre: alternately centre - 1 and centre + 1, and the centre itself
// last when count is odd. Their corrected sum of squares is the even part of count.
QStringList Spread(int count, double centre) {
    QStringList values;
    for (int i = 0; i < count; ++i) {
        // For a count of 5 about 0 this gives -1, 1, -1, 1, 0: mean 0 and sum of squares 4.
        // Without the zero at the end, an odd count would pull the mean off the centre.
        const double offset = (i == count - 1 && count % 2 == 1) ? 0.0 : (i % 2 == 0 ? -1 : 1);
        // Twelve significant digits are more than the nine that pin down a single, so the rounding
        // that matters happens when Sample reads the text.
        values << QString::number(centre + offset, 'g', 12);
    }
    return values;
}

// The test's figures computed apart from the core, in long double from the stored values: the
// sums of the values are exact there for every sample below, and the squares are taken about
// the mean, so each figure is held far beyond single precision.
struct Exact {
    // The difference keeps its sign, sample 1 less sample 2, while t is a magnitude.
    long double meanOne, meanTwo, difference, standardError, t;
};

// An empty list would give 0 / 0, not a number; the callers pass samples of at least four values.
long double MeanOf(const std::vector<float>& values) {
    long double sum = 0;
    for (const float x : values)
        sum += x;
    return sum / static_cast<long double>(values.size());
}

// Two passes, the mean first and then the squared distances from it: 1, 2, 3, 4 has mean 2.5 and
// gives 2.25 + 0.25 + 0.25 + 2.25 = 5. Subtracting two large totals instead would cancel most of
// the digits for values such as 10000001.
long double SumOfSquaresAboutMean(const std::vector<float>& values) {
    const long double mean = MeanOf(values);
    long double sum = 0;
    for (const float x : values)
        sum += (x - mean) * (x - mean);
    return sum;
}

Exact ExactTest(const SampleValues& one, const SampleValues& two) {
    // The counts are converted before any division, since 1 / na in integers would be 0 for every
    // sample of more than one value.
    const auto na = static_cast<long double>(one.count());
    const auto nb = static_cast<long double>(two.count());
    const long double ss =
        SumOfSquaresAboutMean(one.values()) + SumOfSquaresAboutMean(two.values());
    // The pooled standard error. For 1 to 4 against 5 to 8 the sums of squares are 5 + 5 = 10, so
    // 10 / 6 * (1/4 + 1/4) = 0.8333, its root is 0.91, and t = 4 / 0.9129 = 4.38. Two samples
    // without spread would make it 0 and the t below infinite or not a number, so this is used
    // only where there is spread.
    const long double se = std::sqrt(ss / (na + nb - 2) * (1 / na + 1 / nb));
    const long double meanOne = MeanOf(one.values());
    const long double meanTwo = MeanOf(two.values());
    return {meanOne, meanTwo, meanOne - meanTwo, se, std::fabs(meanOne - meanTwo) / se};
}

// The stored figure must be the exact value rounded to single, bit for bit.
void ExpectRounded(float stored, long double exact, const char* what) {
    // The single rounding allowed: a core that rounded an intermediate result to single first
    // could land on a neighbouring value and fail here.
    const auto rounded = static_cast<float>(exact);
    // Nine digits tell any two singles apart and seventeen any two doubles, so a mismatch in the
    // last bit is visible in the message.
    const QByteArray detail = QByteArray(what) + ": stored " + QByteArray::number(stored, 'g', 9) +
                              ", exact " + QByteArray::number(static_cast<double>(exact), 'g', 17);
    // A mismatch is recorded without leaving the caller, so the other figures are still compared.
    // The reported line is this one for every figure, which is why the name of the figure is
    // passed along.
    QTest::qVerify(stored == rounded, what, detail.constData(), __FILE__, __LINE__);
}

void ExpectExactFigures(const SampleValues& one, const SampleValues& two,
                        const TwoSample::Figures& f) {
    const Exact e = ExactTest(one, two);
    ExpectRounded(f.meanOne, e.meanOne, "mean of sample 1");
    ExpectRounded(f.meanTwo, e.meanTwo, "mean of sample 2");
    ExpectRounded(f.difference, e.difference, "difference");
    ExpectRounded(f.standardError, e.standardError, "standard error");
    // Guards the dereference below. It leaves only this helper; the calling test carries on,
    // already marked as failed.
    QVERIFY(f.t.has_value());
    ExpectRounded(*f.t, e.t, "t");
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot with the same name plus _data,
// if there is one, for its rows. QFETCH finds a column by its name and type, so both must match
// the addColumn call.
class TestTTestCore : public QObject {
    Q_OBJECT
private slots:
    void workedExamplesGiveTheirTexts_data();
    void workedExamplesGiveTheirTexts();
    void figuresAreTheExactStatisticsRoundedOnce_data();
    void figuresAreTheExactStatisticsRoundedOnce();
    void twoFullSamplesKeepTheirDegreesOfFreedom();
    void verdictBeyond30DegreesFollowsTheExactQuantile_data();
    void verdictBeyond30DegreesFollowsTheExactQuantile();
    void tEqualToACriticalValueIsSignificantAtThatLevel_data();
    void tEqualToACriticalValueIsSignificantAtThatLevel();
    void tWithoutAValueSaysWhy_data();
    void tWithoutAValueSaysWhy();
    void tooFewValuesAreRefused_data();
    void tooFewValuesAreRefused();
    void aFullSampleRefusesAValue();
    void valuesBeyondTheRangeOfTheSumsAreCompared();
    void eachSampleGivesItsValuesMeanAndInterval();
    void chartIntervalsStayFiniteNearTheSingleRange();
};

void TestTTestCore::workedExamplesGiveTheirTexts_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("texts");
    struct Example {
        const char* name;
        QStringList first, second;
        QStringList texts; // df, mean 1, mean 2, difference, SE, t, verdict
    };
    // In the fourth example one sample has no spread, yet t exists because the other has: 5 / 6 *
    // 1/2 = 0.4167, root 0.65, and 2.5 / 0.6455 = 3.87, past the 3.707 needed at .01 with 6
    // degrees of freedom.
    const Example examples[] = {
        {"1 2 3 4 | 5 6 7 8",
         {"1", "2", "3", "4"},
         {"5", "6", "7", "8"},
         {"6", "2.5", "6.5", "-4", "0.91", "4.38", kAtP01}},
        {"1 2 3 4 | 3.5 4.5 5.5 6.5",
         {"1", "2", "3", "4"},
         {"3.5", "4.5", "5.5", "6.5"},
         {"6", "2.5", "5", "-2.5", "0.91", "2.74", kAtP05}},
        {"10 12 14 16 | 11 13 15 17",
         {"10", "12", "14", "16"},
         {"11", "13", "15", "17"},
         {"6", "13", "14", "-1", "1.83", "0.55", kNotSignificant}},
        {"5 5 5 5 | 6 7 8 9",
         {"5", "5", "5", "5"},
         {"6", "7", "8", "9"},
         {"6", "5", "7.5", "-2.5", "0.65", "3.87", kAtP01}},
        {"1 to 5 | 5 6 7 8",
         {"1", "2", "3", "4", "5"},
         {"5", "6", "7", "8"},
         {"7", "3", "6.5", "-3.5", "0.98", "3.56", kAtP01}},
    };
    for (const Example& e : examples) {
        QTest::newRow(e.name) << e.first << e.second << e.texts;
        // Exchanged samples: the means change places and the difference its sign.
        QStringList exchanged = e.texts;
        exchanged.swapItemsAt(1, 2);
        // Drops the minus sign, "-2.5" becoming "2.5". This relies on each example above having a
        // negative difference; with a positive one it would cut off a digit. The standard error, t
        // and verdict don't depend on the order of the samples and stay as they are.
        exchanged[3] = exchanged[3].mid(1);
        QTest::addRow("exchanged %s", e.name) << e.second << e.first << exchanged;
    }
}

void TestTTestCore::workedExamplesGiveTheirTexts() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, texts);
    const auto outcome = TwoSample::Compare(Sample(first), Sample(second));
    QVERIFY(outcome.hasResult());
    QCOMPARE(Shown(*outcome), texts);
}

void TestTTestCore::figuresAreTheExactStatisticsRoundedOnce_data() {
    // Values large for their spread, where single-precision running sums lose the figures; a
    // figure too small for two decimals shows its two significant digits.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("near 107.87, apart in the fifth decimal")
        << QStringList{"107.87001", "107.87003", "107.87002", "107.87001", "107.87003"}
        << QStringList{"107.87006", "107.87008", "107.87007", "107.87006", "107.87008"}
        << QStringList{"8", "107.87", "107.87", "-5E-05", "6.2E-06", "8.12", kAtP01};
    // Singles here lie 2^-17 apart, about 7.6E-06. Counted in those steps from the lowest value,
    // sample 1 is stored as 0, 1, 0, 1 and sample 2 as 2, 4, 2, 4. The difference is -2.5 steps,
    // or -1.9E-05, and t = 2.5 / 0.6455 = 3.87, whereas the decimals as typed would give about
    // 4.9. The expected texts are those of the stored values.
    QTest::newRow("near 107.87, one unit of the fifth decimal")
        << QStringList{"107.87", "107.87001", "107.87", "107.87001"}
        << QStringList{"107.87002", "107.87003", "107.87002", "107.87003"}
        << QStringList{"6", "107.87", "107.87", "-1.9E-05", "4.9E-06", "3.87", kAtP01};
    // The means 10000000.5 and 10000010.5 are stored as the even neighbours.
    QTest::newRow("10000000 and 10000001 against 10000010 and 10000011")
        << QStringList{"10000000", "10000001", "10000000", "10000001"}
        << QStringList{"10000010", "10000011", "10000010", "10000011"}
        << QStringList{"6", "1E+07", "1.000001E+07", "-10", "0.41", "24.49", kAtP01};
    // Each square is near 1E+14, where singles lie 2^23 apart, while the sum of squares about the
    // mean is just 4 in each sample.
    QTest::newRow("five values near 10000002 against five near 10000012")
        << QStringList{"10000001", "10000003", "10000002", "10000001", "10000003"}
        << QStringList{"10000011", "10000013", "10000012", "10000011", "10000013"}
        << QStringList{"8", "1E+07", "1.000001E+07", "-10", "0.63", "15.81", kAtP01};
    // Equal means with some spread give t = 0, which is a value with a verdict, unlike the
    // undefined t of samples without spread. The four values alone supply the spread: the root of
    // 4 / 1003 * (1/1001 + 1/4) is 0.03.
    QTest::newRow("1001 values of 10000000")
        << Repeated(1001, "10000000") << QStringList{"9999999", "10000001", "9999999", "10000001"}
        << QStringList{"1003", "1E+07", "1E+07", "0", "0.03", "0", kNotSignificant};
    QStringList fromThousand;
    QStringList fromThousandTwo;
    for (int i = 0; i < 10; ++i) {
        // One decimal is written out, so the sample gets "1000.3" and not the binary remainder of
        // the multiplication.
        fromThousand << QString::number(1000 + 0.1 * i, 'f', 1);
        fromThousandTwo << QString::number(1000.2 + 0.1 * i, 'f', 1);
    }
    QTest::newRow("near 1000 in steps of 0.1")
        << fromThousand << fromThousandTwo
        << QStringList{"18", "1000.45", "1000.65", "-0.2", "0.14", "1.48", kNotSignificant};
    // The squares, near 1E-60, are far below the smallest single and would vanish if they were
    // held in that type, leaving a standard error of 0.
    QTest::newRow("spread near the foot of the single range")
        << QStringList{"1E-30", "2E-30", "1E-30", "2E-30"} << Repeated(4, "3E-30")
        << QStringList{"6", "1.5E-30", "3E-30", "-1.5E-30", "2.9E-31", "5.2", kAtP01};
}

void TestTTestCore::figuresAreTheExactStatisticsRoundedOnce() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, texts);
    const SampleValues one = Sample(first);
    const SampleValues two = Sample(second);
    const auto outcome = TwoSample::Compare(one, two);
    QVERIFY(outcome.hasResult());
    QCOMPARE(Shown(*outcome), texts);
    ExpectExactFigures(one, two, outcome->figures);
}

void TestTTestCore::twoFullSamplesKeepTheirDegreesOfFreedom() {
    // 32767 values in each sample give 65532 degrees of freedom, past a 16-bit count.
    SampleValues one = TwoSample::NewSample();
    SampleValues two = TwoSample::NewSample();
    // The largest 16-bit count is also what a sample holds, so the last value added here is the
    // last one that would be taken.
    for (int i = 0; i < std::numeric_limits<std::int16_t>::max(); ++i) {
        // Cycles of 4 and 5 give both samples spread and different means, about 2.5 and 3, so t is
        // defined and not zero.
        QVERIFY(!MdlStats::AddOrRefuse(one, static_cast<float>(1 + i % 4)));
        QVERIFY(!MdlStats::AddOrRefuse(two, static_cast<float>(1 + i % 5)));
    }
    const auto outcome = TwoSample::Compare(one, two);
    QVERIFY(outcome.hasResult());
    QCOMPARE(Shown(*outcome)[0], "65532");
    ExpectExactFigures(one, two, outcome->figures);
}

void TestTTestCore::verdictBeyond30DegreesFollowsTheExactQuantile_data() {
    // Up to 30 degrees of freedom the table's row; beyond, the exact quantiles of t at the
    // samples' own degrees of freedom (R 4.2: qt(.975, 35) = 2.0301, qt(.975, 40) = 2.0211,
    // qt(.995, 40) = 2.7045, qt(.975, 120) = 1.9799), each t a little either side.
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("t");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("df 30, own row") << 30 << 2.03 << kNotSignificant;
    QTest::newRow("df 35, below .05") << 35 << 2.02 << kNotSignificant;
    // 2.04 passes the quantile for 35 degrees, 2.0301, but not the usual table value for 30,
    // 2.042, so a verdict that kept using the last row would fail here.
    QTest::newRow("df 35, above .05") << 35 << 2.04 << kAtP05;
    QTest::newRow("df 40, below .05") << 40 << 2.015 << kNotSignificant;
    QTest::newRow("df 40, below .01") << 40 << 2.7 << kAtP05;
    QTest::newRow("df 40, above .01") << 40 << 2.71 << kAtP01;
    // 1.976 lies above the Normal quantile 1.96, so this row fails if large samples are judged by
    // the Normal distribution.
    QTest::newRow("df 120, below .05") << 120 << 1.976 << kNotSignificant;
    QTest::newRow("df 120, above .05") << 120 << 1.984 << kAtP05;
}

void TestTTestCore::verdictBeyond30DegreesFollowsTheExactQuantile() {
    QFETCH(int, df);
    QFETCH(double, t);
    QFETCH(QString, verdict);
    // Splits df + 2 values as evenly as possible: 35 gives 18 and 19, 30 gives 16 and 16.
    const int na = df / 2 + 1;
    const int nb = df + 2 - na;
    // The sums of squares that Spread promises, the even part of each count: 18 + 18 = 36 for 35
    // degrees of freedom.
    const double ss = (na - na % 2) + (nb - nb % 2);
    const double se = std::sqrt(ss / df * (1.0 / na + 1.0 / nb));
    // Sample 1 is centred on 0 and sample 2 on t standard errors, so Compare should arrive back at
    // the wanted t. For t = 2.04 at 35 degrees the standard error is 0.3336 and the second centre
    // 0.6805.
    const auto outcome = TwoSample::Compare(Sample(Spread(na, 0)), Sample(Spread(nb, t * se)));
    QVERIFY(outcome.hasResult());
    const QStringList texts = Shown(*outcome);
    QCOMPARE(texts[0], QString::number(df));
    // For a t from 1 up to 10, three significant digits are the same as the two decimals of the
    // display.
    QCOMPARE(texts[5], QString::number(t, 'g', 3));
    QCOMPARE(texts[6], verdict);
}

void TestTTestCore::tEqualToACriticalValueIsSignificantAtThatLevel_data() {
    // Sample 1 is -a, a, -a, a and sample 2 four equal values m, found so that t stored in single
    // precision is exactly TCrit05(6) = 2.447 or TCrit01(6) = 3.707, or the next single below.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("m");
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("verdict");
    const float crit05 = MdlStats::TCrit05(6);
    const float crit01 = MdlStats::TCrit01(6);
    // The largest single below the critical value, so the rows on either side of the limit differ
    // by one step of the type.
    const float below05 = std::nextafter(crit05, 0.0f);
    const float below01 = std::nextafter(crit01, 0.0f);
    // The squares of sample 1 add up to 4a^2 and sample 2 adds none, so the standard error is a /
    // sqrt(3) and m is t * a / sqrt(3): 2.447 * 0.5 / 1.7320508 = 0.70639. If the critical values
    // change, each m has to be found anew.
    QTest::newRow("t = TCrit05") << "0.5"
                                 << "0.70638806" << crit05 << kAtP05;
    QTest::newRow("t just below TCrit05") << "0.5"
                                          << "0.706388" << below05 << kNotSignificant;
    QTest::newRow("t = TCrit01") << "3.5"
                                 << "7.490831" << crit01 << kAtP01;
    QTest::newRow("t just below TCrit01") << "3.5"
                                          << "7.4908304" << below01 << kAtP05;
}

void TestTTestCore::tEqualToACriticalValueIsSignificantAtThatLevel() {
    QFETCH(QString, a);
    QFETCH(QString, m);
    QFETCH(float, t);
    QFETCH(QString, verdict);
    const SampleValues one = Sample({"-" + a, a, "-" + a, a});
    const SampleValues two = Sample(Repeated(4, m));
    const auto outcome = TwoSample::Compare(one, two);
    QVERIFY(outcome.hasResult());
    QVERIFY(outcome->figures.t.has_value());
    // Bits are compared because QCOMPARE on two floats allows a relative difference of about
    // 1E-05. The neighbouring single is only 2.4E-07 away and would pass.
    QCOMPARE(std::bit_cast<std::uint32_t>(*outcome->figures.t), std::bit_cast<std::uint32_t>(t));
    QCOMPARE(Shown(*outcome)[6], verdict);
    ExpectExactFigures(one, two, outcome->figures);
}

void TestTTestCore::tWithoutAValueSaysWhy_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("four 5s, four 6s")
        << Repeated(4, "5") << Repeated(4, "6")
        << QStringList{"6", "5", "6", "-1", "0", "undefined", kAllEqual};
    // 0.1 has no exact binary form, so a mean rounded on the way could miss the common value and
    // leave a false spread. The samples also agree with each other, and the answer is still
    // "undefined", not "no significant difference".
    QTest::newRow("seven 0.1s, five 0.1s")
        << Repeated(7, "0.1") << Repeated(5, "0.1")
        << QStringList{"10", "0.1", "0.1", "0", "0", "undefined", kAllEqual};
    QTest::newRow("large equal values, four 3s")
        << Repeated(6, "123456.7") << Repeated(4, "3")
        << QStringList{"8", "123456.7", "3", "123453.7", "0", "undefined", kAllEqual};
    // Both means read 1E+07 in seven significant digits, while the difference comes from the means
    // themselves and still shows -1.
    QTest::newRow("1001 values of 10000000, four of 10000001")
        << Repeated(1001, "10000000") << Repeated(4, "10000001")
        << QStringList{"1003", "1E+07", "1E+07", "-1", "0", "undefined", kAllEqual};
    // A tiny spread beside a large difference: t lies beyond the single range.
    QTest::newRow("t beyond the single range")
        << QStringList{"1E-20", "2E-20", "1E-20", "2E-20"} << Repeated(4, "9E18")
        << QStringList{"6", "1.5E-20", "9E+18", "-9E+18", "2.9E-21", "undefined", kTooLittleSpread};
}

void TestTTestCore::tWithoutAValueSaysWhy() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, texts);
    const auto outcome = TwoSample::Compare(Sample(first), Sample(second));
    // An undefined t is no refusal: the means, the difference and the standard error are still
    // given.
    QVERIFY(outcome.hasResult());
    QCOMPARE(Shown(*outcome), texts);
    QVERIFY(!outcome->figures.t.has_value());
    QVERIFY(!outcome->figures.verdict.has_value());
}

void TestTTestCore::tooFewValuesAreRefused_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("no values") << QStringList{} << QStringList{};
    // The minimum holds for each sample by itself: 3 and 4 values would leave 5 degrees of
    // freedom, and are refused all the same.
    QTest::newRow("3 values in sample 1")
        << QStringList{"1", "2", "3"} << QStringList{"5", "6", "7", "8"};
    QTest::newRow("3 values in sample 2")
        << QStringList{"1", "2", "3", "4"} << QStringList{"5", "6", "7"};
}

void TestTTestCore::tooFewValuesAreRefused() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    const SampleValues one = Sample(first);
    const SampleValues two = Sample(second);
    const auto outcome = TwoSample::Compare(one, two);
    QVERIFY(!outcome.hasResult());
    QCOMPARE(outcome.why(), TwoSample::Refused::TooFewValues);
    QCOMPARE(TwoSample::RefusalText(outcome.why()),
             "Insufficient data. More than 3 values required.");
    // The entry window asks the same of each sample as its Calculate is pressed.
    QCOMPARE(TwoSample::SizeRefusal(one).has_value(), first.size() < 4);
    // Where just one sample is short, only that one is refused, so the message can be tied to the
    // sample that needs more values.
    QCOMPARE(TwoSample::SizeRefusal(two).has_value(), second.size() < 4);
}

void TestTTestCore::aFullSampleRefusesAValue() {
    SampleValues sample = TwoSample::NewSample();
    for (int i = 0; i < std::numeric_limits<std::int16_t>::max(); ++i)
        QVERIFY(!MdlStats::AddOrRefuse(sample, 1.0f));
    const auto refusal = MdlStats::AddOrRefuse(sample, 1.0f);
    QVERIFY(refusal.has_value());
    QCOMPARE(QString::fromStdString(refusal->message), EntryMessages::kSampleFull);
    // A refused value leaves the sample as it was.
    QCOMPARE(sample.count(), std::numeric_limits<std::int16_t>::max());
}

// Values whose squares add up past the single range are compared all the same: 1 to 4 and 5 to
// 8 times 2^62 (R 4.2: means 1.152922E+19 and 2.997596E+19, SE 4.209874E+18, t 4.38).
void TestTTestCore::valuesBeyondTheRangeOfTheSumsAreCompared() {
    // These are 1 to 4 times 2^62, which singles hold exactly. Their squares add up to 30 * 2^124,
    // about 6.4E+38, past the largest single of 3.4E+38.
    const QStringList one{"4611686018427387904", "9223372036854775808", "13835058055282163712",
                          "18446744073709551616"};
    const QStringList two{"23058430092136939520", "27670116110564327424", "32281802128991715328",
                          "36893488147419103232"};
    const auto outcome = TwoSample::Compare(Sample(one), Sample(two));
    QVERIFY(outcome);
    // The parentheses keep the macro from splitting its argument at the commas, which braces don't
    // prevent. t is 4.38 as for plain 1 to 4 and 5 to 8, since a common factor cancels out.
    QCOMPARE(Shown(*outcome), (QStringList{"6", "1.152922E+19", "2.997596E+19", "-1.844674E+19",
                                           "4.209874E+18", "4.38", kAtP01}));
}

void TestTTestCore::eachSampleGivesItsValuesMeanAndInterval() {
    // What a chart of the two samples draws: for 1 to 4 the standard error is 0.6455 and
    // TCrit05(3) = 3.182, so the interval is 2.5 +/- 2.05.
    const SampleValues one = Sample({"1", "2", "3", "4"});
    const SampleValues two = Sample({"5", "5", "5", "5", "5", "5"});
    const auto outcome = TwoSample::Compare(one, two);
    QVERIFY(outcome.hasResult());
    const TwoSample::SampleSummary& first = outcome->one;
    QCOMPARE(first.values, (std::vector<float>{1, 2, 3, 4}));
    QCOMPARE(first.mean, 2.5);
    // 12 is n * (n - 1) for four values: 5 / 12 = 0.4167, root 0.6455. The interval rests on this
    // sample's own spread and 3 degrees of freedom, not on the pooled 8 of the test.
    const long double se = std::sqrt(SumOfSquaresAboutMean(one.values()) / 12);
    const auto half = static_cast<double>(MdlStats::TCrit05(3) * se);
    // The bound is a few roundings of a double, much narrower than the relative 1E-12 that
    // QCOMPARE allows.
    QVERIFY(std::fabs(first.halfWidth95 - half) <= 1e-15 * half);
    const TwoSample::SampleSummary& second = outcome->two;
    // Parentheses make six values of 5; braces would make a list of the two values 6 and 5.
    QCOMPARE(second.values, std::vector<float>(6, 5.0f));
    QCOMPARE(second.mean, 5.0);
    QCOMPARE(second.halfWidth95, 0.0);
}

void TestTTestCore::chartIntervalsStayFiniteNearTheSingleRange() {
    // Values of +/-3E+38: the standard error of each mean, about 1.7E+38, times TCrit05(3)
    // lies beyond the largest single, yet the chart draws each interval where it is.
    const SampleValues one = Sample({"3E+38", "-3E+38", "3E+38", "-3E+38"});
    const SampleValues two = Sample({"1", "2", "3", "4"});
    const auto outcome = TwoSample::Compare(one, two);
    QVERIFY(outcome.hasResult());
    // std::get throws if the chart is of another kind, which fails the test.
    const auto chart = std::get<Chart::TTestChart>(TwoSample::ChartOf(*outcome));
    QVERIFY(std::isfinite(chart.first.interval95.low) &&
            std::isfinite(chart.first.interval95.high));
    // Four values 3E+38 from a mean of 0 give a standard error of 1.73E+38, and 3.182 times that
    // is about 5.5E+38.
    QVERIFY(chart.first.interval95.high > 3.4e38);
    QCOMPARE(chart.first.interval95.low, -chart.first.interval95.high);
}

// No application object is created, so tests added here can't rely on widgets or an event loop.
// The moc file below is needed because the class with Q_OBJECT is declared in a source file.
QTEST_APPLESS_MAIN(TestTTestCore)
#include "tst_t_test_core.moc"
