#include "chart/show_chart.h"

#include "app/form.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/frm_chart.h"

#include <QAction>
#include <QCoreApplication>

QAction* AddShowChartAction(Form& results, WindowModel& model, ChartSource data) {
    auto* show = new QAction(QCoreApplication::translate("ShowChart", kShowChartCaption), &results);
    show->setObjectName(QStringLiteral("mnuShowChart"));
    show->setShortcut(kShowChartShortcut);
    show->setShortcutVisibleInContextMenu(true);
    QObject::connect(show, &QAction::triggered, &results, [&model, data = std::move(data)] {
        model.windowAs<frmChart>(WindowNames::frmChart).setData(data());
        // Shown over the results window, which is not hidden: the chart's Close returns there.
        model.show(WindowNames::frmChart);
    });
    results.addAction(show);
    results.setContextMenuPolicy(Qt::ActionsContextMenu);
    return show;
}
