/*
 * Gives the window model a factory for each window under the window's name; no window is built
 * here. Entry and results windows take their help from the table of analyses, while the chart and
 * the report work theirs out from what they show. The help pages are registered without a help key
 * of their own.
 */
#include "program/register_windows.h"

#include "app/frm_switchboard.h"
#include "app/help_key.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/chart_form.h"
#include "chart/chart_library.h"
#include "help/help_windows.h"
#include "program/analyses.h"
#include "report/frm_report.h"

#include <memory>

namespace {

// The window the factory makes, with F1 opening the help window named.
WindowModel::Factory WithHelpKey(std::unique_ptr<Form> (*make)(WindowModel&),
                                 const QString& helpWindow) {
    // Both captures are copies, because the factory may run long after the arguments are gone.
    return [make, helpWindow](WindowModel& model) {
        std::unique_ptr<Form> window = make(model);
        OfferHelpKey(*window, model, helpWindow);
        return window;
    };
}

std::unique_ptr<Form> MakeSwitchboard(WindowModel& model) {
    return std::make_unique<frmSwitchboard>(model, AnalysisChoices());
}

// The help window of the analysis whose chart is shown.
QString HelpOfChart(const ChartForm& chart) {
    // The kind works as an index because the table of analyses keeps the order of the chart kinds:
    // kind 1 gives the t test's help.
    return QString::fromUtf8(Analyses()[chart.shownKind()].choice.helpWindow);
}

} // namespace

void RegisterWindows(WindowModel& model) {
    model.registerWindow(
        WindowNames::frmSwitchboard,
        WithHelpKey(MakeSwitchboard, QString::fromUtf8(WindowNames::frmGeneralHelp)));

    for (const Analysis& analysis : Analyses()) {
        const QString help = QString::fromUtf8(analysis.choice.helpWindow);
        model.registerWindow(QString::fromUtf8(analysis.choice.entryWindow),
                             WithHelpKey(analysis.makeEntry, help));
        model.registerWindow(QString::fromUtf8(analysis.resultsWindow),
                             WithHelpKey(analysis.makeResults, help));
    }

    // Each page is captured by reference, so the pages have to outlive the factories.
    for (const HelpPage& page : HelpPages())
        model.registerWindow(
            page.name, [&page](WindowModel& m) { return std::make_unique<HelpWindow>(m, page); });

    model.registerWindow(WindowNames::frmChart, [](WindowModel& m) {
        std::unique_ptr<ChartForm> chart = MakeChartWindow(m);
        // The help depends on the chart shown at the time, so a callable is handed over instead of
        // a fixed name. The raw pointer stays good when the unique_ptr is returned, as the window
        // itself does not move.
        OfferHelpKey(*chart, m, [shown = chart.get()] { return HelpOfChart(*shown); });
        return chart;
    });

    model.registerWindow(WindowNames::frmReport, [](WindowModel& m) {
        auto report = std::make_unique<frmReport>(m);
        OfferHelpKey(*report, m, [shown = report.get()] { return shown->helpWindow(); });
        return report;
    });
}
