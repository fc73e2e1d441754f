// Fisher's exact test and its Freeman-Halton extension against R 4.2's fisher.test on published
// tables and against every table enumerated, the tables it refuses, the Monte Carlo estimate
// beside an exact figure, and stopping.

#include "contingency/fisher_exact.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

using namespace Contingency;
using MdlStats::PMethod;

namespace {

using Table = std::vector<std::vector<double>>;

// Job satisfaction by income (Agresti), R's Job.
const Table kJob{{1, 3, 10, 6}, {2, 3, 10, 7}, {1, 6, 14, 12}, {0, 1, 9, 11}};

// The two-sided p by brute force: every table with the observed margins, filled cell by cell,
// each last cell of a row or column fixed by its total; a table counts when it is no more
// probable than the one observed, within the test's relative 1e-7.
double EnumeratedP(const Table& observed) {
    const std::size_t rows = observed.size();
    const std::size_t cols = observed[0].size();
    std::vector<int> rowSums(rows, 0);
    std::vector<int> colSums(cols, 0);
    int total = 0;
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < cols; ++j) {
            const auto x = static_cast<int>(observed[i][j]);
            rowSums[i] += x;
            colSums[j] += x;
            total += x;
        }
    const auto lf = [](int n) { return std::lgamma(n + 1.0); };
    double logMargins = -lf(total);
    for (const int r : rowSums)
        logMargins += lf(r);
    for (const int c : colSums)
        logMargins += lf(c);
    double logObserved = logMargins;
    for (const auto& row : observed)
        for (const double x : row)
            logObserved -= lf(static_cast<int>(x));
    const double limit = std::exp(logObserved) * (1 + 1e-7);
    std::vector<int> rowLeft = rowSums;
    std::vector<int> colLeft = colSums;
    double p = 0;
    const std::function<void(std::size_t, double)> fill = [&](std::size_t cell, double logP) {
        if (cell == rows * cols) {
            const double probability = std::exp(logP);
            if (probability <= limit)
                p += probability;
            return;
        }
        const std::size_t i = cell / cols;
        const std::size_t j = cell % cols;
        const bool lastRow = i + 1 == rows;
        const bool lastCol = j + 1 == cols;
        int low = 0;
        int high = std::min(rowLeft[i], colLeft[j]);
        if (lastCol)
            low = high = rowLeft[i]; // the row's last cell takes what is left of it
        else if (lastRow)
            low = high = colLeft[j];
        if (high > rowLeft[i] || high > colLeft[j] ||
            (lastRow && lastCol && rowLeft[i] != colLeft[j]))
            return;
        for (int x = low; x <= high; ++x) {
            rowLeft[i] -= x;
            colLeft[j] -= x;
            fill(cell + 1, logP - lf(x));
            rowLeft[i] += x;
            colLeft[j] += x;
        }
    };
    fill(0, logMargins);
    return p;
}

MdlStats::ExactResult Fisher(const Table& table, const FisherLimits& limits = {}) {
    const auto result = FisherExactTest(table, MdlStats::AlwaysKeepGoing, limits);
    Q_ASSERT(result.has_value());
    return *result;
}

} // namespace

Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(MdlStats::NotApplicableReason)

class TestFisherExact : public QObject {
    Q_OBJECT
private slots:
    void publishedTables_data();
    void publishedTables();
    void agreesWithEveryTableEnumerated_data();
    void agreesWithEveryTableEnumerated();
    void countsTheTestCannotTake_data();
    void countsTheTestCannotTake();
    void monteCarloEstimateStandsBesideTheExactP();
    void aTableBeyondTheBudgetIsEstimatedTheSameEveryTime();
    void stopsWhenAsked();
};

void TestFisherExact::publishedTables_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<double>("p");
    // Fisher's lady tasting tea: R fisher.test(matrix(c(3, 1, 1, 3), 2)).
    QTest::newRow("tea tasting") << Table{{3, 1}, {1, 3}} << 0.4857142857;
    // R fisher.test(matrix(c(10, 3, 2, 15), 2)).
    QTest::newRow("2 x 2, small p") << Table{{10, 2}, {3, 15}} << 0.0005367241191;
    // A large total, far in the tail: R fisher.test(matrix(c(1000, 3000, 2000, 1500), 2)).
    QTest::newRow("2 x 2, total 7500") << Table{{1000, 2000}, {3000, 1500}} << 2.146113206e-179;
    // Far in the tail of a table of total 100: R fisher.test(m, workspace = 2e8) with
    // m = matrix(c(24, 0, 0, 4, 4, 5, 5, 7, 1, 11, 14, 12, 0, 6, 4, 3), 4, byrow = TRUE).
    QTest::newRow("4 x 4, total 100, far tail")
        << Table{{24, 0, 0, 4}, {4, 5, 5, 7}, {1, 11, 14, 12}, {0, 6, 4, 3}} << 6.43169360458e-13;
    // R fisher.test(Job), 4 x 4.
    QTest::newRow("Job satisfaction") << kJob << 0.782684939;
    // R fisher.test(margin.table(HairEyeColor, c(1, 3))): hair by sex.
    QTest::newRow("HairEyeColor hair x sex")
        << Table{{56, 52}, {143, 143}, {34, 37}, {46, 81}} << 0.04488877777;
    // R fisher.test(margin.table(HairEyeColor, c(2, 3))): eye colour by sex.
    QTest::newRow("HairEyeColor eye x sex")
        << Table{{98, 122}, {101, 114}, {47, 46}, {33, 31}} << 0.6754899873;
    // R fisher.test(matrix(c(2, 0, 1, 3, 0, 4, 1, 2, 5), 3)).
    QTest::newRow("3 x 3 with zeros") << Table{{2, 3, 1}, {0, 0, 2}, {1, 4, 5}} << 0.3785136432;
    // R fisher.test(matrix(c(1, 2, 3, 4, 5, 6, 7, 1), 2, byrow = TRUE)).
    QTest::newRow("2 x 4") << Table{{1, 2, 3, 4}, {5, 6, 7, 1}} << 0.1649909311;
    // The same, a row of zeros added: that row takes no part.
    QTest::newRow("2 x 4 and an empty row")
        << Table{{1, 2, 3, 4}, {0, 0, 0, 0}, {5, 6, 7, 1}} << 0.1649909311;
    // An empty column leaves one: one table only has these margins.
    QTest::newRow("one column left") << Table{{4, 0}, {7, 0}} << 1.0;
}

void TestFisherExact::publishedTables() {
    QFETCH(Table, table);
    QFETCH(double, p);
    const MdlStats::ExactResult result = Fisher(table);
    QCOMPARE(result.method, PMethod::Exact);
    QVERIFY2(std::fabs(result.p - p) <= 1e-8 * p, qPrintable(QString::number(result.p, 'g', 12)));
    QVERIFY(!result.statistic.has_value());
}

void TestFisherExact::agreesWithEveryTableEnumerated_data() {
    // Tables whose p a wrong bound, a lost arrangement of tied totals or a missed way of reading
    // the table would change: far tails, near independence, skewed and tied margins, and each
    // number of columns before the last two.
    QTest::addColumn<Table>("table");
    QTest::newRow("4 x 4, far tail")
        << Table{{6, 0, 0, 0}, {0, 6, 0, 0}, {0, 0, 5, 1}, {0, 1, 0, 5}};
    QTest::newRow("4 x 4, the most probable table")
        << Table{{2, 2, 1, 2}, {2, 1, 2, 2}, {1, 2, 2, 2}, {2, 2, 2, 1}};
    QTest::newRow("4 x 4, next to the most probable")
        << Table{{3, 2, 1, 2}, {2, 1, 2, 2}, {1, 2, 2, 2}, {2, 2, 2, 1}};
    QTest::newRow("4 x 4, skewed margins")
        << Table{{9, 1, 0, 0}, {1, 1, 1, 0}, {0, 2, 1, 1}, {0, 0, 3, 4}};
    QTest::newRow("4 x 4, tied margins")
        << Table{{3, 1, 1, 1}, {1, 3, 1, 1}, {1, 1, 3, 1}, {1, 1, 1, 3}};
    QTest::newRow("3 x 4") << Table{{4, 0, 2, 5}, {1, 6, 0, 1}, {3, 1, 4, 0}};
    QTest::newRow("4 x 3") << Table{{0, 5, 1}, {4, 0, 2}, {1, 1, 6}, {3, 2, 0}};
    QTest::newRow("3 x 3, far tail") << Table{{9, 0, 1}, {0, 8, 0}, {1, 0, 9}};
    QTest::newRow("2 x 4") << Table{{7, 0, 3, 1}, {0, 6, 2, 8}};
    QTest::newRow("4 x 2") << Table{{5, 1}, {0, 7}, {3, 3}, {9, 0}};
    // Read with two columns, these once summed no table at all (p = 0).
    QTest::newRow("2 x 3") << Table{{8, 2, 0}, {3, 0, 2}};
    QTest::newRow("3 x 2") << Table{{14, 6}, {1, 1}, {3, 0}};
    QTest::newRow("3 x 3, an empty row") << Table{{0, 0, 0}, {1, 7, 3}, {2, 2, 0}};
}

void TestFisherExact::agreesWithEveryTableEnumerated() {
    QFETCH(Table, table);
    const MdlStats::ExactResult result = Fisher(table);
    QCOMPARE(result.method, PMethod::Exact);
    const double p = EnumeratedP(table);
    QVERIFY2(std::fabs(result.p - p) <= 1e-9 * p,
             qPrintable(QString("%1 against %2").arg(result.p, 0, 'g', 12).arg(p, 0, 'g', 12)));
}

void TestFisherExact::countsTheTestCannotTake_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<MdlStats::NotApplicableReason>("reason");
    using Reason = MdlStats::NotApplicableReason;
    QTest::newRow("fractional") << Table{{1.5, 2}, {3, 4}} << Reason::NotWholeCounts;
    QTest::newRow("negative") << Table{{1, -2, 3}, {3, 4, 5}} << Reason::NotWholeCounts;
    QTest::newRow("not finite") << Table{{1, 2}, {HUGE_VAL, 4}} << Reason::NotWholeCounts;
    QTest::newRow("3 x 3 total above 100,000")
        << Table{{40000, 1, 1}, {1, 40000, 1}, {1, 1, 40000}} << Reason::TotalTooLarge;
    QTest::newRow("2 x 2 total above 1e9") << Table{{6e8, 1}, {1, 6e8}} << Reason::TotalTooLarge;
}

void TestFisherExact::countsTheTestCannotTake() {
    QFETCH(Table, table);
    QFETCH(MdlStats::NotApplicableReason, reason);
    const MdlStats::ExactResult result = Fisher(table);
    QCOMPARE(result.method, PMethod::NotApplicable);
    QCOMPARE(result.reason, reason);
}

void TestFisherExact::monteCarloEstimateStandsBesideTheExactP() {
    // Job satisfaction with no room for the enumeration: the estimate stands within four
    // standard errors of the exact 0.782684939.
    const MdlStats::ExactResult result = Fisher(kJob, {.exactWork = 0, .monteCarloDraws = 200000});
    QCOMPARE(result.method, PMethod::MonteCarlo);
    QCOMPARE(result.draws, 200000L);
    QVERIFY(result.standardError > 0 && result.standardError < 0.001);
    QVERIFY2(std::fabs(result.p - 0.782684939) < 4 * result.standardError,
             qPrintable(QString::number(result.p)));
}

void TestFisherExact::aTableBeyondTheBudgetIsEstimatedTheSameEveryTime() {
    // margin.table(HairEyeColor, c(1, 2)): beyond R's fisher.test without simulation. No drawn
    // table is as improbable, so the estimate is 1 / (draws + 1), as R's
    // fisher.test(..., simulate.p.value = TRUE) gives.
    const Table hairEye{{68, 20, 15, 5}, {119, 84, 54, 29}, {26, 17, 14, 14}, {7, 94, 10, 16}};
    const FisherLimits small{.exactWork = 100000, .monteCarloDraws = 100000};
    const MdlStats::ExactResult first = Fisher(hairEye, small);
    QCOMPARE(first.method, PMethod::MonteCarlo);
    QCOMPARE(first.p, 1.0 / 100001);
    // A large total whose last columns alone hold more tables than the budget: given up at
    // once, not enumerated.
    const Table large{{20000, 1, 1}, {1, 20000, 1}, {1, 1, 19995}};
    QCOMPARE(Fisher(large, {.exactWork = 100000, .monteCarloDraws = 1000}).method,
             PMethod::MonteCarlo);
    // The same data, the same estimate.
    const FisherLimits tight{.exactWork = 1000, .monteCarloDraws = 20000};
    const MdlStats::ExactResult once = Fisher(kJob, tight);
    QCOMPARE(once.method, PMethod::MonteCarlo);
    QCOMPARE(Fisher(kJob, tight).p, once.p);
}

void TestFisherExact::stopsWhenAsked() {
    double lastShare = -1;
    const auto stop = [&lastShare](double share) {
        lastShare = share;
        return false;
    };
    QVERIFY(!FisherExactTest(kJob, stop).has_value());
    QVERIFY(lastShare >= 0 && lastShare <= 1);
    QVERIFY(!FisherExactTest(kJob, stop, {.exactWork = 0}).has_value());
}

QTEST_APPLESS_MAIN(TestFisherExact)
#include "tst_fisher_exact.moc"
