// The chart library's entry: the one object the program asks for when it loads the library.

#include "chart/chart_plugin.h"

#include "chart/frm_chart.h"

#include <QObject>

class FrmChartPlugin final : public QObject, public ChartPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PELLACOR_CHART_PLUGIN_IID)
    Q_INTERFACES(ChartPlugin)
public:
    std::unique_ptr<ChartForm> makeWindow(WindowModel& model) const override {
        return std::make_unique<frmChart>(model);
    }
};

#include "chart_plugin.moc"
