#pragma once

// How a results window offers the chart of its data. In its constructor it calls
//
//     AddShowChartAction(*this, model(), [this] { return Chart::ChartData{...}; });
//
// with a function that builds the chart's data from the analysis's core, never from the
// window's boxes, and its folder links pellacor_chart. The window's context menu then holds
// "Show chart" with its shortcut, Ctrl+G, beside "Copy results". Choosing either asks for the
// data at that moment, so the chart always shows the figures the window shows now, and opens
// the chart window over the results window; the chart window's Close and Esc return to it as
// it was.

#include "chart/chart_data.h"

#include <QKeySequence>

#include <functional>

class Form;
class QAction;
class WindowModel;

using ChartSource = std::function<Chart::ChartData()>;

QAction* AddShowChartAction(Form& results, WindowModel& model, ChartSource data);

// The context-menu entry's caption and its shortcut: no results window uses Ctrl+G.
inline constexpr char kShowChartCaption[] = QT_TRANSLATE_NOOP("ShowChart", "Show chart");
inline const QKeySequence kShowChartShortcut{QStringLiteral("Ctrl+G")};
