#pragma once

#include "app/form.h"
#include "chart/chart_data.h"

#include <cstddef>

// The chart window as the rest of the program knows it. The window itself, and Qt Charts with
// it, lives in the chart library, which is loaded on the first chart (chart/chart_library.h),
// so that starting the program does not load what only a chart needs.
class ChartForm : public Form {
    Q_OBJECT
public:
    using Form::Form;

    // Draws the chart of this data in place of the one before.
    virtual void setData(const Chart::ChartData& chart) = 0;
    // The kind of the chart shown: the index of its data in Chart::ChartData.
    virtual std::size_t shownKind() const = 0;
};
