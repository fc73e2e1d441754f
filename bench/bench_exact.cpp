// The exact tests on the tables and samples that take them longest, one thread: the median
// time of a few runs of each, the road each p took, and the target it is held to.
//
//   bench_exact

#include "contingency/fisher_exact.h"
#include "correlation/spearman.h"
#include "genetic_ratios/exact_goodness_of_fit.h"
#include "one_sample/shapiro_wilk.h"
#include "two_sample/mann_whitney.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<double>>;
using Values = std::vector<double>;

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when PMethod gains one.
const char* MethodName(MdlStats::PMethod method) {
    switch (method) {
    case MdlStats::PMethod::Exact:
        return "exact";
    case MdlStats::PMethod::MonteCarlo:
        // The number of tables is fixed text, not read from the result, so it has to be kept in
        // step with the sampling by hand.
        return "Monte Carlo, 1,000,000 tables";
    case MdlStats::PMethod::NormalApproximation:
        return "Normal approximation";
    case MdlStats::PMethod::TApproximation:
        return "t approximation";
    case MdlStats::PMethod::NotApplicable:
        return "not applicable";
    }
    // Reached only by a value that matches no case; without it, control would run off the end of a
    // function that returns a value.
    return "";
}

// Runs the test `runs` times; prints the median and the slowest time against the target.
void Time(const std::string& name, int runs, double targetMs,
          const std::function<std::optional<MdlStats::ExactResult>()>& test) {
    // `runs` must be at least 1: with no times, both the median's index and back() would read an
    // empty vector.
    std::vector<double> times;
    std::optional<MdlStats::ExactResult> result;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Each run overwrites the result, so the p and method printed are those of the last run.
        result = test();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // Sorted, the middle element is the median and the last the slowest: 21 runs take index 10, 3
    // runs index 1. An even count would take the upper of the two middle times.
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    // The verdict goes by the slowest run, not the median, so a single slow run out of 21 prints
    // MISSED. An empty result prints p as -1 and "stopped".
    std::printf("  %-44s %9.2f ms (slowest %9.2f)  p %-11.4g %-30s target %6.0f ms  %s\n",
                name.c_str(), median, times.back(), result ? result->p : -1.0,
                result ? MethodName(result->method) : "stopped", targetMs,
                times.back() <= targetMs ? "met" : "MISSED");
}

// The lambda may hold the table by reference because Time finishes every run before it returns.
void Fisher(const std::string& name, const Table& table, double targetMs, int runs = 3) {
    Time(name, runs, targetMs,
         [&] { return Contingency::FisherExactTest(table, MdlStats::AlwaysKeepGoing); });
}

void Ratio(const std::string& name, const Values& predicted, const Values& observed,
           double targetMs) {
    Time(name, 3, targetMs, [&] {
        return GeneticRatios::ExactGoodnessOfFit(predicted, observed, MdlStats::AlwaysKeepGoing);
    });
}

// n values (i * step mod modulus) / divisor, whole when `whole`, plus offset.
Values Spread(int n, int step, int modulus, double divisor, double offset, bool whole) {
    Values values;
    for (int i = 1; i <= n; ++i) {
        // The remainder is taken in whole numbers before the division: i = 3, step 37, modulus 101
        // gives 111 % 101 = 10, and over 7 that is 1.43, or 1 when whole. i * step must fit an
        // int.
        const double x = (i * step) % modulus / divisor;
        values.push_back((whole ? std::floor(x) : x) + offset);
    }
    return values;
}

} // namespace

int main() {
    std::printf("Exact tests, one thread (median of the runs; figures only):\n");
    // One standard deviation from independence, where the two tails to sum are longest.
    for (const double total : {20.0, 1e4, 1e6, 1e9}) {
        const double quarter = std::floor(total / 4);
        // Moving `off` between cells leaves every margin at twice the quarter. Total 20 gives
        // quarter 5 and off = ceil(4.47 / 4) = 2, hence the table 7, 3, 3, 7.
        const double off = std::ceil(std::sqrt(total) / 4);
        Fisher("Fisher 2 x 2, total " + std::to_string(static_cast<long>(total)),
               {{quarter + off, quarter - off}, {quarter - off, quarter + off}}, 1, 21);
    }
    // The slowest tables of total 100 random searches of 4 x 4 tables found, and climbs from
    // them cell by cell: far in the tail, the last two with margins near even.
    Fisher("Freeman-Halton 4 x 4, total 100, p 6e-13",
           {{24, 0, 0, 4}, {4, 5, 5, 7}, {1, 11, 14, 12}, {0, 6, 4, 3}}, 100);
    Fisher("Freeman-Halton 4 x 4, total 100, p 4e-12",
           {{15, 8, 13, 1}, {0, 2, 9, 3}, {10, 1, 0, 17}, {1, 11, 6, 3}}, 100);
    Fisher("Freeman-Halton 4 x 4, total 100, p 4e-11",
           {{8, 10, 1, 4}, {2, 1, 12, 12}, {0, 12, 0, 22}, {5, 7, 3, 1}}, 100);
    Fisher("Freeman-Halton 4 x 4, total 100, p 6e-9",
           {{7, 9, 8, 1}, {5, 1, 2, 7}, {2, 8, 4, 15}, {20, 1, 9, 1}}, 100);
    Fisher("Freeman-Halton 4 x 4, total 100, p 0.3",
           {{10, 5, 5, 5}, {5, 10, 5, 5}, {5, 5, 10, 5}, {5, 5, 5, 10}}, 100);
    Fisher("Freeman-Halton Job (4 x 4, total 96)",
           {{1, 3, 10, 6}, {2, 3, 10, 7}, {1, 6, 14, 12}, {0, 1, 9, 11}}, 100);
    // A single run keeps the bench short; its median and slowest time are then the same figure.
    Fisher("Freeman-Halton 4 x 4, total 500",
           {{40, 30, 30, 25}, {30, 40, 30, 25}, {30, 30, 40, 25}, {25, 25, 25, 50}}, 2000, 1);
    // Every margin is 125, as in the table before, so only the observed cells differ between the
    // two. Independence expects 31.25 in each cell.
    Fisher("Freeman-Halton 4 x 4, total 500, independent",
           {{31, 31, 31, 32}, {31, 31, 32, 31}, {31, 32, 31, 31}, {32, 31, 31, 31}}, 2000, 1);
    Fisher("Freeman-Halton HairEyeColor (4 x 4, total 592)",
           {{68, 20, 15, 5}, {119, 84, 54, 29}, {26, 17, 14, 14}, {7, 94, 10, 16}}, 2000, 1);

    // 9:3:3:1 of 1,000 is 562.5, 187.5, 187.5 and 62.5, rounded here so that the counts still add
    // up to 1,000.
    Ratio("Exact multinomial 4, n 1,000, as predicted", {9, 3, 3, 1}, {562, 188, 188, 62}, 1000);
    Ratio("Exact multinomial 4, n 1,000, far from it", {9, 3, 3, 1}, {250, 250, 250, 250}, 1000);
    Ratio("Exact multinomial 4, n 1,000, even ratio", {1, 1, 1, 1}, {250, 250, 250, 250}, 1000);
    Ratio("Exact binomial, n 1e9", {3, 1}, {7.5e8, 2.5e8}, 1);

    // The remainders are 1 to 100, each once; whole sevenths turn them into 0 to 14, with up to
    // seven equal values. The second sample runs from 1 to 15, so ties fall across the samples
    // too.
    const Values tied1 = Spread(100, 37, 101, 7, 0, true);
    const Values tied2 = Spread(100, 53, 103, 7, 1, true);
    Time("Mann-Whitney 100 + 100, ties", 5, 100,
         [&] { return TwoSample::MannWhitney(tied1, tied2, MdlStats::AlwaysKeepGoing); });
    // The first sample lies on tenths, 0.1 to 10.0; the offset of 0.05 puts the second between
    // them, so no value is shared.
    const Values distinct1 = Spread(100, 37, 101, 10, 0, false);
    const Values distinct2 = Spread(100, 53, 103, 10, 0.05, false);
    Time("Mann-Whitney 100 + 100, no ties", 5, 100,
         [&] { return TwoSample::MannWhitney(distinct1, distinct2, MdlStats::AlwaysKeepGoing); });

    const Values ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Values shuffled{3, 1, 4, 2, 6, 5, 9, 10, 8, 7};
    Time("Spearman, 10 pairs exact", 5, 100,
         [&] { return Correlation::SpearmanRho(ten, shuffled, MdlStats::AlwaysKeepGoing); });
    // The sines are computed before the timing starts, and are the same on each run of the bench.
    Values sines;
    for (int i = 1; i <= 5000; ++i)
        sines.push_back(std::sin(static_cast<double>(i)));
    Time("Shapiro-Wilk, 5,000 values", 5, 100,
         [&] { return OneSample::ShapiroWilk(sines, MdlStats::AlwaysKeepGoing); });
    // A missed target shows only in the printed text; the exit status stays 0.
    return 0;
}
