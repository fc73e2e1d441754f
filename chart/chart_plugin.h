#pragma once

#include <QtPlugin>

#include <memory>

class ChartForm;
class WindowModel;

// What the chart library offers the program: the chart window, made on its first showing.
class ChartPlugin {
public:
    virtual ~ChartPlugin() = default;
    virtual std::unique_ptr<ChartForm> makeWindow(WindowModel& model) const = 0;
};

#define PELLACOR_CHART_PLUGIN_IID "org.pellacor.Pellacor.ChartPlugin/1"
Q_DECLARE_INTERFACE(ChartPlugin, PELLACOR_CHART_PLUGIN_IID)
