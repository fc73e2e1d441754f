// The exact tests' rows of the report as a user sees them, reached from the results window of
// each analysis: the value, the p and the method named in the row's tooltip; a slow table's row
// showing its progress and given up when the report closes; a Monte Carlo p with its standard
// error.

#include "app/window_names.h"
#include "report/frm_report.h"
#include "stats/exact_figures.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"

#include <QProgressBar>
#include <QTableWidget>
#include <QTest>

namespace {

using Example = Form& (*)(Program&);

// The window is looked up by name in the program under test, so the tests read the same report
// that the key press fills.
frmReport& ReportWindow(Program& program) {
    return program.window<frmReport>(WindowNames::frmReport);
}

// The last row as shown and copied: its cells, tab-separated.
QString LastRow(const QTableWidget* table) {
    // The exact test's row comes last in each report, which is why the tests address it from the
    // end.
    const int row = table->rowCount() - 1;
    QStringList cells;
    // A cell without an item becomes an empty string, so its tab remains. In "Exact
    // test\t\t\t\t0.938" the four tabs show that p is in column 4 and that columns 1 to 3 are
    // empty.
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells.join('\t');
}

} // namespace

Q_DECLARE_METATYPE(Example)

class TestExactRows : public QObject {
    Q_OBJECT
private slots:
    void eachAnalysisFillsItsExactRow_data();
    void eachAnalysisFillsItsExactRow();
    void aSlowTableShowsProgressAndStopsWhenTheReportCloses();
    void aMonteCarloPShowsItsStandardError();
};

void TestExactRows::eachAnalysisFillsItsExactRow_data() {
    // The column holds plain function pointers. Each lambda captures nothing and is converted to
    // Example explicitly, because the data stream takes the type it is given and that type has to
    // match the column's.
    QTest::addColumn<Example>("example");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("method");
    // R 4.2: shapiro.test(c(2, 4, 4, 4, 5, 5, 7, 9)); wilcox.test(1:4, 5:8);
    // cor.test(1:5, c(2, 1, 4, 3, 5), method = "spearman"); fisher.test(matrix(c(1, 3, 2, 4), 2));
    // Mendel's counts against 9:3:3:1 by a brute-force sum in R over all outcomes of 556.
    QTest::newRow("one sample") << Example([](Program& p) -> Form& {
        return RunOneSample(p, {"2", "4", "4", "4", "5", "5", "7", "9"});
    }) << "Shapiro-Wilk W\t0.9166\t\t\t0.403"
                                << "Royston's algorithm (AS R94)";
    // All values of the first sample lie below the second, so U is 0. Of the 70 ways to choose 4
    // of 8 values, 2 are this extreme in either direction: 2/70 = 0.0286.
    QTest::newRow("t test") << Example([](Program& p) -> Form& {
        return RunTTest(p, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    }) << "Mann-Whitney U\t0\t\t\t0.0286"
                            << "Exact permutation distribution, conditional on ties, two-sided";
    // The rank differences are 1, 1, 1, 1 and 0 in size, so rho is 1 - 6 * 4 / (5 * 24) = 0.8. Of
    // the 120 orders, 16 are at least as extreme, which gives 0.133.
    QTest::newRow("correlation") << Example([](Program& p) -> Form& {
        return RunCorrelation(p, {{"1", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}, {"5", "5"}});
    }) << "Spearman's rho\t0.8\t\t\t0.133"
                                 << "Exact, from every order of the ranks, two-sided";
    // The predicted ratio is passed first and the observed counts second. The test has no
    // statistic of its own, so the value cell stays empty.
    QTest::newRow("genetic ratios") << Example([](Program& p) -> Form& {
        return RunGeneticRatios(p, {"9", "3", "3", "1"}, {"315", "108", "101", "32"});
    }) << "Exact test\t\t\t\t0.938"
                                    << "Exact multinomial test against the predicted ratio, "
                                       "two-sided";
    QTest::newRow("contingency table") << Example([](Program& p) -> Form& {
        return RunContingency(p, {{"1", "2"}, {"3", "4"}});
    }) << "Fisher's exact test\t\t\t\t1"
                                       << "Fisher's exact test, two-sided";
}

void TestExactRows::eachAnalysisFillsItsExactRow() {
    QFETCH(Example, example);
    QFETCH(QString, row);
    QFETCH(QString, method);
    Program program;
    example(program);
    Keyboard::Press(Qt::Key_R, Qt::ControlModifier);
    frmReport& report = ReportWindow(program);
    // The exact row may still be computing when the report opens. QTRY_VERIFY runs the event loop
    // while it waits, so the result can reach the table before the row is read.
    QTRY_VERIFY(!report.computing());
    QCOMPARE(LastRow(report.tblReport), row);
    const int last = report.tblReport->rowCount() - 1;
    // The method's tooltip has to be on both the name in column 0 and the p in column 4.
    QCOMPARE(report.tblReport->item(last, 0)->toolTip(), method);
    QCOMPARE(report.tblReport->item(last, 4)->toolTip(), method);
}

void TestExactRows::aSlowTableShowsProgressAndStopsWhenTheReportCloses() {
    // margin.table(HairEyeColor, c(1, 2)): beyond the enumeration's budget, then a million
    // random tables.
    Program program;
    // The results window is kept by reference because the end of the test checks that it is the
    // one still visible.
    Form& results = RunContingency(program, {{"68", "20", "15", "5"},
                                             {"119", "84", "54", "29"},
                                             {"26", "17", "14", "14"},
                                             {"7", "94", "10", "16"}});
    Keyboard::Press(Qt::Key_R, Qt::ControlModifier);
    frmReport& report = ReportWindow(program);
    // This is checked at once, without waiting: the table has to be slow enough that the work is
    // still running here, or the progress checks below would have nothing to look at.
    QVERIFY(report.computing());
    const int last = report.tblReport->rowCount() - 1;
    QCOMPARE(report.tblReport->item(last, 0)->text(), QString("Fisher's exact test"));
    // The total of 592 is already shown while the last row is computing, so the quick rows do not
    // wait for the slow one.
    QCOMPARE(report.tblReport->item(0, 1)->text(), QString("592"));
    // The progress bar takes the place of the value cell. qobject_cast gives null for another kind
    // of widget or none, so the pointer is checked before it is used.
    auto* bar = qobject_cast<QProgressBar*>(report.tblReport->cellWidget(last, 1));
    QVERIFY(bar != nullptr);
    QTRY_VERIFY(bar->value() > 0);

    // Escape closes only the report. The computation stops a little later, so its end is waited
    // for, and the report object is still read after its window has gone.
    Keyboard::Press(Qt::Key_Escape);
    QCOMPARE(program.visibleWindows(), QStringList{results.objectName()});
    QTRY_VERIFY(!report.computing());
}

// The result is made by hand and given straight to the report, so the expected text does not
// depend on random draws and no analysis has to be run.
void TestExactRows::aMonteCarloPShowsItsStandardError() {
    Program program;
    frmReport& report = ReportWindow(program);
    MdlStats::ExactResult estimate;
    estimate.method = MdlStats::PMethod::MonteCarlo;
    estimate.p = 0.003634;
    // This is about what sqrt(p (1 - p) / draws) gives for this p and a million draws.
    estimate.standardError = 0.0000601;
    estimate.draws = MdlStats::kMonteCarloDraws;
    report.setReport(
        {Report::Analysis::Contingency,
         {Report::Known(Report::Statistic::FishersExactTest,
                        Report::ExactFigures(estimate, Report::Method::FreemanHalton))},
         {Report::SentenceKind::Contingency, {"9", "15.20", "= .086", "500", "0.10"}}});
    program.model.show(WindowNames::frmReport);
    // p is shown to three significant digits, 0.003634 as 0.00363. The standard error is below
    // 0.0001 and so takes the exponent form, 6.01E-05.
    QCOMPARE(LastRow(report.tblReport), QString("Fisher's exact test\t\t\t\t0.00363"));
    QCOMPARE(report.tblReport->item(0, 4)->toolTip(),
             QString("Monte Carlo, 1,000,000 tables; standard error of p 6.01E-05"));
}

// These tests show widgets and send key presses, so they need the application object that
// QTEST_MAIN creates.
QTEST_MAIN(TestExactRows)
#include "tst_exact_rows.moc"
