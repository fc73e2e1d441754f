// How long a chart of a full sample takes, on the platform it runs on (make bench runs it
// offscreen): from the request, the chart's data handed to the chart window and the window
// shown, to the window painted; the first chart of the run (the chart library is loaded and the
// window made then) and the rounds
// after, for the most values or pairs a sample holds. Figures only, nothing is asserted.
//
//   bench_chart [--values N] [--rounds N]

#include "app/window_model.h"
#include "app/window_names.h"
#include "bench/paint_watch.h"
#include "chart/chart_data.h"
#include "chart/chart_form.h"
#include "chart/chart_library.h"
#include "program/run_program.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Chart;

namespace {

// Measurements of a character: 10.00 to 99.99 spread irregularly, as typed values are.
double Measurement(int k, int salt) {
    return (1000 + (k * 7919 + salt * 104729) % 9000) / 100.0;
}

SampleFigures Sample(int values, int salt) {
    SampleFigures sample;
    double sum = 0;
    for (int k = 0; k < values; ++k) {
        sample.values.push_back(Measurement(k, salt));
        sum += sample.values.back();
    }
    sample.mean = sum / values;
    double squares = 0;
    for (const double v : sample.values)
        squares += (v - sample.mean) * (v - sample.mean);
    sample.sd = std::sqrt(squares / (values - 1));
    const double half = 1.96 * sample.sd / std::sqrt(values);
    sample.interval95 = {sample.mean - half, sample.mean + half};
    return sample;
}

CorrelationChart Pairs(int values) {
    CorrelationChart chart;
    for (int k = 0; k < values; ++k) {
        const double x = Measurement(k, 0);
        chart.pairs.push_back({x, 0.5 * x + Measurement(k, 1) / 4});
    }
    chart.slope = 0.5;
    chart.intercept = 13.75;
    chart.r = 0.85;
    return chart;
}

// From the request to the chart window painted.
double MsToPaintedChart(WindowModel& model, const ChartData& data) {
    return MsToPainted(model, QString(WindowNames::frmChart), [&] {
        // As the results windows' "Show chart" asks for it.
        if (const QString error = LoadChartLibrary(); !error.isEmpty()) {
            std::fprintf(stderr, "bench_chart: %s\n", qPrintable(error));
            std::_Exit(2);
        }
        model.windowAs<ChartForm>(WindowNames::frmChart).setData(data);
        model.show(WindowNames::frmChart);
    });
}

void Measure(WindowModel& model, const BenchOptions& options, const char* what,
             const ChartData& data, std::vector<double>& worst) {
    worst.push_back(
        MeasureRounds(what, options.rounds, [&] { return MsToPaintedChart(model, data); }));
}

void RunBench(WindowModel& model, const BenchOptions& options) {
    std::printf("Chart painted, from the request to the chart window painted, %d values or pairs, "
                "on the %s platform:\n",
                options.values, qPrintable(QGuiApplication::platformName()));
    std::vector<double> worst;
    Measure(model, options, "one sample (histogram)", OneSampleChart{Sample(options.values, 0)},
            worst);
    Measure(model, options, "t test (two box plots)",
            TTestChart{Sample(options.values, 0), Sample(options.values, 1), 1.5}, worst);
    Measure(model, options, "correlation (scatter plot)", Pairs(options.values), worst);
    std::printf("  %-34s %7.1f ms   (target: within 100 ms)\n", "slowest chart, first or median",
                *std::max_element(worst.begin(), worst.end()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    const BenchOptions options = ReadBenchOptions(argc, argv);
    return BenchAfterFirstPaint(RunProgram, argv[0],
                                [&options](WindowModel& model) { RunBench(model, options); });
}
