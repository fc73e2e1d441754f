// The report's figures against R 4.2 on published data: iris (Anderson 1935, Fisher 1936),
// sleep (Cushny and Peebles 1905, as in R's datasets), Darwin's Zea mays (Fisher 1935, heights
// in inches), Mendel's pea counts (1866) and HairEyeColor (Snee 1974). Where a figure is not in
// R's output it is computed in R from its definition, as the comment beside it says.

#include "contingency/contingency_report.h"
#include "correlation/correlation_core.h"
#include "correlation/correlation_report.h"
#include "genetic_ratios/genetic_ratios_report.h"
#include "one_sample/one_sample_report.h"
#include "stats/number_rules.h"
#include "stats/report.h"
#include "two_sample/t_test_core.h"
#include "two_sample/t_test_report.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using Report::Missing;
using Report::Statistic;

namespace {

// Stands for "the row must not have this figure" in the expected columns. NaN is unequal even to
// itself, so it has to be recognised with std::isnan, as Agrees does.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

const std::vector<float> kSetosaLength{5.1f, 4.9f, 4.7f, 4.6f, 5.0f, 5.4f, 4.6f, 5.0f, 4.4f, 4.9f,
                                       5.4f, 4.8f, 4.8f, 4.3f, 5.8f, 5.7f, 5.4f, 5.1f, 5.7f, 5.1f,
                                       5.4f, 5.1f, 4.6f, 5.1f, 4.8f, 5.0f, 5.0f, 5.2f, 5.2f, 4.7f,
                                       4.8f, 5.4f, 5.2f, 5.5f, 4.9f, 5.0f, 5.5f, 4.9f, 4.4f, 5.1f,
                                       5.0f, 4.5f, 4.4f, 5.0f, 5.1f, 4.8f, 5.1f, 4.6f, 5.3f, 5.0f};
// Each width belongs to the flower at the same position in kSetosaLength. The order matters,
// because the correlation pairs the two lists by index.
const std::vector<float> kSetosaWidth{3.5f, 3.0f, 3.2f, 3.1f, 3.6f, 3.9f, 3.4f, 3.4f, 2.9f, 3.1f,
                                      3.7f, 3.4f, 3.0f, 3.0f, 4.0f, 4.4f, 3.9f, 3.5f, 3.8f, 3.8f,
                                      3.4f, 3.7f, 3.6f, 3.3f, 3.4f, 3.0f, 3.4f, 3.5f, 3.4f, 3.2f,
                                      3.1f, 3.4f, 4.1f, 4.2f, 3.1f, 3.2f, 3.5f, 3.6f, 3.0f, 3.4f,
                                      3.5f, 2.3f, 3.2f, 3.5f, 3.8f, 3.0f, 3.8f, 3.2f, 3.7f, 3.3f};
const std::vector<float> kVersicolorLength{
    7.0f, 6.4f, 6.9f, 5.5f, 6.5f, 5.7f, 6.3f, 4.9f, 6.6f, 5.2f, 5.0f, 5.9f, 6.0f,
    6.1f, 5.6f, 6.7f, 5.6f, 5.8f, 6.2f, 5.6f, 5.9f, 6.1f, 6.3f, 6.1f, 6.4f, 6.6f,
    6.8f, 6.7f, 6.0f, 5.7f, 5.5f, 5.5f, 5.8f, 6.0f, 5.4f, 6.0f, 6.7f, 6.3f, 5.6f,
    5.5f, 5.5f, 6.1f, 5.8f, 5.0f, 5.6f, 5.7f, 5.7f, 6.2f, 5.1f, 5.7f};
const std::vector<float> kSleepOne{0.7f, -1.6f, -0.2f, -1.2f, -0.1f, 3.4f, 3.7f, 0.8f, 0.0f, 2.0f};
// The values -0.1, 0.8 and 3.4 are also in kSleepOne. These ties between the samples are what
// gives the Mann-Whitney U its half, 25.5.
const std::vector<float> kSleepTwo{1.9f, 0.8f, 1.1f, 0.1f, -0.1f, 4.4f, 5.5f, 1.6f, 4.6f, 3.4f};
const std::vector<float> kZeaCrossed{23.5f,  12.0f,   21.0f,   22.0f,  19.125f,
                                     21.5f,  22.125f, 20.375f, 18.25f, 21.625f,
                                     23.25f, 21.0f,   22.125f, 23.0f,  12.0f};
// Position matters here too: the two Zea lists serve both as independent samples and, index by
// index, as pairs for the correlation.
const std::vector<float> kZeaSelfed{17.375f, 20.375f, 20.0f,  20.0f, 18.375f,
                                    18.625f, 18.625f, 15.25f, 16.5f, 18.0f,
                                    16.25f,  18.0f,   12.75f, 15.5f, 18.0f};

// Starts from TwoSample::NewSample so that the values are collected in the form the two-sample
// analysis sets up for itself.
MdlStats::SampleValues Sample(const std::vector<float>& values) {
    MdlStats::SampleValues sample = TwoSample::NewSample();
    for (const float x : values)
        sample.add(x);
    return sample;
}

// The one-sample counterpart of Sample, with its own construction of SampleValues. Named and
// missing keep each helper with its own analysis.
MdlStats::SampleValues Described(const std::vector<float>& values) {
    MdlStats::SampleValues sample(4);
    for (const float x : values)
        sample.add(x);
    return sample;
}

// The length of x drives the loop, so y has to be at least as long.
MdlStats::PairValues Pairs(const std::vector<float>& x, const std::vector<float>& y) {
    MdlStats::PairValues pairs;
    for (std::size_t i = 0; i < x.size(); ++i)
        pairs.add(x[i], y[i]);
    return pairs;
}

// Observed counts come first and the predicted ratio second. The number of phenotypes is taken
// from the observed list, so the predicted list must not be shorter.
Report::Table Ratio(std::vector<float> observed, std::vector<float> predicted) {
    GeneticRatios::RatioCounts counts;
    counts.phenotypes = static_cast<std::int16_t>(observed.size());
    for (std::size_t i = 0; i < observed.size(); ++i) {
        counts.observed[i] = observed[i];
        counts.predicted[i] = predicted[i];
    }
    // The result of TestFit is dereferenced without a check, so the helper is only for counts that
    // the test accepts.
    return GeneticRatios::ReportOf(*GeneticRatios::TestFit(counts));
}

// The number of columns is read from the first row, so there must be at least one row and all rows
// must be equally long.
Report::Table Grid(const std::vector<std::vector<float>>& cells) {
    Contingency::ObservedTable table;
    table.rows = static_cast<std::int16_t>(cells.size());
    table.cols = static_cast<std::int16_t>(cells.front().size());
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            table.counts[r][c] = cells[r][c];
    return Contingency::ReportOf(*Contingency::TestIndependence(table));
}

// HairEyeColor summed over sex: hair Black, Brown, Red, Blond by eye Brown, Blue, Hazel, Green.
const std::vector<std::vector<float>> kHairEye{
    {68, 20, 15, 5}, {119, 84, 54, 29}, {26, 17, 14, 14}, {7, 94, 10, 16}};

// The data rows carry only a name, and each test builds the table afresh from it. A new data set
// therefore needs a branch here before a row can use it.
Report::Table Named(const QString& name) {
    if (name == "setosa")
        return OneSample::ReportOf(*OneSample::Describe(Described(kSetosaLength)));
    // The second sleep sample has a negative value, -0.1, which makes it the case for the signed
    // form of the one-sample sentence.
    if (name == "sleep 2")
        return OneSample::ReportOf(*OneSample::Describe(Described(kSleepTwo)));
    if (name == "setosa, versicolor")
        return TwoSample::ReportOf(
            *TwoSample::Compare(Sample(kSetosaLength), Sample(kVersicolorLength)));
    if (name == "sleep")
        return TwoSample::ReportOf(*TwoSample::Compare(Sample(kSleepOne), Sample(kSleepTwo)));
    if (name == "Zea mays")
        return TwoSample::ReportOf(*TwoSample::Compare(Sample(kZeaCrossed), Sample(kZeaSelfed)));
    if (name == "setosa pairs")
        return Correlation::ReportOf(*Correlation::Compute(Pairs(kSetosaLength, kSetosaWidth)));
    if (name == "Zea mays pairs")
        return Correlation::ReportOf(*Correlation::Compute(Pairs(kZeaCrossed, kZeaSelfed)));
    if (name == "Mendel 9:3:3:1")
        return Ratio({315, 108, 101, 32}, {9, 3, 3, 1});
    if (name == "Mendel 3:1")
        return Ratio({5474, 1850}, {3, 1});
    if (name == "hair, eye")
        return Grid(kHairEye);
    // The upper left corner of kHairEye, which gives a 2 x 2 table with large counts in every
    // cell.
    if (name == "black, brown")
        return Grid({{68, 20}, {119, 84}});
    // The zero would make the plain odds ratio 3 * 4 / (1 * 0), so this table exercises the
    // handling of an empty cell.
    if (name == "empty cell")
        return Grid({{3, 1}, {0, 4}});
    // qFatal ends the program, so a mistyped name cannot pass unnoticed and no table has to be
    // returned after it.
    qFatal("no table %s", qPrintable(name));
}

// The pointer leads into the caller's table, so that table has to be kept in a variable for as
// long as the row is used. A statistic without a row gives null.
const Report::Row* RowOf(const Report::Table& table, Statistic statistic) {
    for (const Report::Row& row : table.rows)
        if (row.statistic == statistic)
            return &row;
    return nullptr;
}

// Agreement to about 6 significant digits: the data are held in single precision, R's in
// double, and R's output is read to 10 digits.
void Agrees(std::optional<double> actual, double expected, const char* what) {
    // An expected NaN demands that the figure is absent, so a row that shows a p or an interval it
    // should not have fails too. The QVERIFY2 and QFAIL macros return from this helper only: the
    // failure is recorded and the caller goes on to its next figure.
    if (std::isnan(expected)) {
        QVERIFY2(!actual, what);
        return;
    }
    QVERIFY2(actual, what);
    // The tolerance is relative, so a p of 8.99e-18 is held to about 9e-23. The floor of 1e-300
    // keeps it above zero when the expected value is 0.
    const double tolerance = 1e-5 * std::max(std::fabs(expected), 1e-300);
    if (std::fabs(*actual - expected) > tolerance)
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")
                             .arg(QString::fromLatin1(what))
                             .arg(*actual, 0, 'g', 12)
                             .arg(expected, 0, 'g', 12)));
}

} // namespace

// Qt Test pairs the slots by name: it calls figures_data() first and then runs figures() once for
// each row added there, and likewise for the others. A renamed slot needs its partner renamed with
// it.
class TestReportFigures : public QObject {
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void rowsInOrder_data();
    void rowsInOrder();
    void missing_data();
    void missing();
    void exactRows_data();
    void exactRows();
    void sentence_data();
    void sentence();
    void texts_data();
    void texts();
};

void TestReportFigures::figures_data() {
    QTest::addColumn<QString>("table");
    // The enum travels through the column as an int, and the test casts it back.
    QTest::addColumn<int>("statistic");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("p");
    const auto add = [](const char* table, Statistic s, double value, double lower, double upper,
                        double p) {
        // One table has many rows here, so the statistic's number is added to the row's name to
        // tell them apart in the output.
        QTest::addRow("%s %d", table, static_cast<int>(s))
            << QString::fromLatin1(table) << static_cast<int>(s) << value << lower << upper << p;
    };
    // mean, sd, median, min, max; t.test(x)$conf.int. Skewness G1 and excess kurtosis G2 from
    // their sample formulas in R, p = 2 * pnorm(-abs(G / SE)).
    add("setosa", Statistic::N, 50, kNone, kNone, kNone);
    // The interval is the mean plus and minus t times the standard error: with 49 degrees of
    // freedom, 2.0096 * 0.04985 = 0.1002 on either side of 5.006.
    add("setosa", Statistic::Mean, 5.006, 4.905823539, 5.106176461, kNone);
    add("setosa", Statistic::StandardDeviation, 0.3524896872, kNone, kNone, kNone);
    add("setosa", Statistic::StandardError, 0.04984956963, kNone, kNone, kNone);
    add("setosa", Statistic::Median, 5, kNone, kNone, kNone);
    add("setosa", Statistic::Minimum, 4.3, kNone, kNone, kNone);
    add("setosa", Statistic::Maximum, 5.8, kNone, kNone, kNone);
    // For n = 50 the standard error of the skewness is sqrt(6 * 50 * 49 / (48 * 51 * 53)) =
    // 0.3366. The ratio 0.1201 / 0.3366 = 0.357 then gives the two-sided normal p of 0.721.
    add("setosa", Statistic::Skewness, 0.120086986, kNone, kNone, 0.7212685538);
    add("setosa", Statistic::Kurtosis, -0.2526887962, kNone, kNone, 0.7026408981);
    add("sleep 2", Statistic::Mean, 2.33, 0.8976775394, 3.762322461, kNone);
    // With 10 values the median is the mean of the two in the middle, 1.6 and 1.9.
    add("sleep 2", Statistic::Median, 1.75, kNone, kNone, kNone);
    add("sleep 2", Statistic::Skewness, 0.3858055076, kNone, kNone, 0.5744260705);
    add("sleep 2", Statistic::Kurtosis, -1.421167166, kNone, kNone, 0.2868107386);

    // t.test(var.equal = TRUE), t.test(), var.test(). Hedges' g: J = gamma(df/2) /
    // (sqrt(df/2) gamma((df-1)/2)), its interval from uniroot on pt(t, df, ncp) = .975 and .025.
    add("setosa, versicolor", Statistic::NSample1, 50, kNone, kNone, kNone);
    add("setosa, versicolor", Statistic::MeanSample2, 5.936, 5.789305, 6.082695, kNone);
    // Differences are the first sample minus the second, 5.006 - 5.936. The sign of t and of
    // Hedges' g follows from this.
    add("setosa, versicolor", Statistic::DifferenceOfMeans, -0.93, -1.1054165138, -0.7545834862,
        kNone);
    add("setosa, versicolor", Statistic::TPooled, -10.520986, kNone, kNone, 8.985235037e-18);
    add("setosa, versicolor", Statistic::DegreesOfFreedomPooled, 98, kNone, kNone, kNone);
    // With samples of equal size Welch's t equals the pooled t. Only the degrees of freedom
    // differ, 86.5 against 98, and with them the p and the interval.
    add("setosa, versicolor", Statistic::TWelch, -10.520986, kNone, kNone, 3.746742614e-17);
    add("setosa, versicolor", Statistic::DegreesOfFreedomWelch, 86.538002, kNone, kNone, kNone);
    add("setosa, versicolor", Statistic::DifferenceOfMeansWelch, -0.93, -1.1057073727,
        -0.7542926273, kNone);
    // t * sqrt(1/50 + 1/50) = -10.521 * 0.2 = -2.104 is the uncorrected effect. The small-sample
    // factor J, about 0.9923 for 98 degrees of freedom, brings it to -2.088.
    add("setosa, versicolor", Statistic::HedgesG, -2.088045619, -2.570900057, -1.598207806, kNone);
    // The first sample's variance is divided by the second's, so a ratio below 1 means that the
    // first sample varies less.
    add("setosa, versicolor", Statistic::VarianceRatio, 0.46634291, 0.2646384901, 0.8217841351,
        0.008657188);
    add("sleep", Statistic::TPooled, -1.8608135, kNone, kNone, 0.07918671);
    // The interval includes 0, in agreement with a pooled p of 0.079, above .05. The interval of
    // Hedges' g below includes 0 as well.
    add("sleep", Statistic::DifferenceOfMeans, -1.58, -3.3638740323, 0.2038740323, kNone);
    add("sleep", Statistic::TWelch, -1.8608135, kNone, kNone, 0.07939414);
    add("sleep", Statistic::DegreesOfFreedomWelch, 17.776474, kNone, kNone, kNone);
    add("sleep", Statistic::HedgesG, -0.7969352392, -1.665171791, 0.09140773281, kNone);
    add("sleep", Statistic::VarianceRatio, 0.79834262, 0.1982970135, 3.2141227164, 0.7427199);
    add("Zea mays", Statistic::MeanSample1, 20.19166667, 18.18866925, 22.19466409, kNone);
    add("Zea mays", Statistic::StandardDeviationSample2, 2.051676144, kNone, kNone, kNone);
    add("Zea mays", Statistic::TPooled, 2.4371127, kNone, kNone, 0.02141448);
    add("Zea mays", Statistic::DifferenceOfMeansWelch, 2.616666667, 0.390956592, 4.842376741,
        kNone);
    add("Zea mays", Statistic::HedgesG, 0.8658197963, 0.1268524839, 1.590816054, kNone);
    add("Zea mays", Statistic::VarianceRatio, 3.1078941, 1.04341204, 9.25713455, 0.04207855);

    // cor.test()
    add("setosa pairs", Statistic::NPairs, 50, kNone, kNone, kNone);
    // The interval comes from Fisher's z: atanh(0.7425) = 0.956, plus and minus 1.96 / sqrt(47) =
    // 0.286, turned back with tanh into 0.585 and 0.846.
    add("setosa pairs", Statistic::R, 0.7425466857, 0.5851391379, 0.8460314079, 6.709843e-10);
    add("setosa pairs", Statistic::RSquared, 0.7425466857 * 0.7425466857, kNone, kNone, kNone);
    add("Zea mays pairs", Statistic::R, -0.3347552571, -0.7230308356, 0.2142472856, 0.2226164);

    // chisq.test(o, p = ratio); with Yates' correction sum((abs(o - e) - 0.5)^2 / e) and
    // pchisq in R (chisq.test corrects only tables).
    add("Mendel 9:3:3:1", Statistic::N, 556, kNone, kNone, kNone);
    add("Mendel 9:3:3:1", Statistic::ChiSquared, 0.47002398, kNone, kNone, 0.9254259);
    add("Mendel 9:3:3:1", Statistic::DegreesOfFreedom, 3, kNone, kNone, kNone);
    // The smallest share of the ratio is 1 in 16, and 556 / 16 = 34.75.
    add("Mendel 9:3:3:1", Statistic::SmallestExpectedCount, 34.75, kNone, kNone, kNone);
    // With two phenotypes the ChiSquared row holds the corrected value. The counts are 19 away
    // from the expected 5493 and 1831, so 18.5^2 * (1/5493 + 1/1831) = 0.2492, while the
    // uncorrected row uses 19^2 and gives 0.2629.
    add("Mendel 3:1", Statistic::ChiSquared, 0.249226288, kNone, kNone, 0.6176203995);
    add("Mendel 3:1", Statistic::ChiSquaredWithoutYates, 0.26288003, kNone, kNone, 0.6081484);
    add("Mendel 3:1", Statistic::SmallestExpectedCount, 1831, kNone, kNone, kNone);

    // chisq.test(margin.table(HairEyeColor, c(1, 2))); V = sqrt(X^2 / (n (k - 1))). For the
    // 2 x 2 corner, chisq.test with and without correct, phi = (ad - bc) / sqrt of the margins'
    // product, and Woolf's odds ratio interval exp(log(OR) +/- qnorm(.975) sqrt(sum(1 / cells))).
    add("hair, eye", Statistic::N, 592, kNone, kNone, kNone);
    add("hair, eye", Statistic::ChiSquared, 138.28984, kNone, kNone, 2.325286787e-25);
    add("hair, eye", Statistic::DegreesOfFreedom, 9, kNone, kNone, kNone);
    // V is sqrt(138.29 / (592 * 3)) = 0.279, where 3 is one less than the smaller side of the 4 x
    // 4 table.
    add("hair, eye", Statistic::CramersV, 0.2790446233, kNone, kNone, kNone);
    // An expected count is the row total times the column total over the grand total. Red hair and
    // green eyes have the smallest, 71 * 64 / 592 = 7.68.
    add("hair, eye", Statistic::SmallestExpectedCount, 7.675675676, kNone, kNone, kNone);
    add("black, brown", Statistic::ChiSquared, 8.5048602, kNone, kNone, 0.003541991);
    add("black, brown", Statistic::ChiSquaredWithoutYates, 9.2992799, kNone, kNone, 0.00229244);
    // V is taken from the uncorrected chi-squared, sqrt(9.299 / 291) = 0.1788. In a 2 x 2 table
    // this equals the size of phi, so the two rows agree; the corrected 8.505 would give a smaller
    // figure.
    add("black, brown", Statistic::CramersV, 0.1787632183, kNone, kNone, kNone);
    add("black, brown", Statistic::Phi, 0.1787632183, kNone, kNone, kNone);
    // The odds ratio is 68 * 84 / (20 * 119) = 2.4.
    add("black, brown", Statistic::OddsRatio, 2.4, 1.355267534, 4.250083365, kNone);
    add("black, brown", Statistic::SmallestExpectedCount, 31.45017182, kNone, kNone, kNone);
    // The expected value has 0.5 added to all four cells because one of them is 0: 3.5 * 4.5 /
    // (1.5 * 0.5) = 21. The very wide interval comes from the small counts.
    add("empty cell", Statistic::OddsRatio, 21, 0.63914307, 689.9863594, kNone);
}

void TestReportFigures::figures() {
    QFETCH(QString, table);
    QFETCH(int, statistic);
    QFETCH(double, value);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, p);
    // The table is held in a local variable because RowOf returns a pointer into it.
    const Report::Table report = Named(table);
    const Report::Row* row = RowOf(report, static_cast<Statistic>(statistic));
    QVERIFY(row);
    const Report::Figures& f = row->figures;
    QVERIFY(!f.missing);
    Agrees(f.value, value, "value");
    // A row without an interval passes nullopt for both limits, so Agrees accepts it only where
    // the expected limits are kNone.
    Agrees(f.interval ? std::optional(f.interval->lower) : std::nullopt, lower, "lower");
    Agrees(f.interval ? std::optional(f.interval->upper) : std::nullopt, upper, "upper");
    Agrees(f.p, p, "p");
    // A figure with a p or an interval must also name the method it came from.
    if (f.p || f.interval)
        QVERIFY(f.method != Report::Method::None);
}

// These lists hold only the rows that are ready at once. The Shapiro-Wilk and Spearman rows are
// among them for these samples, while the t test's Mann-Whitney row is left to be computed later
// and so is not listed.
void TestReportFigures::rowsInOrder_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<std::vector<Statistic>>("statistics");
    using S = Statistic;
    QTest::newRow("one sample")
        << "setosa"
        << std::vector{S::N,        S::Mean,        S::StandardDeviation, S::StandardError,
                       S::Median,   S::Minimum,     S::Maximum,           S::Skewness,
                       S::Kurtosis, S::ShapiroWilkW};
    QTest::newRow("t test") << "sleep"
                            << std::vector{S::NSample1,
                                           S::NSample2,
                                           S::MeanSample1,
                                           S::MeanSample2,
                                           S::StandardDeviationSample1,
                                           S::StandardDeviationSample2,
                                           S::DifferenceOfMeans,
                                           S::TPooled,
                                           S::DegreesOfFreedomPooled,
                                           S::TWelch,
                                           S::DegreesOfFreedomWelch,
                                           S::DifferenceOfMeansWelch,
                                           S::HedgesG,
                                           S::VarianceRatio};
    QTest::newRow("correlation") << "setosa pairs"
                                 << std::vector{S::NPairs, S::R, S::RSquared, S::SpearmansRho};
    // The row without Yates' correction appears only where the correction applies, with one degree
    // of freedom: here, and in the 2 x 2 table below. With four phenotypes or a 4 x 4 table it is
    // absent.
    QTest::newRow("two phenotypes") << "Mendel 3:1"
                                    << std::vector{S::N, S::ChiSquared, S::ChiSquaredWithoutYates,
                                                   S::DegreesOfFreedom, S::SmallestExpectedCount};
    QTest::newRow("four phenotypes")
        << "Mendel 9:3:3:1"
        << std::vector{S::N, S::ChiSquared, S::DegreesOfFreedom, S::SmallestExpectedCount};
    QTest::newRow("2 x 2") << "black, brown" << std::vector{S::N,
                                                            S::ChiSquared,
                                                            S::ChiSquaredWithoutYates,
                                                            S::DegreesOfFreedom,
                                                            S::CramersV,
                                                            S::Phi,
                                                            S::OddsRatio,
                                                            S::SmallestExpectedCount};
    QTest::newRow("4 x 4") << "hair, eye"
                           << std::vector{S::N, S::ChiSquared, S::DegreesOfFreedom, S::CramersV,
                                          S::SmallestExpectedCount};
}

void TestReportFigures::rowsInOrder() {
    QFETCH(QString, table);
    QFETCH(std::vector<Statistic>, statistics);
    std::vector<Statistic> shown;
    // The loop keeps the temporary table alive until it ends, because rows is a member of it. Rows
    // with a later function are skipped, since their figures are still to come.
    for (const Report::Row& row : Named(table).rows)
        if (!row.later)
            shown.push_back(row.statistic);
    // Comparing whole vectors makes the order count, and an extra, repeated or lacking row fails
    // as well.
    QVERIFY(shown == statistics);
}

void TestReportFigures::missing_data() {
    // The number chooses the analysis in missing(): 0 for one sample, 1 for two samples and 2 for
    // a table with the two lists as its rows.
    QTest::addColumn<int>("analysis");
    QTest::addColumn<std::vector<float>>("one");
    QTest::addColumn<std::vector<float>>("two");
    QTest::addColumn<std::vector<Statistic>>("lacking");
    QTest::addColumn<int>("why");
    using S = Statistic;
    const int noSpread = static_cast<int>(Missing::NoSpread);
    // The mean, the SD of 0 and the other plain figures still exist for equal values. Only the
    // figures that divide by the spread are lacking. The second list is not used by this analysis.
    QTest::newRow("one sample, all equal")
        << 0 << std::vector<float>{2, 2, 2, 2} << std::vector<float>{}
        << std::vector{S::Skewness, S::Kurtosis, S::ShapiroWilkW} << noSpread;
    // Both variances are 0, so t, Hedges' g and Welch's degrees of freedom would all divide by 0.
    // The plain difference of means, 2 - 3 = -1, still has a value and is not listed.
    QTest::newRow("two samples, each all equal")
        << 1 << std::vector<float>{2, 2, 2, 2} << std::vector<float>{3, 3, 3, 3}
        << std::vector{S::TPooled,
                       S::TWelch,
                       S::DegreesOfFreedomWelch,
                       S::DifferenceOfMeansWelch,
                       S::HedgesG,
                       S::VarianceRatio}
        << noSpread;
    // The first sample's spread is enough for a standard error above 0, so both t tests go
    // through. Only the variance ratio, which divides by the second variance, is lacking.
    QTest::newRow("second sample all equal")
        << 1 << std::vector<float>{1, 2, 3, 4} << std::vector<float>{3, 3, 3, 3}
        << std::vector{S::VarianceRatio} << noSpread;
    // The row totals 4 and 7 and the column totals 8 and 3 are all positive, so the chi-squared
    // figures can still be computed. The odds ratio alone cannot take the -1.
    QTest::newRow("a count below 0")
        << 2 << std::vector<float>{5, -1} << std::vector<float>{3, 4} << std::vector{S::OddsRatio}
        << static_cast<int>(Missing::NegativeCount);
}

void TestReportFigures::missing() {
    QFETCH(int, analysis);
    QFETCH(std::vector<float>, one);
    QFETCH(std::vector<float>, two);
    QFETCH(std::vector<Statistic>, lacking);
    QFETCH(int, why);
    const Report::Table table =
        analysis == 0   ? OneSample::ReportOf(*OneSample::Describe(Described(one)))
        : analysis == 1 ? TwoSample::ReportOf(*TwoSample::Compare(Sample(one), Sample(two)))
                        : Grid({one, two});
    // The check works both ways: a listed row must be missing for the given reason, and each other
    // row that is ready must have a value.
    for (const Report::Row& row : table.rows) {
        if (row.later)
            continue;
        const bool expectLacking =
            std::find(lacking.begin(), lacking.end(), row.statistic) != lacking.end();
        const Report::Figures& f = row.figures;
        QCOMPARE(f.missing.has_value(), expectLacking);
        if (expectLacking) {
            QCOMPARE(static_cast<int>(*f.missing), why);
            // A reason takes the place of the figures, so a row must not show both.
            QVERIFY(!f.value && !f.interval && !f.p);
        } else {
            QVERIFY(f.value);
        }
    }
}

// The exact tests' rows, computed as the report window computes them (off its thread where the
// row says so): R 4.2's shapiro.test, cor.test(method = "spearman", exact = FALSE) (setosa's
// pairs are tied), binom.test and fisher.test; the multinomial and the tied Mann-Whitney p as
// their own tests compute them independently in R.
void TestReportFigures::exactRows_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("statistic");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("method");
    using M = Report::Method;
    const auto add = [](const char* table, Statistic s, double value, double p, M method) {
        // The table's name is enough for the row's name here, because each table is used once.
        QTest::newRow(table) << table << static_cast<int>(s) << value << p
                             << static_cast<int>(method);
    };
    add("setosa", Statistic::ShapiroWilkW, 0.9776985498, 0.4595131518, M::ShapiroWilkRoyston);
    // U counts the pairs in which the first sample's value is the larger one, with a tie counting
    // as a half: 24 such pairs and 3 ties give 25.5.
    add("sleep", Statistic::MannWhitneyU, 25.5, 0.0658165364, M::MannWhitneyExact);
    add("setosa pairs", Statistic::SpearmansRho, 0.7553374951, 2.316709641e-10, M::SpearmanT);
    // The tests on counts have a p but no statistic, so their value is expected to be absent.
    add("Mendel 9:3:3:1", Statistic::ExactTest, kNone, 0.9382220246, M::ExactMultinomial);
    add("Mendel 3:1", Statistic::ExactTest, kNone, 0.6081553874, M::ExactBinomial);
    add("black, brown", Statistic::FishersExactTest, kNone, 0.002219394588, M::FisherExact);
    // With the totals fixed there are 56 equally likely arrangements. The observed table accounts
    // for 4 and its mirror image for another 4, so p = 8/56 = 1/7.
    add("empty cell", Statistic::FishersExactTest, kNone, 0.1428571429, M::FisherExact);
}

void TestReportFigures::exactRows() {
    QFETCH(QString, table);
    QFETCH(int, statistic);
    QFETCH(double, value);
    QFETCH(double, p);
    QFETCH(int, method);
    const Report::Table report = Named(table);
    const Report::Row* row = RowOf(report, static_cast<Statistic>(statistic));
    QVERIFY(row != nullptr);
    // The exact test's row has to be the table's last one, and the report window's tests look for
    // it there.
    QVERIFY(row == &report.rows.back());
    // A later function is called directly here, in the test's own thread. It returns an optional,
    // and as it is never told to stop, the optional has to hold figures.
    const std::optional<Report::Figures> computed =
        row->later ? row->later(MdlStats::AlwaysKeepGoing) : row->figures;
    QVERIFY(computed.has_value());
    QCOMPARE(static_cast<int>(computed->method), method);
    Agrees(computed->value, value, "value");
    Agrees(computed->p, p, "p");
    // A standard error belongs to a Monte Carlo p, and none of these tables should need one.
    QVERIFY(!computed->pStandardError && !computed->missing);
}

void TestReportFigures::sentence_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("kind");
    // The figures are compared as a list, so their order is part of what is tested. For one sample
    // it is mean, SD, minimum, maximum, n and the two limits of the interval.
    QTest::addColumn<QStringList>("figures");
    using K = Report::SentenceKind;
    // Sentences use the typographic minus sign U+2212, so a plain hyphen in a figure would fail
    // the comparison.
    const QString minus = QStringLiteral("\u2212");
    QTest::newRow("one sample") << "setosa" << static_cast<int>(K::OneSample)
                                << QStringList{"5.01", "0.35", "4.30", "5.80",
                                               "50",   "4.91", "5.11"};
    // The SD of 2.0 leaves one decimal for the figures in the data's units, where setosa's SD of
    // 0.35 leaves two.
    QTest::newRow("one sample with negative values")
        << "sleep 2" << static_cast<int>(K::OneSampleSigned)
        << QStringList{"2.3", "2.0", minus + "0.1", "5.5", "10", "0.9", "3.8"};
    // The order is degrees of freedom, t, p, the difference with its limits, then Hedges' g with
    // its limits. The 98 shows that the sentence takes the pooled test and not Welch's.
    QTest::newRow("t test") << "setosa, versicolor" << static_cast<int>(K::TTest)
                            << QStringList{"98",           minus + "10.52", "< .001",
                                           minus + "0.93", minus + "1.11",  minus + "0.75",
                                           minus + "2.09", minus + "2.57",  minus + "1.60"};
    // The difference and its limits follow the data's precision with one decimal, while t and
    // Hedges' g have two.
    QTest::newRow("t test, p above .001")
        << "Zea mays" << static_cast<int>(K::TTest)
        << QStringList{"28", "2.44", "= .021", "2.6", "0.4", "4.8", "0.87", "0.13", "1.59"};
    // The 48 is n - 2, and t is r * sqrt(48 / (1 - r^2)) = 7.68. This t appears only in the
    // sentence and has no row in the table.
    QTest::newRow("correlation") << "setosa pairs" << static_cast<int>(K::Correlation)
                                 << QStringList{"0.74", "0.59",   "0.85", "48",
                                                "7.68", "< .001", "50"};
    QTest::newRow("genetic ratio") << "Mendel 9:3:3:1" << static_cast<int>(K::ChiSquared)
                                   << QStringList{"3", "0.47", "= .925", "556"};
    QTest::newRow("two phenotypes") << "Mendel 3:1" << static_cast<int>(K::ChiSquaredYates)
                                    << QStringList{"1", "0.25", "= .618", "7324"};
    QTest::newRow("contingency") << "hair, eye" << static_cast<int>(K::Contingency)
                                 << QStringList{"9", "138.29", "< .001", "592", "0.28"};
    // The sentence quotes the corrected chi-squared, 8.50 and not 9.30, with its p of .0035
    // rounded to .004. The last figure is Cramer's V.
    QTest::newRow("2 x 2") << "black, brown" << static_cast<int>(K::ContingencyYates)
                           << QStringList{"1", "8.50", "= .004", "291", "0.18"};
}

void TestReportFigures::sentence() {
    QFETCH(QString, table);
    QFETCH(int, kind);
    QFETCH(QStringList, figures);
    const Report::Sentence sentence = Named(table).sentence;
    QCOMPARE(static_cast<int>(sentence.kind), kind);
    QStringList shown;
    for (const std::string& figure : sentence.figures)
        shown << QString::fromStdString(figure);
    QCOMPARE(shown, figures);
}

void TestReportFigures::texts_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    // The texts are already formatted when the rows are built, so texts() only has to compare
    // strings. The expected text is read as UTF-8 because some of it contains the minus sign
    // U+2212.
    const auto add = [](const char* name, const std::string& shown, const char* expected) {
        QTest::newRow(name) << QString::fromStdString(shown) << QString::fromUtf8(expected);
    };
    add("value, 4 digits", Report::ValueText(5.0059), "5.006");
    add("value, trailing zeros dropped", Report::ValueText(2.5), "2.5");
    // Rounding to four digits carries over to 10.00, and the zeros are then dropped.
    add("value, rounds up a place", Report::ValueText(9.99961), "10");
    add("value, negative", Report::ValueText(-10.520986), "-10.52");
    // Beyond four significant digits the places are filled with zeros, so 123456.7 becomes 123500.
    // Ten million and more, as in the next case, is shown with an exponent.
    add("value, large", Report::ValueText(123456.7), "123500");
    add("value, exponent", Report::ValueText(1.234567e7), "1.235E+07");
    // The second argument marks a whole number and keeps all its digits. With four significant
    // digits 32767 would turn into 32770.
    add("value, whole", Report::ValueText(32767, true), "32767");
    add("p, plain", Report::PText(0.0086572), "0.00866");
    add("p, smallest plain", Report::PText(0.000123456), "0.000123");
    add("p, below 0.0001", Report::PText(8.985235e-18), "8.99E-18");
    add("p, far below", Report::PText(2.3e-250), "2.3E-250");
    add("p, 1", Report::PText(1), "1");
    add("APA, exact", Report::ApaP(0.0321), "= .032");
    add("APA, just at .001", Report::ApaP(0.001), "= .001");
    // 0.000999 would round to .001, so the comparison with .001 has to be made on the unrounded p.
    add("APA, below .001", Report::ApaP(0.000999), "< .001");
    // Three decimals would turn 0.9996 into 1.000, so it is given as a bound instead.
    add("APA, near 1", Report::ApaP(0.9996), "> .999");
    // Fixed writes U+2212, whereas ValueText above keeps the plain hyphen for negative values.
    add("fixed, minus of print", Report::Fixed(-0.93, 2), "\u22120.93");
    // -0.001 rounds to zero at two decimals, and the sign has to go with it.
    add("fixed, negative zero unsigned", Report::Fixed(-0.001, 2), "0.00");
    // The smaller the SD, the more decimals: 0.35 calls for two and 35 for none.
    QTest::newRow("decimals for an SD of 0.35")
        << QString::number(Report::DecimalsFor(0.3525)) << "2";
    QTest::newRow("decimals for an SD of 35") << QString::number(Report::DecimalsFor(35.25)) << "0";
}

void TestReportFigures::texts() {
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

// These tests only compute and compare figures and texts, so they run without an application
// object.
QTEST_APPLESS_MAIN(TestReportFigures)
#include "tst_report_figures.moc"
