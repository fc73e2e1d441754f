#include "app/window_model.h"
#include "app/window_names.h"
#include "chart/chart_data.h"
#include "chart/frm_chart.h"
#include "tools/screenshot_support.h"

#include <cmath>
#include <vector>

using namespace Chart;

namespace {

// Mean, standard deviation and the 95 % interval with the given critical t.
SampleFigures Figures(std::vector<double> values, double t05) {
    double sum = 0;
    for (const double v : values)
        sum += v;
    const auto n = static_cast<double>(values.size());
    const double mean = sum / n;
    double squares = 0;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    const double sd = std::sqrt(squares / (n - 1));
    const double half = t05 * sd / std::sqrt(n);
    return {std::move(values), mean, sd, {mean - half, mean + half}};
}

// Sixty leaf lengths in millimetres, near 255 and not quite symmetric.
std::vector<double> LeafLengths() {
    std::vector<double> values;
    values.reserve(60);
    for (int i = 0; i < 60; ++i)
        values.push_back(std::round(2548.7 + 60 * std::sin(i * 2.399) * std::cos(i * 0.7) +
                                    25 * std::sin(i * 1.3)) /
                         10);
    return values;
}

// Expected counts from the row and column totals; cells below 5 flagged as the warning does.
ContingencyChart Table(const std::vector<std::vector<double>>& rows) {
    std::vector<double> rowTotals(rows.size(), 0);
    std::vector<double> columnTotals(rows[0].size(), 0);
    double total = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            rowTotals[r] += rows[r][c];
            columnTotals[c] += rows[r][c];
            total += rows[r][c];
        }
    ContingencyChart table;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const double expected = rowTotals[r] * columnTotals[c] / total;
            table.cells.push_back({static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c],
                                   expected, expected < 5});
            table.chiSquared += (rows[r][c] - expected) * (rows[r][c] - expected) / expected;
        }
    return table;
}

bool Shoot(WindowModel& model, const QDir& folder, const QString& name, const ChartData& data) {
    auto& chart = model.windowAs<frmChart>(WindowNames::frmChart);
    chart.setData(data);
    model.show(WindowNames::frmChart);
    const bool ok = SaveAs(chart, folder, QStringLiteral("frmChart-") + name);
    model.hide(chart);
    return ok;
}

} // namespace

bool ShootCharts(WindowModel& model, const QDir& folder) {
    // The worked examples, with the figures their results windows show.
    bool ok = Shoot(model, folder, QStringLiteral("one-sample"),
                    OneSampleChart{Figures({2, 4, 4, 4, 5, 5, 7, 9}, 2.365)});
    ok &= Shoot(model, folder, QStringLiteral("one-sample-histogram"),
                OneSampleChart{Figures(LeafLengths(), 2.001)});
    ok &= Shoot(model, folder, QStringLiteral("t-test"),
                TTestChart{Figures({1, 2, 3, 4}, 3.182), Figures({5, 6, 7, 8}, 3.182), -4.38178});
    ok &= Shoot(model, folder, QStringLiteral("correlation"),
                CorrelationChart{{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}}, 0.8, 0.6, 0.8});
    ok &= Shoot(model, folder, QStringLiteral("genetic-ratios"),
                GeneticRatiosChart{{{"Phenotype 1", 315, 312.75},
                                    {"Phenotype 2", 108, 104.25},
                                    {"Phenotype 3", 101, 104.25},
                                    {"Phenotype 4", 32, 34.75}},
                                   0.470024});
    ok &= Shoot(model, folder, QStringLiteral("contingency"),
                Table({{12, 5, 2}, {8, 9, 3}, {4, 6, 1}}));
    return ok;
}
