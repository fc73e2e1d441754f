#include "report/show_report.h"

#include "app/form.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "report/frm_report.h"

#include <QAction>
#include <QCoreApplication>

QAction* AddShowReportAction(Form& results, WindowModel& model, ReportSource report) {
    auto* show = new QAction(QCoreApplication::translate("frmReport", "Show report"), &results);
    show->setObjectName(QStringLiteral("mnuShowReport"));
    show->setShortcut(kShowReportShortcut);
    show->setShortcutVisibleInContextMenu(true);
    QObject::connect(show, &QAction::triggered, &results, [&model, report = std::move(report)] {
        model.windowAs<frmReport>(WindowNames::frmReport).setReport(report());
        // Shown over the results window, which is not hidden: the report's Close returns there.
        model.show(WindowNames::frmReport);
    });
    results.addAction(show);
    results.setContextMenuPolicy(Qt::ActionsContextMenu);
    return show;
}
