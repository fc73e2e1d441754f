// How long the report of a full sample takes, on the platform it runs on (make bench runs it
// offscreen): from the request (Ctrl+R: the report built from the result handed on, given to
// the report window and the window shown) to the window painted; the first showing (the window
// is made then) and the rounds after, for the most values or pairs a sample holds. Figures
// only, nothing is asserted.
//
//   bench_report [--values N] [--rounds N]

#include "app/window_model.h"
#include "app/window_names.h"
#include "bench/paint_watch.h"
#include "correlation/correlation_report.h"
#include "one_sample/one_sample_report.h"
#include "program/run_program.h"
#include "report/frm_report.h"
#include "two_sample/t_test_report.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Measurements of a character: 10.00 to 99.99 spread irregularly, as typed values are.
float Measurement(int k, int salt) {
    return static_cast<float>((1000 + (k * 7919 + salt * 104729) % 9000) / 100.0);
}

MdlStats::SampleValues Sample(int values, int salt, int powers) {
    MdlStats::SampleValues sample(powers);
    for (int k = 0; k < values; ++k)
        sample.add(Measurement(k, salt));
    return sample;
}

MdlStats::PairValues Pairs(int values) {
    MdlStats::PairValues pairs;
    for (int k = 0; k < values; ++k) {
        const float x = Measurement(k, 0);
        pairs.add(x, 0.5f * x + Measurement(k, 1) / 4);
    }
    return pairs;
}

// Four tightly grouped values each, far apart: t near 24,000, where the interval of Hedges' g
// lies at a noncentrality near 15,000.
MdlStats::SampleValues Grouped(float first) {
    MdlStats::SampleValues sample(2);
    for (int k = 0; k < 4; ++k)
        sample.add(first + 0.01f * static_cast<float>(k));
    return sample;
}

// From the request to the report window painted.
double MsToPaintedReport(WindowModel& model, const std::function<Report::Table()>& report) {
    return MsToPainted(model, QString(WindowNames::frmReport), [&] {
        model.windowAs<frmReport>(WindowNames::frmReport).setReport(report());
        model.show(WindowNames::frmReport);
    });
}

void Measure(WindowModel& model, const BenchOptions& options, const char* what,
             const std::function<Report::Table()>& report, std::vector<double>& worst) {
    worst.push_back(
        MeasureRounds(what, options.rounds, [&] { return MsToPaintedReport(model, report); }));
}

void RunBench(WindowModel& model, const BenchOptions& options) {
    std::printf("Report painted, from Ctrl+R to the report window painted, %d values or pairs, "
                "on the %s platform:\n",
                options.values, qPrintable(QGuiApplication::platformName()));
    const OneSample::Result described = *OneSample::Describe(Sample(options.values, 0, 4));
    const TwoSample::Result compared =
        *TwoSample::Compare(Sample(options.values, 0, 2), Sample(options.values, 1, 2));
    const TwoSample::Result farApart = *TwoSample::Compare(Grouped(10.0f), Grouped(229.0f));
    const Correlation::Result correlated = *Correlation::Compute(Pairs(options.values));
    std::vector<double> worst;
    Measure(
        model, options, "one sample", [&] { return OneSample::ReportOf(described); }, worst);
    Measure(
        model, options, "t test (two full samples)", [&] { return TwoSample::ReportOf(compared); },
        worst);
    Measure(
        model, options, "t test (t near 24,000)", [&] { return TwoSample::ReportOf(farApart); },
        worst);
    Measure(
        model, options, "correlation", [&] { return Correlation::ReportOf(correlated); }, worst);
    std::printf("  %-34s %7.1f ms   (target: within 50 ms)\n", "slowest report, first or median",
                *std::max_element(worst.begin(), worst.end()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    const BenchOptions options = ReadBenchOptions(argc, argv);
    return BenchAfterFirstPaint(RunProgram, argv[0],
                                [&options](WindowModel& model) { RunBench(model, options); });
}
