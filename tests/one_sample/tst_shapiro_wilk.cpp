// The Shapiro-Wilk test against R 4.2's shapiro.test, which implements the same published
// algorithm: W and p for every regime of the p (3 values, 4 to 11, 12 and more, up to 5,000),
// and the samples the test does not take.

#include "one_sample/shapiro_wilk.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace OneSample;
using MdlStats::NotApplicableReason;

namespace {

using Values = std::vector<double>;

// An empty optional is how ShapiroWilk answers a callback that tells it to stop. With
// AlwaysKeepGoing that cannot be the cause, so the helper asserts that a result came back and
// hands it over unwrapped.
MdlStats::ExactResult Test(const Values& values) {
    const auto result = ShapiroWilk(values, MdlStats::AlwaysKeepGoing);
    Q_ASSERT(result.has_value());
    return *result;
}

// Counting starts at 1 so that the values are those of R's sin(1:n), in radians. Starting at 0
// would give another sample, and the reference W and p would no longer apply.
Values Sines(int n) {
    Values values;
    for (int i = 1; i <= n; ++i)
        values.push_back(std::sin(static_cast<double>(i)));
    return values;
}

// iris$Sepal.Length[1:50] (setosa) and iris$Petal.Length (all 150).
const Values kSetosaSepal{5.1, 4.9, 4.7, 4.6, 5.0, 5.4, 4.6, 5.0, 4.4, 4.9, 5.4, 4.8, 4.8,
                          4.3, 5.8, 5.7, 5.4, 5.1, 5.7, 5.1, 5.4, 5.1, 4.6, 5.1, 4.8, 5.0,
                          5.0, 5.2, 5.2, 4.7, 4.8, 5.4, 5.2, 5.5, 4.9, 5.0, 5.5, 4.9, 4.4,
                          5.1, 5.0, 4.5, 4.4, 5.0, 5.1, 4.8, 5.1, 4.6, 5.3, 5.0};
const Values kPetalLength{
    1.4, 1.4, 1.3, 1.5, 1.4, 1.7, 1.4, 1.5, 1.4, 1.5, 1.5, 1.6, 1.4, 1.1, 1.2, 1.5, 1.3, 1.4, 1.7,
    1.5, 1.7, 1.5, 1.0, 1.7, 1.9, 1.6, 1.6, 1.5, 1.4, 1.6, 1.6, 1.5, 1.5, 1.4, 1.5, 1.2, 1.3, 1.4,
    1.3, 1.5, 1.3, 1.3, 1.3, 1.6, 1.9, 1.4, 1.6, 1.4, 1.5, 1.4, 4.7, 4.5, 4.9, 4.0, 4.6, 4.5, 4.7,
    3.3, 4.6, 3.9, 3.5, 4.2, 4.0, 4.7, 3.6, 4.4, 4.5, 4.1, 4.5, 3.9, 4.8, 4.0, 4.9, 4.7, 4.3, 4.4,
    4.8, 5.0, 4.5, 3.5, 3.8, 3.7, 3.9, 5.1, 4.5, 4.5, 4.7, 4.4, 4.1, 4.0, 4.4, 4.6, 4.0, 3.3, 4.2,
    4.2, 4.2, 4.3, 3.0, 4.1, 6.0, 5.1, 5.9, 5.6, 5.8, 6.6, 4.5, 6.3, 5.8, 6.1, 5.1, 5.3, 5.5, 5.0,
    5.1, 5.3, 5.5, 6.7, 6.9, 5.0, 5.7, 4.9, 6.7, 4.9, 5.7, 6.0, 4.8, 4.9, 5.6, 5.8, 6.1, 6.4, 5.6,
    5.1, 5.6, 6.1, 5.6, 5.5, 4.8, 5.4, 5.6, 5.1, 5.1, 5.9, 5.7, 5.2, 5.0, 5.2, 5.4, 5.1};

} // namespace

// Qt Test keeps column data in metatypes, so a type used in addColumn and QFETCH has to be
// declared to Qt. The macro specialises a Qt template and therefore has to stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(MdlStats::NotApplicableReason)

class TestShapiroWilk : public QObject {
    Q_OBJECT
private slots:
    void publishedSamples_data();
    void publishedSamples();
    void samplesTheTestDoesNotTake_data();
    void samplesTheTestDoesNotTake();
    void stopsWhenAsked();
};

// The sizes sit on both sides of the points where the calculation of p changes: 3 alone, then 4 to
// 11, then 50, 150 and the upper limit of 5,000.
void TestShapiroWilk::publishedSamples_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("p");
    QTest::newRow("3 values") << Values{1, 2, 4} << 0.9642857143 << 0.636886845;
    QTest::newRow("4 values") << Values{1, 2, 3, 10} << 0.8068856646 << 0.1151529818;
    QTest::newRow("5 values") << Values{2.1, 3.3, 1.2, 5.5, 4.1} << 0.9865689774 << 0.9663568445;
    // The spread is tiny beside the size of the values: the squared deviations add up to about
    // 0.233, while the squares themselves add up to about 6e12. Subtracting such sums from each
    // other would lose the digits that W needs.
    QTest::newRow("6 values near 1e6")
        << Values{1e6 + 0.1, 1e6 + 0.3, 1e6 + 0.2, 1e6 + 0.7, 1e6 + 0.4, 1e6 + 0.5} << 0.9825867832
        << 0.9636699102;
    QTest::newRow("11 values") << Values{148, 154, 158, 160, 161, 162, 166, 170, 182, 195, 236}
                               << 0.788814694835 << 0.006703814057;
    QTest::newRow("iris setosa sepal length") << kSetosaSepal << 0.9776985498 << 0.4595131518;
    QTest::newRow("iris petal length") << kPetalLength << 0.8762680553 << 7.412263006e-10;
    // R shapiro.test(sin(1:5000)).
    QTest::newRow("5,000 values") << Sines(5000) << 0.8994461786 << 2.650268853e-49;
}

void TestShapiroWilk::publishedSamples() {
    QFETCH(Values, values);
    QFETCH(double, w);
    QFETCH(double, p);
    const MdlStats::ExactResult result = Test(values);
    QCOMPARE(result.method, MdlStats::PMethod::Exact);
    // W lies between 0 and 1, so an absolute tolerance fits it. A missing statistic counts as 0,
    // which is far from each expected W and so fails the check.
    QVERIFY2(std::fabs(result.statistic.value_or(0) - w) <= 1e-9,
             qPrintable(QString::number(result.statistic.value_or(0), 'g', 12)));
    // The tolerance is relative because p goes down to 2.65e-49. There it allows about 2.65e-56,
    // whereas a fixed tolerance would accept 0 as well.
    QVERIFY2(std::fabs(result.p - p) <= 1e-7 * p, qPrintable(QString::number(result.p, 'g', 12)));
}

// The two sizes lie just outside the accepted range of 3 to 5,000. The four equal values are
// enough in number, so the only reason left to refuse them is their lack of spread.
void TestShapiroWilk::samplesTheTestDoesNotTake_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<NotApplicableReason>("reason");
    QTest::newRow("2 values") << Values{1, 2} << NotApplicableReason::TooFewValues;
    QTest::newRow("5,001 values") << Sines(5001) << NotApplicableReason::TooManyValues;
    QTest::newRow("no spread") << Values{4, 4, 4, 4} << NotApplicableReason::NoSpread;
}

// A refused sample still gives a result, with a method of NotApplicable and a reason. It must not
// be confused with the empty optional that means the calculation was stopped.
void TestShapiroWilk::samplesTheTestDoesNotTake() {
    QFETCH(Values, values);
    QFETCH(NotApplicableReason, reason);
    const MdlStats::ExactResult result = Test(values);
    QCOMPARE(result.method, MdlStats::PMethod::NotApplicable);
    QCOMPARE(result.reason, reason);
}

// The sample is one that publishedSamples shows to be accepted, so an empty result can only come
// from the callback's false.
void TestShapiroWilk::stopsWhenAsked() {
    QVERIFY(!ShapiroWilk(kSetosaSepal, [](double) { return false; }).has_value());
}

QTEST_APPLESS_MAIN(TestShapiroWilk)
#include "tst_shapiro_wilk.moc"
