// The chart of every analysis as a user reaches it: from the results window of a worked
// example, through its context menu or Ctrl+G, and back again; and what the chart plots is what
// the analysis computed from the values entered.

#include "app/form.h"
#include "app/window_names.h"
#include "chart/chart_builder.h"
#include "chart/frm_chart.h"
#include "chart/show_chart.h"
#include "contingency/contingency_core.h"
#include "contingency/frm_contingency.h"
#include "correlation/correlation_core.h"
#include "correlation/frm_correlation.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "genetic_ratios/genetic_ratios_core.h"
#include "one_sample/frm_input.h"
#include "one_sample/one_sample_core.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"
#include "two_sample/frm_samples.h"
#include "two_sample/t_test_core.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

using Example = Form& (*)(Program&);

// Thirty leaf lengths in millimetres, as a botanist might measure them.
const QStringList kLeafLengths{"48.2", "51.7", "55.3", "49.8", "53.1", "57.6", "46.9", "52.4",
                               "50.6", "54.8", "58.9", "47.5", "51.2", "53.9", "49.1", "56.2",
                               "52.8", "50.3", "44.7", "55.9", "51.5", "53.4", "48.8", "60.1",
                               "52.0", "49.6", "54.2", "50.9", "56.8", "51.9"};

// What the user sees of a results window: every box and label text, and where the focus is.
struct Seen {
    QStringList texts;
    // Compared as a pointer: the same widget must hold the focus again, not just one with equal
    // text.
    QWidget* focus = nullptr;
    bool operator==(const Seen&) const = default;
};

// Call it while the window is shown: isVisible() is false for every label of a hidden window, and
// all of them would then read "hidden". Object names are part of the texts, so a value that moves
// to another box counts as a change.
Seen SeenIn(const Form& window) {
    Seen seen;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        seen.texts << box->objectName() + '=' + box->text();
    for (const QLabel* label : window.findChildren<QLabel*>())
        seen.texts << label->objectName() + '=' + (label->isVisible() ? label->text() : "hidden");
    seen.focus = window.focusWidget();
    return seen;
}

frmChart& ChartWindow(Program& program) {
    return program.window<frmChart>(WindowNames::frmChart);
}

QChart* ShownChart(Program& program) {
    return ChartWindow(program).chartView->chart();
}

// Joins the points of all line series with this name, in the order of the chart. An unknown name
// gives an empty list, so a caller that only loops over the points must check for that first. Dots
// are found only where they belong to a QLineSeries, since a QScatterSeries does not derive from
// it.
QList<QPointF> Points(const QChart* chart, const QString& name) {
    QList<QPointF> points;
    for (QAbstractSeries* series : chart->series())
        if (series->name() == name)
            if (const auto* line = qobject_cast<QLineSeries*>(series))
                points += Chart::InDataUnits(line->points(), *line);
    return points;
}

// The bars of a series, by the category they stand in (1, 2, 3 ...): their heights.
QMap<int, double> BarHeights(const QChart* chart, const QString& name) {
    QMap<int, double> heights;
    for (QAbstractSeries* series : chart->series()) {
        const auto* area = qobject_cast<QAreaSeries*>(series);
        if (area == nullptr || series->name() != name)
            continue;
        // Each bar is four points of the outline: foot, top left, top right, foot.
        const QList<QPointF> outline = Chart::InDataUnits(area->upperSeries()->points(), *area);
        // Steps one bar at a time; the bound needs a whole group of four, so an empty outline or
        // an incomplete last group adds nothing.
        for (qsizetype i = 0; i + 3 < outline.size(); i += 4) {
            const double centre = (outline[i].x() + outline[i + 3].x()) / 2;
            // Rounding the centre lets bars stand beside each other within one category: feet at
            // 1.6 and 2.0 have their centre at 1.8, which is category 2. A second bar of the
            // series in the same category would replace the first.
            heights[static_cast<int>(std::lround(centre))] = outline[i + 1].y();
        }
    }
    return heights;
}

// Takes a copy, so the caller's list keeps its order.
QList<double> Sorted(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Widening float to double is exact, so the list holds the values as stored: for a typed 1.2 the
// single nearest to it, not the double 1.2.
QList<double> StoredValues(const std::vector<float>& values) {
    return QList<double>(values.begin(), values.end());
}

// Expects a results window in front. The check makes sure that the chart window has become the
// active one before a test reads its chart.
void ShowChart(Program& program) {
    Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(program.activeWindow(), QString(WindowNames::frmChart));
}

} // namespace

// Lets Qt Test carry the function pointer in a data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Example)

class TestChartsThroughWindows : public QObject {
    Q_OBJECT
private slots:
    // Each lambda is converted to Example by hand because Qt Test compares the type of the value
    // with that of its column, and a lambda has a type of its own. The string literals need no
    // conversion: Qt Test stores them as QString.
    void opensFromTheResultsAndClosesBackUnchanged_data() {
        QTest::addColumn<Example>("example");
        QTest::addColumn<QString>("mainBox");
        QTest::addColumn<QString>("title");
        // The eight values add up to 40, so the mean is 40 / 8 = 5.
        QTest::newRow("one sample") << Example([](Program& p) -> Form& {
            return RunOneSample(p, {"2", "4", "4", "4", "5", "5", "7", "9"});
        }) << "txtResult2"
                                    << "Mean and standard deviation: mean = 5";
        // The means are 2.5 and 6.5 and both variances 5/3, so the standard error is sqrt(5/3 *
        // 2/4) = 0.913 and t = 4 / 0.913 = 4.38.
        QTest::newRow("t test") << Example([](Program& p) -> Form& {
            return RunTTest(p, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
        }) << "txtResults6"
                                << "t test: t = 4.38";
        // The products of the deviations add up to 8 and both sums of squares are 10, so r = 8 /
        // 10.
        QTest::newRow("correlation") << Example([](Program& p) -> Form& {
            return RunCorrelation(p, {{"1", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}, {"5", "5"}});
        }) << "txtCorrCoeff"
                                     << "Correlation coefficient: r = 0.8";
        // Of 556 in all, 312.75, 104.25, 104.25 and 34.75 are expected; the terms 0.016, 0.135,
        // 0.101 and 0.218 add up to 0.47.
        QTest::newRow("genetic ratios") << Example([](Program& p) -> Form& {
            return RunGeneticRatios(p, {"9", "3", "3", "1"}, {"315", "108", "101", "32"});
        }) << "txtChi"
                                        << "Genetic ratios: chi-squared = 0.47";
        QTest::newRow("contingency table") << Example([](Program& p) -> Form& {
            return RunContingency(p, {{"1", "2"}, {"3", "4"}});
        }) << "txtChi"
                                           << "Contingency table: chi-squared = 0.18";
    }
    void opensFromTheResultsAndClosesBackUnchanged() {
        QFETCH(Example, example);
        QFETCH(QString, mainBox);
        QFETCH(QString, title);
        Program program;
        Form& results = example(program);
        const QString name = results.objectName();
        const auto* figure = results.findChild<QLineEdit*>(mainBox);
        QVERIFY(figure != nullptr);
        // The title gives the main figure as the results window shows it.
        QVERIFY2(title.endsWith("= " + figure->text()), qPrintable(figure->text()));
        // The figure gets the focus before the snapshot is taken, because SeenIn records the focus
        // and the Ctrl+C at the end copies what is selected then.
        QVERIFY(Keyboard::TabTo(figure));
        const Seen before = SeenIn(results);

        // Once from the context menu and closed with Close, once by Ctrl+G and closed with Esc.
        QWidget* heading = results.client()->findChildren<QLabel*>().constFirst();
        // Both rounds start from the same results window, so the second also shows that the first
        // left it usable. The menu is opened on a label because a QLineEdit brings a standard
        // context menu of its own.
        for (const bool fromMenu : {true, false}) {
            if (fromMenu)
                QVERIFY(!ChooseFromContextMenu(heading, kShowChartCaption).chosen.isEmpty());
            else
                Keyboard::Press(Qt::Key_G, Qt::ControlModifier);
            // Sorted by name, the chart window first.
            QCOMPARE(program.visibleWindows(), (QStringList{WindowNames::frmChart, name}));
            QCOMPARE(program.activeWindow(), QString(WindowNames::frmChart));
            QCOMPARE(ShownChart(program)->title(), title);
            QVERIFY(!ShownChart(program)->series().isEmpty());

            if (fromMenu)
                Click(ChartWindow(program).cmdClose);
            else
                Keyboard::Press(Qt::Key_Escape);
            QCOMPARE(program.visibleWindows(), QStringList{name});
            QCOMPARE(program.activeWindow(), name);
            // The application's active window changes only once the window system's event has been
            // handled, so this polls for a while instead of comparing once. It comes before the
            // snapshot below, which includes the focus.
            QTRY_COMPARE(QApplication::activeWindow(), &results);
            QVERIFY(SeenIn(results) == before);
        }

        // The window takes input as before: Ctrl+C copies the figure selected by Tab, and Exit
        // leads back to the main window.
        QGuiApplication::clipboard()->setText("nothing copied");
        // The placeholder text put on the clipboard just before makes a key press that copies
        // nothing fail the comparison below.
        Keyboard::Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), figure->text());
        Click(results.findChild<QPushButton*>("cmdExit"));
        QCOMPARE(program.visibleWindows(), QStringList{QString(WindowNames::frmSwitchboard)});
        QVERIFY(program.answerer.messages.isEmpty());
    }

    // The results window shows the result its entry window handed on at Calculate: started
    // afresh, the entry window holds nothing, and the results window shown again still shows
    // that result, in its boxes and in its chart.
    void theResultHandedOnOutlivesTheEntryWindowsValues_data() {
        // Uses the same rows. The mainBox column comes with them and is simply not fetched by this
        // test.
        opensFromTheResultsAndClosesBackUnchanged_data();
    }
    void theResultHandedOnOutlivesTheEntryWindowsValues() {
        QFETCH(Example, example);
        QFETCH(QString, title);
        Program program;
        Form& results = example(program);
        const QString name = results.objectName();
        const Seen before = SeenIn(results);
        // Leads from each results window to the entry window that fills it. A results window not
        // listed here would give an empty name below, so a new example row needs its pair added.
        const QMap<QString, QString> entryOf{
            {WindowNames::frmResultsMeanStandard, WindowNames::frmInput},
            {WindowNames::frmtTestResults, WindowNames::frmSamples},
            {WindowNames::frmResultsCorrCoeff, WindowNames::frmCorrelation},
            {WindowNames::frmGenRatiosResults, WindowNames::frmGeneticRatios},
            {WindowNames::frmContingencyResults, WindowNames::frmContingency}};
        const QString entryName = entryOf.value(name);
        // The results reference is used again after this, so the test relies on Exit leaving the
        // window object alive.
        Click(results.findChild<QPushButton*>("cmdExit"));

        Form& main = program.window<Form>(WindowNames::frmSwitchboard);
        // Going from the main window to the entry window starts the entry afresh. The next step
        // goes straight on to the results without Calculate, so nothing new is computed on the
        // way.
        program.model.navigate(main, entryName);
        program.model.navigate(program.window<Form>(entryName), name);
        // Only the texts are compared, not the focus, because the window has been left and shown
        // again in between.
        QCOMPARE(SeenIn(results).texts, before.texts);
        ShowChart(program);
        QCOMPARE(ShownChart(program)->title(), title);
        QVERIFY(!ShownChart(program)->series().isEmpty());
    }

    // Figures too small for two decimals show two significant digits in the window, in the
    // copied results and in the chart's title, never "0" (R 4.2: sd 0.000222336, se
    // 0.000111168; half-widths 3.182 and 5.841 times se).
    void smallFiguresShowTwoSignificantDigitsEverywhere() {
        Program program;
        Form& results = RunOneSample(program, {"0.0012", "0.0015", "0.00098", "0.0011"});
        const auto text = [&results](const char* box) {
            return results.findChild<QLineEdit*>(box)->text();
        };
        const QString mean = text("txtResult2");
        // The mean is 0.00478 / 4 = 0.001195, or 0.0012 in two digits. The text read from the box
        // is used in all later checks, so the intervals, the copied table and the chart title must
        // agree with it.
        QVERIFY2(mean == "0.0012" || mean == "0.0011", qPrintable(mean));
        // 0.000222336 is cut to two digits here, and the standard error is that figure divided by
        // sqrt(4).
        QCOMPARE(text("txtResult3"), "0.00022");
        QCOMPARE(text("txtResult4"), "0.00011");
        // With 3 degrees of freedom the 95% half-width is 3.182 * 0.000111168 = 0.000354, and the
        // 99% one below is 5.841 * 0.000111168 = 0.000649.
        QCOMPARE(text("txtResults5"), mean + " +/- 0.00035");
        QCOMPARE(text("txtResults6"), mean + " +/- 0.00065");

        QGuiApplication::clipboard()->setText("nothing copied");
        Keyboard::Press(Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        // The line breaks on both sides pin the whole line: a longer figure such as 0.00119 or a
        // different caption ending in "Mean" would not match.
        QVERIFY2(copied.contains("\nMean\t" + mean + "\n"), qPrintable(copied));
        QVERIFY2(copied.contains("\nStandard deviation\t0.00022\n"), qPrintable(copied));

        ShowChart(program);
        QCOMPARE(ShownChart(program)->title(), "Mean and standard deviation: mean = " + mean);
    }

    // Every bar counts the values typed that fall in it; the mean and its interval are the
    // description's.
    void oneSampleChartCountsTheValuesAndMarksTheMean() {
        Program program;
        RunOneSample(program, kLeafLengths);
        const auto& input = program.window<frmInput>(WindowNames::frmInput);
        // Computed again from the values held by the entry window, so the chart is compared with
        // the core's figures and not with texts rounded for display.
        const auto described = OneSample::Describe(input.Values);
        QVERIFY(described);
        ShowChart(program);
        const QChart* chart = ShownChart(program);

        const QList<double> values = StoredValues(input.Values.values());
        QCOMPARE(values.size(), kLeafLengths.size());
        double counted = 0;
        for (QAbstractSeries* series : chart->series()) {
            // Every area series counts as bars here, whatever its name, so an area added to this
            // chart for another purpose would upset the count.
            const auto* bars = qobject_cast<QAreaSeries*>(series);
            if (bars == nullptr)
                continue;
            const QList<QPointF> outline = Chart::InDataUnits(bars->upperSeries()->points(), *bars);
            for (qsizetype i = 0; i + 3 < outline.size(); i += 4) {
                const double low = outline[i].x();
                const double high = outline[i + 3].x();
                // The upper edge is left out, so a value on the border of two bars belongs to the
                // right one alone. A value exactly on the last edge would be in no bar.
                const auto inBar = std::count_if(values.begin(), values.end(),
                                                 [&](double v) { return v >= low && v < high; });
                QCOMPARE(outline[i + 1].y(), static_cast<double>(inBar));
                counted += outline[i + 1].y();
            }
        }
        // The bars together must hold all 30 values; this catches values outside the outermost
        // bars, which the check of each bar cannot see.
        QCOMPARE(counted, static_cast<double>(values.size()));

        const double mean = described->exact.mean;
        const double half = described->exact.halfWidth95;
        const QList<QPointF> meanLine = Points(chart, Chart::SeriesName::kMean);
        // Without this an absent mean line would pass, since the loop below would have nothing to
        // compare.
        QVERIFY(!meanLine.isEmpty());
        for (const QPointF& p : meanLine)
            QCOMPARE(p.x(), mean);
        // Starting from the infinities makes a missing interval fail: with no points, low and high
        // stay infinite and differ from the finite ends.
        double low = INFINITY;
        double high = -INFINITY;
        for (const QPointF& p : Points(chart, Chart::SeriesName::kInterval)) {
            low = std::min(low, p.x());
            high = std::max(high, p.x());
        }
        QCOMPARE(low, mean - half);
        QCOMPARE(high, mean + half);
    }

    // Each sample's dots are its values; each mean and interval the test's own.
    void tTestChartShowsEachSampleWithItsMean() {
        Program program;
        // The samples differ in size and values, so exchanged samples would be noticed, and the
        // repeated 6 must show as two dots.
        RunTTest(program, {"1.5", "2", "3", "4.25"}, {"5", "6", "6", "7", "8.5"});
        const auto& samples = program.window<frmSamples>(WindowNames::frmSamples);
        const auto compared = TwoSample::Compare(samples.sampleOne(), samples.sampleTwo());
        QVERIFY(compared);
        ShowChart(program);
        const QChart* chart = ShownChart(program);

        // The two arrays run in parallel: entry i of the summaries belongs to entry i of the
        // series names.
        const TwoSample::SampleSummary* summaries[] = {&compared->one, &compared->two};
        const char* names[] = {Chart::SeriesName::kSample1, Chart::SeriesName::kSample2};
        QList<double> means;
        for (std::size_t i = 0; i < 2; ++i) {
            QList<double> plotted;
            for (const QPointF& p : Points(chart, names[i]))
                plotted << p.y();
            // The order of the dots does not matter, so both sides are sorted; repeated values
            // still have to occur equally often.
            QCOMPARE(Sorted(plotted), Sorted(StoredValues(summaries[i]->values)));
            means << summaries[i]->mean;
        }
        QList<double> meanDots;
        for (const QPointF& p : Points(chart, Chart::SeriesName::kMean))
            meanDots << p.y();
        // Here the order does matter: the first sample's mean, 10.75 / 4 = 2.6875, comes before
        // the second's, 32.5 / 5 = 6.5.
        QCOMPARE(meanDots, means);
        QList<double> intervalEnds;
        for (const QPointF& p : Points(chart, Chart::SeriesName::kMeanAndInterval))
            intervalEnds << p.y();
        for (const TwoSample::SampleSummary* s : summaries) {
            // contains() compares doubles with ==, so the plotted ends must be exactly these, not
            // merely close. Other points in the series are allowed.
            QVERIFY(intervalEnds.contains(s->mean - s->halfWidth95));
            QVERIFY(intervalEnds.contains(s->mean + s->halfWidth95));
        }
    }

    // The dots are the pairs as stored; the line the core's least-squares line.
    void correlationChartPlotsThePairsAndTheLine() {
        Program program;
        RunCorrelation(program, {{"1.2", "2"}, {"2", "1.1"}, {"3", "4"}, {"4.5", "3"}, {"5", "5"}});
        const auto& entry = program.window<frmCorrelation>(WindowNames::frmCorrelation);
        const auto computed = Correlation::Compute(entry.pairs());
        QVERIFY(computed);
        ShowChart(program);
        const QChart* chart = ShownChart(program);

        QList<QPointF> pairs;
        for (const MdlStats::Pair& pair : entry.pairs().pairs())
            pairs.append({pair.x, pair.y});
        QCOMPARE(pairs.size(), 5);
        // Not sorted: the dots must come in the order in which the pairs are stored.
        QCOMPARE(Points(chart, Chart::SeriesName::kPairs), pairs);
        const Correlation::Line line = computed->line;
        // The smallest X is stored in single precision, and 1.2F widened to double is about
        // 1.20000005. The double 1.2 would put the start of the line at a slightly different
        // place. The largest X, 5, is exact in both.
        const double lowest = static_cast<double>(1.2F);
        // The line is exactly two points, from the smallest X to the largest, left end first.
        QCOMPARE(Points(chart, Chart::SeriesName::kLine),
                 (QList<QPointF>{{lowest, line.intercept + line.slope * lowest},
                                 {5, line.intercept + line.slope * 5}}));
    }

    // Observed and expected bars for each phenotype, as the test forms them.
    void geneticRatiosChartSetsObservedAgainstExpected() {
        Program program;
        RunGeneticRatios(program, {"9", "3", "3", "1"}, {"315", "108", "101", "32"});
        const auto& ratios = program.window<frmGeneticRatios>(WindowNames::frmGeneticRatios);
        ShowChart(program);
        const QChart* chart = ShownChart(program);

        const auto fit = GeneticRatios::TestFit(ratios.counts());
        QVERIFY(fit);
        QMap<int, double> observed;
        QMap<int, double> expected;
        // Only the first phenotypeCount entries are read. They count from 0 and the chart's
        // categories from 1, hence i + 1.
        for (int i = 0; i < fit->phenotypeCount; ++i) {
            observed[i + 1] = fit->phenotypes.at(static_cast<std::size_t>(i)).observed;
            expected[i + 1] = fit->phenotypes.at(static_cast<std::size_t>(i)).expected;
        }
        // Ties the core's counts to the numbers typed, so the comparisons with the chart below do
        // not rest on the core alone.
        QCOMPARE(observed, (QMap<int, double>{{1, 315}, {2, 108}, {3, 101}, {4, 32}}));
        QCOMPARE(BarHeights(chart, Chart::SeriesName::kObserved), observed);
        QCOMPARE(BarHeights(chart, Chart::SeriesName::kExpected), expected);
        // 556 in all, of which 9/16 are expected in the first phenotype: 556 * 9 / 16 = 312.75.
        QCOMPARE(expected[1], 312.75);
    }

    // Each cell observed against expected, the expected counts below 5 apart, as the warning
    // counts them.
    void contingencyChartMarksTheSmallExpectedCounts() {
        Program program;
        RunContingency(program, {{"12", "5", "2"}, {"8", "9", "3"}, {"4", "6", "1"}});
        const auto& table = program.window<frmContingency>(WindowNames::frmContingency);
        ShowChart(program);
        const QChart* chart = ShownChart(program);

        const auto outcome = Contingency::TestIndependence(table.observed());
        QVERIFY(outcome);
        QMap<int, double> observed;
        QMap<int, double> expected;
        QMap<int, double> expectedLow;
        int category = 0;
        for (int r = 0; r < outcome->rows; ++r)
            for (int c = 0; c < outcome->cols; ++c) {
                const Contingency::Cell& cell =
                    outcome->cells.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
                // Cells are numbered row by row from 1 to 9. The number goes up here, before the
                // expected count is stored, so both counts of a cell share one category.
                observed[++category] = cell.observed;
                (cell.expectedBelowFive() ? expectedLow : expected)[category] = cell.expected;
            }
        QCOMPARE(category, 9);
        QCOMPARE(observed.value(1), 12.0);
        // The table is chosen to give both kinds: the first cell expects 19 * 24 / 50 = 9.12,
        // while 2.28, 2.4, 4.4 and 1.32 lie below 5.
        QVERIFY(!expected.isEmpty() && !expectedLow.isEmpty());
        QCOMPARE(BarHeights(chart, Chart::SeriesName::kObserved), observed);
        // The maps must have the same categories as well as the same heights, so a bar of height 0
        // drawn for a cell of the other kind would fail.
        QCOMPARE(BarHeights(chart, Chart::SeriesName::kExpected), expected);
        QCOMPARE(BarHeights(chart, Chart::SeriesName::kExpectedBelow5), expectedLow);
    }
};

// These tests open widgets, so they need the QApplication that this macro creates before it runs
// them.
QTEST_MAIN(TestChartsThroughWindows)
#include "tst_charts_through_windows.moc"
