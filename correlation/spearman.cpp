/*
 * Ranks both samples, correlates the ranks, and then picks one of two routes to the p value. Small
 * samples without ties go to a table that counts rank orders by their sum of squared differences;
 * the others go through Student's t. The checks for length and spread come first because the
 * correlation divides by the spread of both rank lists. An empty optional means only that the
 * caller stopped the count, while unsuitable data gives a NotApplicable result.
 */
#include "correlation/spearman.h"

#include "stats/probabilities.h"
#include "stats/ranks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Correlation {

using MdlStats::ExactResult;
using MdlStats::NotApplicableReason;
using MdlStats::PMethod;

namespace {

bool HasTies(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

// Neither list may be constant, or the division is 0 by 0; SpearmanRho checks this first. The
// clamp removes rounding just beyond 1, which would make 1 - rho * rho negative later.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const auto n = static_cast<double>(a.size());
    const double mean = (n + 1) / 2; // of any midranks
    double sab = 0;
    double saa = 0;
    double sbb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - mean) * (b[i] - mean);
        saa += (a[i] - mean) * (a[i] - mean);
        sbb += (b[i] - mean) * (b[i] - mean);
    }
    return std::clamp(sab / std::sqrt(saa * sbb), -1.0, 1.0);
}

// The share of the n! orders of ranks 1..n against 1..n whose sum of squared differences D is
// at least as far from its mean (n^3 - n) / 6 as the observed one.
std::optional<double> ExactP(long observedD, std::size_t n, const MdlStats::KeepGoing& keepGoing) {
    // The largest D comes from fully reversed ranks: for n = 3 it is 4 + 0 + 4 = 8, which is (27 -
    // 3) / 3.
    const auto most = static_cast<std::size_t>((n * n * n - n) / 3);
    const std::size_t sets = std::size_t{1} << n;
    // ways[set][d]: orders of the first popcount(set) positions using the ranks in set.
    std::vector<double> ways(sets * (most + 1), 0.0);
    ways[0] = 1;
    // Adding a rank always gives a larger set number, so in rising order a set's counts are
    // complete before they are passed on.
    for (std::size_t set = 0; set < sets; ++set) {
        if (set % 64 == 0 && !keepGoing(static_cast<double>(set) / static_cast<double>(sets)))
            return std::nullopt;
        // Positions and ranks both count from 0 here, which leaves their differences unchanged.
        const auto position = static_cast<long>(std::popcount(set));
        const double* from = &ways[set * (most + 1)];
        for (std::size_t rank = 0; rank < n; ++rank) {
            if ((set >> rank & 1U) != 0)
                continue;
            const long step = position - static_cast<long>(rank);
            const auto shift = static_cast<std::size_t>(step * step);
            double* to = &ways[(set | std::size_t{1} << rank) * (most + 1)];
            // The bound keeps writes inside the target set's row. No order is lost, since no
            // partial sum can exceed the largest D.
            for (std::size_t d = 0; d + shift <= most; ++d)
                to[d + shift] += from[d];
        }
    }
    const double* all = &ways[(sets - 1) * (most + 1)];
    const auto mean = static_cast<long>((n * n * n - n) / 6);
    const long distance = std::abs(observedD - mean);
    double total = 0;
    double asFar = 0;
    for (std::size_t d = 0; d <= most; ++d) {
        total += all[d];
        // Both tails count. For n = 3 the six orders give D = 0, 2, 2, 6, 6, 8 with mean 4, so an
        // observed 8 takes in 0 and 8, and p = 2/6.
        if (std::abs(static_cast<long>(d) - mean) >= distance)
            asFar += all[d];
    }
    return std::min(1.0, asFar / total);
}

} // namespace

std::optional<ExactResult> SpearmanRho(std::span<const double> x, std::span<const double> y,
                                       const MdlStats::KeepGoing& keepGoing) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3)
        return ExactResult::NotApplicable(NotApplicableReason::TooFewValues);
    x = x.first(n);
    y = y.first(n);
    const std::vector<double> rx = MdlStats::Midranks(x);
    const std::vector<double> ry = MdlStats::Midranks(y);
    const auto spread = [](const std::vector<double>& r) {
        return std::any_of(r.begin(), r.end(), [&r](double v) { return v != r[0]; });
    };
    if (!spread(rx) || !spread(ry))
        return ExactResult::NotApplicable(NotApplicableReason::NoSpread);

    ExactResult result;
    const double rho = Correlation(rx, ry);
    result.statistic = rho;
    // Tied values share midranks, so their ranks are no longer a permutation of 1..n and the
    // counted orders would not apply.
    if (n <= kMostExactPairs && !HasTies(x) && !HasTies(y)) {
        long d = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Without ties the midranks are whole numbers, so the cast loses nothing.
            const auto diff = static_cast<long>(rx[i] - ry[i]);
            d += diff * diff;
        }
        const std::optional<double> p = ExactP(d, n, keepGoing);
        if (!p)
            return std::nullopt;
        result.p = *p;
        return result;
    }
    result.method = PMethod::TApproximation;
    const auto df = static_cast<double>(n - 2);
    // This also catches rho = -1, and keeps the division below from meeting zero.
    if (std::fabs(rho) >= 1) {
        result.p = 0; // every pair in the same order: t is unbounded
        return result;
    }
    // With 12 pairs and rho = 0.6, df is 10 and t = 0.6 * sqrt(10 / 0.64), about 2.37. If no
    // probability comes back, p is 1.
    result.p = Probabilities::TTwoSidedP(rho * std::sqrt(df / (1 - rho * rho)), df).value_or(1.0);
    return result;
}

} // namespace Correlation
