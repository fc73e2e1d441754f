#pragma once

// The chi-squared comparison of observed phenotype counts with a predicted genetic ratio of two
// to four phenotypes, with Yates' correction for two. Plain C++: the entry window reads its boxes
// into RatioCounts and hands the fit on to the results window.

#include "chart/chart_data.h"
#include "stats/mdl_stats.h"
#include "stats/outcome.h"

#include <array>
#include <cstdint>

namespace GeneticRatios {

inline constexpr int kMaxPhenotypes = 4;

// The boxes of phenotypes 1 to `phenotypes` as read: element i - 1 is phenotype i.
struct RatioCounts {
    std::int16_t phenotypes = 2;                   // 2, 3 or 4
    std::array<float, kMaxPhenotypes> predicted{}; // the terms of the ratio
    std::array<float, kMaxPhenotypes> observed{};
};

// One phenotype as a chart draws it.
struct Phenotype {
    float observed = 0;
    float expected = 0;  // the observed total shared out in proportion to the predicted term
    float predicted = 0; // the term of the ratio as read
    bool expectedBelowFive() const { return expected < 5; }
};

struct Fit {
    float chi = 0; // as stored: handed on and judged, never its rounded text
    std::int16_t degFree = 0;
    MdlStats::Verdict verdict = MdlStats::Verdict::NotSignificant;
    std::int16_t phenotypeCount = 0;
    std::array<Phenotype, kMaxPhenotypes> phenotypes{}; // elements 0 to phenotypeCount - 1
};

// Why no chi-squared is formed, with the phenotype (1 to 4) a kind names.
struct Refusal {
    enum class Kind {
        PredictedTotalTooLarge, // the predicted ratios add up beyond the single range
        ObservedTotalTooLarge,
        PredictedTotalZero,
        ObservedTotalZero,
        PredictedZero,     // this phenotype's term of the ratio is 0: its expected count would be
        ExpectedTooLarge,  // this phenotype's expected count leaves the single range
        ExpectedTooSmall,  // ... or underflows to 0
        ExpectedBelowZero, // ... or is below 0
        ChiTooLarge,
    };
    Kind kind;
    int phenotype = 0;
};

// The verdict on chi-squared as stored, not as shown, against the critical values for degFree
// degrees of freedom.
MdlStats::Verdict VerdictOf(std::int16_t degFree, float chi);

// The totals, each phenotype's expected count and chi-squared, every step stored in single
// precision as it is formed; Yates' correction for two phenotypes; the verdict on chi-squared as
// stored. Refused when a total or an expected count is 0 (a divisor) or below 0, or a total, an
// expected count or chi-squared leaves the single-precision range.
MdlStats::Outcome<Fit, Refusal> TestFit(const RatioCounts& counts);

// The chart of the fit: each phenotype's observed count beside its expected one.
Chart::ChartData ChartOf(const Fit& fit);

} // namespace GeneticRatios
