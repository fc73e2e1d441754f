#pragma once

#include "chart/chart_data.h"
#include "chart/chart_form.h"

#include <QString>

#include <functional>

class QChartView;
class QPushButton;

// The chart window: one chart of the data behind a result, shown over the results window it
// was asked for from, which stays visible and takes no input meanwhile. Close and Esc return
// there. Ctrl+C copies the chart as an image; "Save chart..." writes it as PNG or PDF, the
// only files the program writes, and only to where the user chooses.
class frmChart : public ChartForm {
    Q_OBJECT
public:
    explicit frmChart(WindowModel& model);

    QChartView* chartView;
    QPushButton* cmdSaveChart;
    QPushButton* cmdClose;

    void setData(const Chart::ChartData& chart) override;
    std::size_t shownKind() const override { return shown_.index(); }

    void cmdSaveChart_Click();
    void cmdClose_Click();
    void copyChart() const;

    // Asks where the chart goes, offering the path suggested: chart.png in the folder of the
    // last chart saved in this run, or at first in the pictures folder (or home). An empty
    // path is a change of mind. A standard file dialog unless replaced.
    using PathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void setPathChooser(PathChooser chooser) { choosePath_ = std::move(chooser); }

    // Writes the chart to the path, as PDF when it ends in ".pdf" and as PNG otherwise, in one
    // step: a write that fails leaves whatever stood at the path before. The error's
    // description, or an empty text when the chart was written.
    QString saveTo(const QString& path) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PathChooser choosePath_;
    QString folder_;
    Chart::ChartData shown_;
};

// The file dialog's own filters: what "Save chart..." offers.
inline constexpr char kChartFileFilters[] =
    QT_TRANSLATE_NOOP("frmChart", "PNG image (*.png);;PDF document (*.pdf)");
