// The report of every analysis as a user reaches it: from the results window of a worked
// example, by Ctrl+R or the context menu; what it shows and copies; F1; and back again. Then a
// row computed off the user-interface thread: its progress bar, its figures, and its end when
// the report closes.

#include "app/form.h"
#include "app/window_names.h"
#include "report/frm_report.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <atomic>

namespace {

using Example = Form& (*)(Program&);

// The copied text is compared with this literally, tabs included. Its five titles stand for the
// table's columns 0 to 4, so the value is read from column 1 and p from column 4.
const QString kHeader = QStringLiteral("Statistic\tValue\t95 % CI lower\t95 % CI upper\tp");

frmReport& ReportWindow(Program& program) {
    return program.window<frmReport>(WindowNames::frmReport);
}

// Reads each cell without a null check, so it suits only columns where every row holds an item. A
// row still being computed may show a widget instead; ShownRows copes with that, this does not.
QStringList Column(const QTableWidget* table, int column) {
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

// The rows as the table shows them, tab-separated, as they are copied.
QStringList ShownRows(const QTableWidget* table) {
    // A cell without an item counts as empty text, so each row keeps one tab fewer than the table
    // has columns. A count with no interval and no p therefore reads "n\t8\t\t\t".
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join('\t');
    }
    return rows;
}

} // namespace

// Lets a plain function pointer travel through the test data table, which stores its cells as
// QVariant. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Example)

class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // for each row added here.
    void opensShowsCopiesAndCloses_data();
    void opensShowsCopiesAndCloses();
    void aLongRowComputesAside();
    void closingStopsALongRow();
    void endingTheProgramStopsALongRow();
};

void TestReportWindow::opensShowsCopiesAndCloses_data() {
    // The names and types of the columns must match the QFETCH lines of the test, or the fetch
    // fails at run time.
    QTest::addColumn<Example>("example");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("help");
    // The figures of the sentences as R 4.2 gives them: t.test, cor.test; Hedges' g and its
    // interval from the noncentral t by uniroot, as in the figures' own test. The chi-squared
    // of 2 x 2 is the window's own, whose Yates' correction is not clamped at 0.
    QTest::newRow("one sample")
        << Example([](Program& p) -> Form& {
               // The values sum to 40, so the mean is 40 / 8 = 5.0. The squared deviations sum to
               // 32, and the square root of 32 / 7 is 2.14, shown as 2.1.
               return RunOneSample(p, {"2", "4", "4", "4", "5", "5", "7", "9"});
           })
        << QStringList{"n",
                       "Mean",
                       "Standard deviation",
                       "Standard error",
                       "Median",
                       "Minimum",
                       "Maximum",
                       "Skewness",
                       "Kurtosis",
                       "Shapiro-Wilk W"}
        << "n\t8\t\t\t"
        << "Mean 5.0 \u00b1 2.1 (SD), range 2.0\u20139.0, n = 8; 95 % CI 3.2\u20136.8"
        << WindowNames::frmMeanHelp;
    QTest::newRow("t test") << Example([](Program& p) -> Form& {
        // The means are 2.5 and 6.5, hence the difference of -4.0. Both variances are 5/3, so the
        // standard error is 0.913 and t is -4 / 0.913 = -4.38 on 4 + 4 - 2 = 6 degrees of freedom.
        return RunTTest(p, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    })
                            << QStringList{"n, sample 1",
                                           "n, sample 2",
                                           "Mean, sample 1",
                                           "Mean, sample 2",
                                           "Standard deviation, sample 1",
                                           "Standard deviation, sample 2",
                                           "Difference of means",
                                           "t (pooled)",
                                           "Degrees of freedom (pooled)",
                                           "t (Welch)",
                                           "Degrees of freedom (Welch)",
                                           "Difference of means (Welch interval)",
                                           "Hedges' g",
                                           "Variance ratio (F)",
                                           "Mann-Whitney U"}
                            << "n, sample 1\t4\t\t\t"
                            << "t(6) = \u22124.38, p = .005; difference \u22124.0 (95 % CI "
                               "\u22126.2 to \u22121.8); Hedges' g = \u22122.69 (95 % CI "
                               "\u22124.56 to \u22120.74)"
                            << WindowNames::frmtTestHelp;
    QTest::newRow("correlation") << Example([](Program& p) -> Form& {
        // The products of the deviations sum to 8 and both sums of squares are 10, so r = 0.80.
        // Then t = 0.8 * sqrt(3) / 0.6 = 2.31 on 5 - 2 = 3 degrees of freedom.
        return RunCorrelation(p, {{"1", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}, {"5", "5"}});
    }) << QStringList{"n (pairs)", "r", "r squared", "Spearman's rho"}
                                 << "n (pairs)\t5\t\t\t"
                                 << "r = 0.80 (95 % CI \u22120.28 to 0.99), t(3) = 2.31, p = "
                                    ".104; n = 5 pairs"
                                 << WindowNames::frmCorrelationHelp;
    QTest::newRow("genetic ratios")
        << Example([](Program& p) -> Form& {
               // The first list is the expected ratio, the second the observed counts. Of 556 in
               // all, 9 : 3 : 3 : 1 expects 312.75, 104.25, 104.25 and 34.75, which gives a
               // chi-squared of 0.47.
               return RunGeneticRatios(p, {"9", "3", "3", "1"}, {"315", "108", "101", "32"});
           })
        << QStringList{"n", "Chi-squared", "Degrees of freedom", "Smallest expected count",
                       "Exact test"}
        << "n\t556\t\t\t"
        << "\u03c7\u00b2(3) = 0.47, p = .925; n = 556" << WindowNames::frmGeneticsHelp;
    QTest::newRow("contingency table")
        << Example([](Program& p) -> Form& {
               // Here ad - bc = 4 - 6 = -2, and the margins multiply to 3 * 7 * 4 * 6 = 504.
               // Yates' correction makes 2 - 10 / 2 = -3, and 10 * 9 / 504 = 0.18; clamped at 0 it
               // would give 0. Phi is -2 / sqrt(504) = -0.09.
               return RunContingency(p, {{"1", "2"}, {"3", "4"}});
           })
        << QStringList{"n",
                       "Chi-squared",
                       "Chi-squared without Yates' correction",
                       "Degrees of freedom",
                       "Cram\u00e9r's V",
                       "Phi",
                       "Odds ratio",
                       "Smallest expected count",
                       "Fisher's exact test"}
        << "n\t10\t\t\t"
        << "\u03c7\u00b2(1) = 0.18 with Yates' correction, p = .673; n = 10; \u03c6 = \u22120.09"
        << WindowNames::frmContingencyHelp;
}

void TestReportWindow::opensShowsCopiesAndCloses() {
    QFETCH(Example, example);
    QFETCH(QStringList, labels);
    QFETCH(QString, firstRow);
    QFETCH(QString, sentence);
    QFETCH(QString, help);
    // Each data row starts a program of its own, so no window or message is left over from the
    // analysis before.
    Program program;
    Form& results = example(program);
    const QString name = results.objectName();
    frmReport& report = ReportWindow(program);

    // Once by Ctrl+R and closed with Esc, once from the context menu and closed with Close.
    QWidget* heading = results.client()->findChildren<QLabel*>().constFirst();
    // The second round repeats the checks of the table and sentence on the same window, so a
    // report that was closed must fill again when reopened.
    for (const bool fromMenu : {false, true}) {
        if (fromMenu)
            QVERIFY(!ChooseFromContextMenu(heading, "Show report").chosen.isEmpty());
        else
            Keyboard::Press(Qt::Key_R, Qt::ControlModifier);
        // The comparison depends on order, and the name of the results window may sort before or
        // after the report's, so the expected pair is sorted.
        QStringList both{WindowNames::frmReport, name};
        both.sort();
        QCOMPARE(program.visibleWindows(), both);
        QCOMPARE(program.activeWindow(), QString(WindowNames::frmReport));
        // Rows may be computed off this thread. The cells are read only once all are done, since
        // Column needs an item in every row.
        QTRY_VERIFY(!report.computing());
        QCOMPARE(Column(report.tblReport, 0), labels);
        QCOMPARE(ShownRows(report.tblReport).constFirst(), firstRow);
        QCOMPARE(report.lblSentence->text(), sentence);
        for (const QString& cell : Column(report.tblReport, 1) + Column(report.tblReport, 4))
            QVERIFY2(!cell.contains("nan", Qt::CaseInsensitive) && !cell.contains("inf"),
                     qPrintable(cell));

        if (!fromMenu) {
            Keyboard::Press(Qt::Key_C, Qt::ControlModifier);
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            // The layout is the header, the rows, an empty line, the sentence and a closing
            // newline. For the correlation with its four rows that makes seven lines.
            QCOMPARE(copied->text(), QStringList{kHeader}.join('\n') + '\n' +
                                         ShownRows(report.tblReport).join('\n') + "\n\n" +
                                         sentence + '\n');
            QVERIFY(copied->hasHtml());
            const QString html = copied->html();
            QVERIFY(html.startsWith("<table>"));
            // One table row for each label and one for the header, so the correlation has five.
            QCOMPARE(html.count("<tr>"), labels.size() + 1);
            QVERIFY(html.contains("<th>95 % CI lower</th>"));
            QVERIFY(html.contains(sentence.toHtmlEscaped()));

            // F1 opens the analysis's help, whose Esc... is its own: close it and go on.
            QTest::keyClick(&report, Qt::Key_F1);
            QVERIFY(program.visibleWindows().contains(help));
            program.model.hide(program.window<Form>(help));
            // The Esc that follows names no target window, so the report has to be active again
            // before it is pressed.
            QCOMPARE(program.activeWindow(), QString(WindowNames::frmReport));
            Keyboard::Press(Qt::Key_Escape);
        } else {
            Click(report.cmdClose);
        }
        // Closing must leave the results window alone and active; the next round sends its Ctrl+R
        // or opens its menu from there.
        QCOMPARE(program.visibleWindows(), QStringList{name});
        QCOMPARE(program.activeWindow(), name);
    }
    QVERIFY(program.answerer.messages.isEmpty());
}

// A row given as a long computation shows a progress bar while it runs, and its figures once
// it ends; the other rows are there at once.
void TestReportWindow::aLongRowComputesAside() {
    Program program;
    frmReport& report = ReportWindow(program);
    // Atomic because this thread sets it while the row's function reads it on another.
    std::atomic<bool> release{false};
    Report::Table table{
        Report::Analysis::Contingency,
        {Report::Count(Report::Statistic::N, 8),
         {Report::Statistic::FishersExactTest,
          {},
          false,
          [&release](const MdlStats::KeepGoing& keepGoing) -> std::optional<Report::Figures> {
              // The row holds at half done until released, so the checks below cannot race with
              // its end. Each call to keepGoing reports the progress and asks whether to go on; on
              // false the function gives up without figures.
              while (!release.load()) {
                  if (!keepGoing(0.5))
                      return std::nullopt;
                  QThread::msleep(5);
              }
              // Only p is set, so the value and interval cells of the finished row stay empty.
              return Report::Figures{.p = 0.4857};
          }}},
        {Report::SentenceKind::ChiSquared, {"1", "2.00", "= .157", "8"}}};
    report.setReport(table);
    program.model.show(WindowNames::frmReport);
    // Read without waiting: the count has to be in place while the row below it still runs.
    QCOMPARE(ShownRows(report.tblReport).constFirst(), QString("n\t8\t\t\t"));
    auto* bar = qobject_cast<QProgressBar*>(report.tblReport->cellWidget(1, 1));
    QVERIFY(bar != nullptr);
    // The bar counts in thousandths, so a progress of 0.5 shows as 500. The value comes from the
    // other thread, hence the retry.
    QTRY_COMPARE(bar->value(), 500);
    QVERIFY(report.computing());

    release = true;
    QTRY_VERIFY(!report.computing());
    // The bar must be gone when the figures arrive; 0.4857 is then shown as 0.486.
    QCOMPARE(report.tblReport->cellWidget(1, 1), nullptr);
    QCOMPARE(ShownRows(report.tblReport).at(1), QString("Fisher's exact test\t\t\t\t0.486"));
    QVERIFY(report.plainText().contains("Fisher's exact test\t\t\t\t0.486\n"));
}

// Closing the report stops the row it still computes.
void TestReportWindow::closingStopsALongRow() {
    Program program;
    frmReport& report = ReportWindow(program);
    std::atomic<bool> stopped{false};
    Report::Table table{
        Report::Analysis::OneSample,
        {{Report::Statistic::ShapiroWilkW,
          {},
          false,
          [&stopped](const MdlStats::KeepGoing& keepGoing) -> std::optional<Report::Figures> {
              // The loop has no other way out than keepGoing returning false, so the flag set
              // after it proves that the row was told to stop.
              while (keepGoing(0.1))
                  QThread::msleep(5);
              stopped = true;
              return std::nullopt;
          }}},
        {Report::SentenceKind::OneSample, {"5.0", "2.1", "2.0", "9.0", "8", "3.2", "6.8"}}};
    report.setReport(table);
    program.model.show(WindowNames::frmReport);
    // Without a row still running at this point, closing the report would prove nothing.
    QVERIFY(report.computing());
    Keyboard::Press(Qt::Key_Escape);
    QVERIFY(!program.visibleWindows().contains(WindowNames::frmReport));
    // The window goes at once, but the row notices only at its next call to keepGoing, after a
    // sleep of 5 ms, so this check retries.
    QTRY_VERIFY(stopped.load());
    // Checked without a retry, though the flag is set just before the row's function returns: a
    // closed report must no longer count that row as computing.
    QVERIFY(!report.computing());
}

// The program ends at once with a row still computing: the row is stopped, not waited for.
void TestReportWindow::endingTheProgramStopsALongRow() {
    // Declared outside the block because the row writes it while the program is being destroyed
    // and it is read afterwards.
    std::atomic<bool> stopped{false};
    {
        Program program;
        frmReport& report = ReportWindow(program);
        report.setReport(
            {Report::Analysis::TTest,
             {{Report::Statistic::MannWhitneyU,
               {},
               false,
               [&stopped](const MdlStats::KeepGoing& keepGoing) -> std::optional<Report::Figures> {
                   while (keepGoing(0.1))
                       QThread::msleep(5);
                   stopped = true;
                   return std::nullopt;
               }}},
             {Report::SentenceKind::TTestNoSpread, {"0"}}});
        program.model.show(WindowNames::frmReport);
        QVERIFY(report.computing());
    }
    // A plain check, with no retry: the row must have left its loop by the time the program's
    // destructor returns. It would otherwise go on using a flag that ends with this function.
    QVERIFY(stopped.load());
}

// Supplies a main that creates the QApplication the windows need and runs the private slots. The
// moc file is included below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
