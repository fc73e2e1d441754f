#pragma once

// The exact tests add up the probabilities of every outcome no more probable than the one
// observed. For a unimodal distribution on the integers those outcomes are its two tails beyond
// the interval where the probability stands above the threshold: the interval's ends are found
// by bisection, and each tail is summed outward from its end, term by term through the ratio of
// neighbours, until the terms no longer count.

#include <cmath>

namespace MdlStats {

// The relative tolerance on "no more probable than observed", so that outcomes of equal
// probability count alike whatever rounding their figures took.
inline constexpr double kSameProbability = 1e-7;

// A tail stops where its terms fall below this share of the threshold: the p of an exact test
// is never below the threshold, so what is left off cannot show.
inline constexpr double kNegligibleShare = 1e-18;

// For a probability function on lo..hi, normalised and unimodal with its peak at mode: the sum
// of the probabilities not above exp(logThreshold). logPmf(x) is log P(x); ratio(x) is
// P(x + 1) / P(x) for lo <= x < hi. steps, when given, counts the terms summed.
// The interval first..last where a unimodal log-probability on lo..hi, peaking at mode, stands
// above logThreshold; first > last when even the mode does not.
struct Interval {
    long first = 0;
    long last = -1;
};

template <class LogPmf>
Interval AboveThreshold(const LogPmf& logPmf, long lo, long hi, long mode, double logThreshold) {
    if (logPmf(mode) <= logThreshold)
        return {mode + 1, mode};
    long below = lo - 1;
    long above = mode;
    while (above - below > 1) {
        const long mid = below + (above - below) / 2;
        (logPmf(mid) > logThreshold ? above : below) = mid;
    }
    long inside = mode;
    long beyond = hi + 1;
    while (beyond - inside > 1) {
        const long mid = inside + (beyond - inside) / 2;
        (logPmf(mid) > logThreshold ? inside : beyond) = mid;
    }
    return {above, inside};
}

// For a probability function on lo..hi, normalised and unimodal with its peak at mode: the sum
// of the probabilities not above exp(logThreshold). logPmf(x) is log P(x); ratio(x) is
// P(x + 1) / P(x) for lo <= x < hi. steps, when given, counts the terms summed.
template <class LogPmf, class Ratio>
double SumNotAbove(const LogPmf& logPmf, const Ratio& ratio, long lo, long hi, long mode,
                   double logThreshold, long* steps = nullptr) {
    const Interval above = AboveThreshold(logPmf, lo, hi, mode, logThreshold);
    if (above.first > above.last)
        return 1.0;
    const long first = above.first;
    const long last = above.last;

    const double negligible = std::exp(logThreshold) * kNegligibleShare;
    long counted = 0;
    double sum = 0;
    if (first > lo) {
        double term = std::exp(logPmf(first - 1));
        for (long x = first - 1; x >= lo && term >= negligible; --x) {
            sum += term;
            ++counted;
            if (x > lo)
                term /= ratio(x - 1);
        }
    }
    if (last < hi) {
        double term = std::exp(logPmf(last + 1));
        for (long x = last + 1; x <= hi && term >= negligible; ++x) {
            sum += term;
            ++counted;
            term *= ratio(x);
        }
    }
    if (steps != nullptr)
        *steps += counted + 64;
    return sum;
}

} // namespace MdlStats
