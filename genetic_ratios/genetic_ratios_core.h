#pragma once

// The chi-squared comparison of observed phenotype counts with a predicted genetic ratio of two
// to four phenotypes, with Yates' correction for two. Plain C++: the entry window reads its boxes
// into RatioCounts and hands the chi-squared of the fit on as its Chi; the results window writes
// what ResultTextsFor gives for the entry window's N and Chi.

#include "chart/chart_data.h"
#include "stats/outcome.h"

#include <array>
#include <cstdint>
#include <string>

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

// What the results window shows: every figure as its text, and the verdict's caption.
struct ResultTexts {
    std::string degFree;
    std::string chi;
    std::string verdict;
};

struct Fit {
    float chi = 0; // as stored: handed on and judged, never its rounded text
    std::int16_t degFree = 0;
    std::int16_t phenotypeCount = 0;
    std::array<Phenotype, kMaxPhenotypes> phenotypes{}; // elements 0 to phenotypeCount - 1
    ResultTexts shown;
};

// The results window's texts for the number of phenotypes and the chi-squared handed on: the
// degrees of freedom, chi-squared rounded to two places, and the verdict on the stored value.
ResultTexts ResultTextsFor(std::int16_t phenotypes, float chi);

// The totals, each phenotype's expected count and chi-squared, every step stored in single
// precision as it is formed; Yates' correction for two phenotypes. Refused, with the reason in
// words for the user, when a total or an expected count is 0 (a divisor) or a total, an expected
// count or chi-squared leaves the single-precision range.
MdlStats::Outcome<Fit> TestFit(const RatioCounts& counts);

// The chart of the fit: each phenotype's observed count beside its expected one.
Chart::ChartData ChartOf(const Fit& fit);

} // namespace GeneticRatios
