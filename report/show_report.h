#pragma once

// How a results window offers the report of its result. In its constructor it calls
//
//     AddShowReportAction(*this, model, [this] { return X::ReportOf(result()); });
//
// and its folder links pellacor_report. The window's context menu then holds "Show report"
// with its shortcut, Ctrl+R, beside "Show chart". Choosing it asks for the report at that
// moment and opens the report window over the results window, whose Close and Esc return there
// as it was.

#include "stats/report.h"

#include <QKeySequence>

#include <functional>

class Form;
class QAction;
class WindowModel;

using ReportSource = std::function<Report::Table()>;

QAction* AddShowReportAction(Form& results, WindowModel& model, ReportSource report);

// No results window uses Ctrl+R.
inline const QKeySequence kShowReportShortcut{QStringLiteral("Ctrl+R")};
