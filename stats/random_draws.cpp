/*
 * Turns the output of one seeded 64-bit generator into uniform numbers, hypergeometric and
 * binomial counts, and random tables with fixed margins. Both kinds of count work out the
 * probability of their mode from log factorials, then pass one uniform number to a shared search
 * that walks outward from it. A table is built from hypergeometric draws. Each draw advances the
 * shared engine, so repeating a result needs the same seed and the same calls in the same order.
 */
#include "stats/random_draws.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace MdlStats {

namespace {

// Inversion for a unimodal distribution on lo..hi: the mode first, then its neighbours below
// and above in turn, each from the one before through the ratio of neighbours, so that the
// expected search is about as long as the spread. ratio(x) is P(x + 1) / P(x).
template <class Ratio>
long InvertFromMode(double u, long lo, long hi, long mode, double pmfAtMode, const Ratio& ratio) {
    if (u < pmfAtMode)
        return mode;
    // From here u is what remains after the probabilities of the values already passed over.
    u -= pmfAtMode;
    long down = mode;
    long up = mode;
    double pDown = pmfAtMode;
    double pUp = pmfAtMode;
    for (;;) {
        bool moved = false;
        if (down > lo) {
            // ratio(down - 1) is P(down) / P(down - 1), so dividing by it steps one value lower.
            pDown /= ratio(down - 1);
            --down;
            moved = true;
            if (u < pDown)
                return down;
            u -= pDown;
        }
        if (up < hi) {
            pUp *= ratio(up);
            ++up;
            moved = true;
            if (u < pUp)
                return up;
            u -= pUp;
        }
        if (!moved)
            return mode; // what rounding left over
    }
}

} // namespace

std::uint64_t SeedFrom(std::span<const long> values) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const long value : values) {
        // A negative value wraps modulo 2^64, and shifting takes the low byte first whatever the
        // machine's byte order.
        auto bits = static_cast<std::uint64_t>(value);
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= bits & 0xFFU;
            hash *= 1099511628211ULL;
            bits >>= 8U;
        }
    }
    return hash;
}

// The log factorials are held by reference and must outlive this object.
RandomDraws::RandomDraws(std::uint64_t seed, const LogFactorials& logFactorials)
    : engine_(seed), lf_(logFactorials) {}

double RandomDraws::uniform() {
    return static_cast<double>(engine_() >> 11U) * 0x1.0p-53;
}

long RandomDraws::hypergeometric(long successes, long failures, long draws) {
    const long lo = std::max(0L, draws - failures);
    const long hi = std::min(successes, draws);
    // A single possible count is returned without using up a random number.
    if (lo == hi)
        return lo;
    const long total = successes + failures;
    // With 3 successes, 2 failures and 4 draws, lo is 2, hi is 3 and the mode is 20 / 7, cut to 2.
    const long mode = std::clamp((draws + 1) * (successes + 1) / (total + 2), lo, hi);
    const auto lf = [this](long n) { return lf_(static_cast<int>(n)); };
    const double logAtMode = lf(successes) - lf(mode) - lf(successes - mode) + lf(failures) -
                             lf(draws - mode) - lf(failures - draws + mode) -
                             (lf(total) - lf(draws) - lf(total - draws));
    const auto ratio = [&](long x) {
        return static_cast<double>(successes - x) * static_cast<double>(draws - x) /
               (static_cast<double>(x + 1) * static_cast<double>(failures - draws + x + 1));
    };
    return InvertFromMode(uniform(), lo, hi, mode, std::exp(logAtMode), ratio);
}

long RandomDraws::binomial(long n, double p) {
    if (n == 0 || p <= 0)
        return 0;
    // Leaving here keeps log(q) below finite.
    if (p >= 1)
        return n;
    const double q = 1 - p;
    const auto mode =
        std::clamp(static_cast<long>(std::floor((static_cast<double>(n) + 1) * p)), 0L, n);
    const auto lf = [this](long m) { return lf_(static_cast<int>(m)); };
    const double logAtMode = lf(n) - lf(mode) - lf(n - mode) +
                             static_cast<double>(mode) * std::log(p) +
                             static_cast<double>(n - mode) * std::log(q);
    const double odds = p / q;
    const auto ratio = [&](long x) {
        return static_cast<double>(n - x) / static_cast<double>(x + 1) * odds;
    };
    return InvertFromMode(uniform(), 0, n, mode, std::exp(logAtMode), ratio);
}

void RandomDraws::table(std::span<const long> rowSums, std::span<const long> colSums,
                        std::span<long> cells) {
    const std::size_t rows = rowSums.size();
    const std::size_t cols = colSums.size();
    std::vector<long> left(rowSums.begin(), rowSums.end());
    for (std::size_t c = 0; c + 1 < cols; ++c) {
        long need = colSums[c];
        long population = std::accumulate(left.begin(), left.end(), 0L);
        for (std::size_t r = 0; r + 1 < rows; ++r) {
            const long others = population - left[r];
            // The draw is at least need - others, so the rows below can always supply what is
            // still needed.
            const long x = need == 0 ? 0 : hypergeometric(left[r], others, need);
            cells[r * cols + c] = x;
            population = others;
            left[r] -= x;
            need -= x;
        }
        cells[(rows - 1) * cols + c] = need;
        left[rows - 1] -= need;
    }
    // The last column takes what each row has left, which matches its total only because the
    // margins have equal sums.
    for (std::size_t r = 0; r < rows; ++r)
        cells[r * cols + cols - 1] = left[r];
}

} // namespace MdlStats
