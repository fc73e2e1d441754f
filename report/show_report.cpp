#include "report/show_report.h"

#include "app/controls.h"
#include "app/form.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "report/frm_report.h"

#include <QAction>
#include <QCoreApplication>

QAction* AddShowReportAction(Form& results, WindowModel& model, ReportSource report) {
    QAction* show = AddMenuEntry(results, QCoreApplication::translate("frmReport", "Show report"),
                                 "mnuShowReport", kShowReportShortcut);
    QObject::connect(show, &QAction::triggered, &results, [&model, report = std::move(report)] {
        model.windowAs<frmReport>(WindowNames::frmReport).setReport(report());
        // Shown over the results window, which is not hidden: the report's Close returns there.
        model.show(WindowNames::frmReport);
    });
    return show;
}
