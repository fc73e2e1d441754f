#pragma once

// The figures a journal asks for beside a verdict, without any window: each analysis builds a
// Report::Table from the values behind its result, and the report window writes it, mapping
// every kind below to its text. Nothing here is text for the user except the figures
// themselves, already written as the number rules write them.

#include "stats/keep_going.h"
#include "stats/shifted_sums.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Report {

enum class Analysis { OneSample, TTest, Correlation, GeneticRatios, Contingency };

// What a row reports; its label is the window's.
enum class Statistic {
    // One sample
    N,
    Mean,
    StandardDeviation,
    StandardError,
    Median,
    Minimum,
    Maximum,
    Skewness,
    Kurtosis,
    ShapiroWilkW,
    // t test
    NSample1,
    NSample2,
    MeanSample1,
    MeanSample2,
    StandardDeviationSample1,
    StandardDeviationSample2,
    DifferenceOfMeans,
    TPooled,
    DegreesOfFreedomPooled,
    TWelch,
    DegreesOfFreedomWelch,
    DifferenceOfMeansWelch,
    HedgesG,
    VarianceRatio,
    MannWhitneyU,
    // Correlation
    NPairs,
    R,
    RSquared,
    SpearmansRho,
    // Genetic ratios and contingency
    ChiSquared,
    ChiSquaredWithoutYates,
    DegreesOfFreedom,
    CramersV,
    Phi,
    OddsRatio,
    SmallestExpectedCount,
    ExactTest,
    FishersExactTest,
};

// How the interval and the p of a row were obtained; the window names it.
enum class Method {
    None,
    TInterval,          // mean +/- t(0.975, n - 1) * standard error
    NormalZ,            // z = coefficient / standard error, two-sided Normal p
    StudentPooled,      // Student's t, pooled variance, two-sided
    Welch,              // Welch's t, Welch-Satterthwaite degrees of freedom, two-sided
    NoncentralT,        // interval from the noncentral t of the pooled t
    FTest,              // F test of the variances, two-sided
    FisherZ,            // interval by Fisher's z, p from t with n - 2 degrees of freedom
    ChiSquaredYates,    // chi-squared with Yates' correction
    ChiSquared,         // chi-squared
    Woolf,              // Woolf's interval
    WoolfWithHalfAdded, // Woolf's interval, 0.5 added to every cell (a cell is 0)
    // The exact tests, and the estimates and approximations they fall back to.
    FisherExact,        // Fisher's exact test (2 x 2), two-sided
    FreemanHalton,      // the Freeman-Halton extension of Fisher's exact test, two-sided
    ExactBinomial,      // exact binomial test, two-sided
    ExactMultinomial,   // exact multinomial test, two-sided
    MonteCarloTables,   // Monte Carlo, 1,000,000 tables with the margins fixed
    MonteCarloSamples,  // Monte Carlo, 1,000,000 samples of the total under the ratio
    MannWhitneyExact,   // exact permutation distribution given the ties, two-sided
    MannWhitneyNormal,  // Normal approximation with continuity and tie corrections
    SpearmanExact,      // exact, every order of the ranks, two-sided
    SpearmanT,          // t approximation with n - 2 degrees of freedom
    ShapiroWilkRoyston, // Royston's algorithm (AS R94)
};

// Why a row has no figures: the window writes it in a word or two in the row's cells.
enum class Missing {
    NoSpread,
    NotDefined,
    NegativeCount,
    TooFewValues,
    TooManyValues, // beyond the test's range
    NotWholeCounts,
    RatioTermNotPositive,
    TotalTooLarge,
};

struct Interval {
    double lower = 0;
    double upper = 0;
};

// A row's figures; every one present is finite.
struct Figures {
    std::optional<double> value{};
    std::optional<Interval> interval{}; // 95 %
    std::optional<double> p{};
    std::optional<double> pStandardError{}; // of a p estimated by simulation
    Method method = Method::None;
    std::optional<Missing> missing{}; // set when the row cannot be computed
};

// A computation that may take long: it is run off the user-interface thread, reports its
// progress through the KeepGoing and gives no figures when that asks it to stop.
using LaterFigures = std::function<std::optional<Figures>(const MdlStats::KeepGoing&)>;

struct Row {
    Statistic statistic;
    Figures figures;
    // A count or a number of degrees of freedom is written whole, not to 4 significant digits.
    bool whole = false;
    // When set, the figures come from here, and the row waits for them.
    LaterFigures later;
};

// The sentence for a manuscript: a kind, which the window writes, and its figures, already
// written as the sentence shows them.
enum class SentenceKind {
    OneSample,          // mean, SD, minimum, maximum, n, CI lower, CI upper
    OneSampleSigned,    // the same, where a figure is negative: ranges written "a to b"
    TTest,              // df, t, p, difference, CI lower, CI upper, g, g lower, g upper
    TTestWithoutG,      // df, t, p, difference, CI lower, CI upper
    TTestNoSpread,      // difference
    Correlation,        // r, CI lower, CI upper, df, t, p, n
    CorrelationOnALine, // r (1 in size), n: every pair on one line
    ChiSquared,         // df, chi-squared, p, n
    ChiSquaredYates,    // df, chi-squared, p, n
    Contingency,        // df, chi-squared, p, n, V
    ContingencyYates,   // df, chi-squared, p, n, phi
};

struct Sentence {
    SentenceKind kind;
    std::vector<std::string> figures;
};

struct Table {
    Analysis analysis;
    std::vector<Row> rows;
    Sentence sentence;
};

// The figures with whatever is not finite set aside: a value that is not becomes NotDefined.
Figures Finite(Figures figures);

// A row of figures known at once (through Finite).
Row Known(Statistic statistic, Figures figures, bool whole = false);
// A row whose value is a count or a number of degrees of freedom.
Row Count(Statistic statistic, double count);
// A row that cannot be computed, and why.
Row Lacking(Statistic statistic, Missing why);

// The mean and spread of a sample, in double from its shifted sums (at least two values).
struct Moments {
    double n;
    double mean;
    double variance;
    double standardDeviation;
    double standardError;
};
Moments MomentsOf(const MdlStats::ShiftedSums& sums);
// The shifted sums of the values in the order given: those the values' result was computed from.
MdlStats::ShiftedSums SumsOf(const std::vector<float>& values);

// A mean with its 95 % t interval at n - 1 degrees of freedom.
Figures MeanWithInterval(const Moments& sample);

// The table's texts: a value to 4 significant digits (a whole row's exactly), p to 3 (plain, or
// in exponent form below 0.0001), as the number rules write them.
std::string ValueText(double value, bool whole = false);
std::string PText(double p);

// p as APA writes it in a sentence, with its relation: "= .032", "< .001", "> .999".
std::string ApaP(double p);
// A figure of the sentence to a fixed number of decimals, with the minus sign of print ("−").
std::string Fixed(double x, int decimals);
// The decimals that give spread two significant digits (0 to 10): 0.3525 gives 2.
int DecimalsFor(double spread);

} // namespace Report
