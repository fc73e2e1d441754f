/*
 * Drives the entry windows through seven data sets and saves the chart and the report that each
 * result offers. Every helper opens an analysis, fills it in, clicks Calculate and passes the name
 * of the results window to ShootChartOf. That function ends on the main window, from which the
 * next analysis starts. All helpers share one model and run one after the other, and their
 * outcomes are combined so that one failure doesn't skip the rest.
 */
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/frm_chart.h"
#include "contingency/frm_contingency.h"
#include "correlation/frm_correlation.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "one_sample/frm_input.h"
#include "report/frm_report.h"
#include "tools/screenshot_support.h"
#include "two_sample/frm_samples.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <cstddef>

namespace {

// Leaf lengths of a second population, a little longer on the whole.
const QStringList kLongerLeaves{"54.1", "57.3", "52.6", "59.8", "55.5", "61.2", "56.7", "53.9",
                                "58.4", "60.5", "55.0", "57.9", "62.3", "54.8", "56.1", "59.0",
                                "53.2", "58.7", "57.0", "55.8", "60.9", "56.4"};

// Asks the results window for its chart as Ctrl+G would, saves the chart window and closes
// it; then for its report as Ctrl+R would, the same way; then leaves the results window for
// the main window.
bool ShootChartOf(WindowModel& model, const char* resultsName, const QDir& folder,
                  const QString& name) {
    Form& results = model.window(resultsName);
    // The results window is held as a plain Form, so its actions are found by object name and not
    // through members.
    auto* showChart = results.findChild<QAction*>(QStringLiteral("mnuShowChart"));
    auto* showReport = results.findChild<QAction*>(QStringLiteral("mnuShowReport"));
    if (showChart == nullptr || showReport == nullptr)
        return false;
    showChart->trigger();
    auto& chart = model.windowAs<frmChart>(WindowNames::frmChart);
    // grab() can render a hidden window as well, so visibility is tested first: otherwise a chart
    // that never opened would still be saved and counted as a success. The suffix keeps the data
    // sets apart, as in frmChart-t-test.png.
    bool ok = chart.isVisible() && SaveAs(chart, folder, QStringLiteral("frmChart-") + name);
    chart.cmdClose->click();
    showReport->trigger();
    auto& report = model.windowAs<frmReport>(WindowNames::frmReport);
    // The right-hand side is evaluated even when ok is already false, so a failed chart doesn't
    // cost the report its picture.
    ok &= report.isVisible() && SaveAs(report, folder, QStringLiteral("frmReport-") + name);
    report.cmdClose->click();
    model.navigate(results, WindowNames::frmSwitchboard);
    return ok;
}

bool ShootOneSampleChart(WindowModel& model, const QDir& folder, const QStringList& values,
                         const QString& name) {
    auto& input = OpenAnalysis<frmInput>(model, 0);
    EnterValues(input.txtValue, input.cmdEnter, values);
    input.cmdCalculate->click();
    return ShootChartOf(model, WindowNames::frmResultsMeanStandard, folder, name);
}

// One box and one button serve both samples. The first Calculate closes sample 1 and switches the
// window to sample 2; the second compares them and opens the results. Each list needs at least 4
// values, or the window refuses Calculate and stays on the same sample.
bool ShootTTestChart(WindowModel& model, const QDir& folder, const QStringList& first,
                     const QStringList& second, const QString& name) {
    auto& samples = OpenAnalysis<frmSamples>(model, 1);
    EnterValues(samples.txtValue, samples.cmdEnter, first);
    samples.cmdCalculate->click();
    EnterValues(samples.txtValue, samples.cmdEnter, second);
    samples.cmdCalculate->click();
    return ShootChartOf(model, WindowNames::frmtTestResults, folder, name);
}

bool ShootCorrelationChart(WindowModel& model, const QDir& folder) {
    // EnterExamplePairs clicks Calculate itself, so the results are ready to be charted here.
    EnterExamplePairs(OpenAnalysis<frmCorrelation>(model, 2));
    return ShootChartOf(model, WindowNames::frmResultsCorrCoeff, folder,
                        QStringLiteral("correlation"));
}

bool ShootGeneticRatiosChart(WindowModel& model, const QDir& folder) {
    auto& ratios = OpenAnalysis<frmGeneticRatios>(model, 4);
    ratios.OptFour->click();
    const QStringList predicted{"9", "3", "3", "1"};
    // The counts add up to 556 and the ratio to 16 parts, so the expected counts are 312.75,
    // 104.25, 104.25 and 34.75, close to those observed.
    const QStringList observed{"315", "108", "101", "32"};
    for (qsizetype i = 0; i < predicted.size(); ++i) {
        ratios.txtPredict.at(static_cast<std::size_t>(i))->setText(predicted[i]);
        ratios.txtObs.at(static_cast<std::size_t>(i))->setText(observed[i]);
    }
    ratios.cmdCalculate->click();
    return ShootChartOf(model, WindowNames::frmGenRatiosResults, folder,
                        QStringLiteral("genetic-ratios"));
}

// A 3 x 3 table in which some expected counts fall below 5.
bool ShootContingencyChart(WindowModel& model, const QDir& folder) {
    auto& table = OpenAnalysis<frmContingency>(model, 3);
    table.optThreeRow->click();
    table.optThreeCol->click();
    // The row totals are 19, 20 and 11, the column totals 24, 20 and 6, out of 50. The last column
    // therefore expects 2.28, 2.4 and 1.32, and the middle cell of the last row 4.4.
    const QList<QStringList> rows{{"12", "5", "2"}, {"8", "9", "3"}, {"4", "6", "1"}};
    // The boxes are numbered four to a row whatever size is chosen, so the cell at r = 2, c = 1 is
    // box 9, and boxes 3 and 7 are passed over in a table of three columns.
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            table.txtInBox.at(static_cast<std::size_t>(r * 4 + c))->setText(rows[r][c]);
    table.cmdCalculate->click();
    return ShootChartOf(model, WindowNames::frmContingencyResults, folder,
                        QStringLiteral("contingency"));
}

} // namespace

bool ShootCharts(WindowModel& model, const QDir& folder) {
    bool ok = ShootOneSampleChart(model, folder, {"2", "4", "4", "4", "5", "5", "7", "9"},
                                  QStringLiteral("one-sample"));
    ok &= ShootOneSampleChart(model, folder, kLeafLengths, QStringLiteral("one-sample-histogram"));
    ok &= ShootTTestChart(model, folder, {"1", "2", "3", "4"}, {"5", "6", "7", "8"},
                          QStringLiteral("t-test"));
    ok &= ShootTTestChart(model, folder, kLeafLengths, kLongerLeaves,
                          QStringLiteral("t-test-box-plots"));
    ok &= ShootCorrelationChart(model, folder);
    ok &= ShootGeneticRatiosChart(model, folder);
    ok &= ShootContingencyChart(model, folder);
    return ok;
}
