/*
 * Adds a menu entry that, when triggered, loads the chart library, builds the data, fills the
 * chart window and shows it, stopping with a message if loading fails.
 */
#include "chart/show_chart.h"

#include "app/controls.h"
#include "app/form.h"
#include "app/message.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/chart_form.h"
#include "chart/chart_library.h"

#include <QAction>
#include <QCoreApplication>

QAction* AddShowChartAction(Form& results, WindowModel& model, ChartSource data) {
    QAction* show =
        AddMenuEntry(results, QCoreApplication::translate("ShowChart", kShowChartCaption),
                     "mnuShowChart", kShowChartShortcut);
    // With the results window as context, the connection ends with it; the model is held by
    // reference and must outlive it.
    QObject::connect(show, &QAction::triggered, &results, [&model, data = std::move(data)] {
        // Checked first because MakeChartWindow ends the program when the library does not load.
        if (const QString error = LoadChartLibrary(); !error.isEmpty())
            return ShowMessage(
                QCoreApplication::translate("ShowChart", "Charts cannot be shown: %1").arg(error));
        model.windowAs<ChartForm>(WindowNames::frmChart).setData(data());
        // Shown over the results window, which is not hidden: the chart's Close returns there.
        model.show(WindowNames::frmChart);
    });
    return show;
}
