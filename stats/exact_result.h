#pragma once

// What an exact test gives: its statistic where it has one, its p and how that p was obtained,
// so that the window that shows it can name the method. The functions that compute these take
// a KeepGoing and give no result (std::nullopt) when it asks them to stop.

#include <cmath>
#include <optional>

namespace MdlStats {

enum class PMethod {
    Exact,               // the exact distribution, enumerated
    MonteCarlo,          // estimated from kMonteCarloDraws random tables or samples
    NormalApproximation, // Normal with continuity and tie corrections
    TApproximation,      // Student's t with n - 2 degrees of freedom
    NotApplicable,       // see the reason
};

// Why a test does not apply to the data it was given.
enum class NotApplicableReason {
    None,
    TooFewValues,   // fewer values than the test needs
    TooManyValues,  // more values than the test is defined for
    NoSpread,       // every value equal: no ranks or no variance to test
    NotWholeCounts, // a count that is negative, fractional or not finite
    ZeroRatioTerm,  // a term of the predicted ratio that is 0 or below
    TotalTooLarge,  // a total too large for the exact test or a Monte Carlo estimate
};

// How many random tables (or samples) a Monte Carlo estimate draws.
inline constexpr long kMonteCarloDraws = 1'000'000;

struct ExactResult {
    std::optional<double> statistic; // W, U, rho; none for the table and ratio tests
    double p = 1;
    PMethod method = PMethod::Exact;
    double standardError = 0; // of a Monte Carlo p; 0 otherwise
    long draws = 0;           // how many a Monte Carlo p drew; 0 otherwise
    NotApplicableReason reason = NotApplicableReason::None;

    static ExactResult NotApplicable(NotApplicableReason why) {
        ExactResult result;
        result.method = PMethod::NotApplicable;
        result.reason = why;
        return result;
    }

    // The estimate from `draws` random tables or samples of which `asExtreme` were at least as
    // extreme as observed. The observed outcome counts among the draws, so that the estimate is
    // never 0.
    static ExactResult MonteCarlo(long asExtreme, long draws) {
        ExactResult result;
        result.method = PMethod::MonteCarlo;
        result.draws = draws;
        result.p = static_cast<double>(asExtreme + 1) / static_cast<double>(draws + 1);
        result.standardError = std::sqrt(result.p * (1 - result.p) / static_cast<double>(draws));
        return result;
    }
};

} // namespace MdlStats
