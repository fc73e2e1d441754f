#include "two_sample/mann_whitney.h"

#include "stats/probabilities.h"
#include "stats/ranks.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace TwoSample {

using MdlStats::ExactResult;
using MdlStats::NotApplicableReason;
using MdlStats::PMethod;

namespace {

// The work of the exact count grows as N m^2 (N - m) for N values of which m in the smaller
// sample; this is its figure for 100 + 100.
constexpr double kMostExactWork = 200.0 * 100 * 100 * 100;
// Counts are carried in double: C(N, m) must stay well inside its range.
constexpr double kLargestLogCount = 690;

// One group of tied values in the pooled sample, ascending.
struct TieGroup {
    long size = 0;
    long doubledMidrank = 0; // first rank plus last rank
    long inSmaller = 0;      // how many belong to the smaller sample
};

std::vector<TieGroup> GroupsOf(std::span<const double> smaller, std::span<const double> larger) {
    std::vector<std::pair<double, bool>> pooled;
    for (const double x : smaller)
        pooled.emplace_back(x, true);
    for (const double x : larger)
        pooled.emplace_back(x, false);
    std::sort(pooled.begin(), pooled.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TieGroup> groups;
    for (std::size_t start = 0; start < pooled.size();) {
        std::size_t end = start;
        TieGroup group;
        while (end < pooled.size() && pooled[end].first == pooled[start].first) {
            group.inSmaller += pooled[end].second ? 1 : 0;
            ++end;
        }
        group.size = static_cast<long>(end - start);
        group.doubledMidrank = static_cast<long>(start + 1 + end);
        groups.push_back(group);
        start = end;
    }
    return groups;
}

// Twice the smaller tail of the exact distribution of the doubled rank sum of m values chosen
// from the pooled groups, at the observed sum.
std::optional<double> ExactP(const std::vector<TieGroup>& groups, long m, long all,
                             const MdlStats::KeepGoing& keepGoing) {
    const long most = m * (2 * all - m + 1); // doubled sum of the m largest ranks
    const auto width = static_cast<std::size_t>(most) + 1;
    std::vector<double> ways(static_cast<std::size_t>(m + 1) * width, 0.0);
    const auto row = [&](long j) { return ways.data() + static_cast<std::size_t>(j) * width; };
    row(0)[0] = 1;
    long observed = 0;
    long processed = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g % 8 == 0 && !keepGoing(static_cast<double>(processed) / static_cast<double>(all)))
            return std::nullopt;
        const TieGroup& group = groups[g];
        observed += group.inSmaller * group.doubledMidrank;
        const long before = processed;
        processed += group.size;
        // Rows that can still reach m values, largest first so each reads its sources unchanged.
        const long lowest = std::max(1L, m - (all - processed));
        for (long j = std::min(m, processed); j >= lowest; --j) {
            double choose = 1; // C(size, i)
            for (long i = 1; i <= std::min(group.size, j); ++i) {
                choose = choose * static_cast<double>(group.size - i + 1) / static_cast<double>(i);
                const long source = j - i;
                if (source > before)
                    continue;
                // The doubled sums that `source` values of the first `before` can make.
                const long from = source * (source + 1);
                const long to = source * (2 * before - source + 1);
                const double* __restrict in = row(source);
                double* __restrict out = row(j) + i * group.doubledMidrank;
                for (long s = from; s <= to; ++s)
                    out[s] += choose * in[s];
            }
        }
    }
    const double* last = row(m);
    double total = 0;
    double lower = 0;
    double upper = 0;
    for (long s = 0; s <= most; ++s) {
        total += last[s];
        if (s <= observed)
            lower += last[s];
        if (s >= observed)
            upper += last[s];
    }
    return std::min(1.0, 2 * std::min(lower, upper) / total);
}

} // namespace

bool MannWhitneyIsExact(long n1, long n2) {
    const double all = static_cast<double>(n1) + static_cast<double>(n2);
    const auto m = static_cast<double>(std::min(n1, n2));
    const double logCount = std::lgamma(all + 1) - std::lgamma(m + 1) - std::lgamma(all - m + 1);
    return all * m * m * (all - m) <= kMostExactWork && logCount <= kLargestLogCount;
}

std::optional<ExactResult> MannWhitney(std::span<const double> sample1,
                                       std::span<const double> sample2,
                                       const MdlStats::KeepGoing& keepGoing) {
    if (sample1.empty() || sample2.empty())
        return ExactResult::NotApplicable(NotApplicableReason::TooFewValues);
    const auto n1 = static_cast<long>(sample1.size());
    const auto n2 = static_cast<long>(sample2.size());
    const bool firstSmaller = n1 <= n2;
    const std::vector<TieGroup> groups =
        firstSmaller ? GroupsOf(sample1, sample2) : GroupsOf(sample2, sample1);
    if (groups.size() < 2)
        return ExactResult::NotApplicable(NotApplicableReason::NoSpread);

    // U of sample 1 from its rank sum: half its doubled sum, less n1 (n1 + 1) / 2.
    long doubledSmaller = 0;
    for (const TieGroup& group : groups)
        doubledSmaller += group.inSmaller * group.doubledMidrank;
    const long all = n1 + n2;
    const long doubledSample1 = firstSmaller ? doubledSmaller : all * (all + 1) - doubledSmaller;
    const double u = static_cast<double>(doubledSample1) / 2 -
                     static_cast<double>(n1) * static_cast<double>(n1 + 1) / 2;

    ExactResult result;
    result.statistic = u;
    if (MannWhitneyIsExact(n1, n2)) {
        const std::optional<double> p = ExactP(groups, std::min(n1, n2), all, keepGoing);
        if (!p)
            return std::nullopt;
        result.p = *p;
        return result;
    }
    const double product = static_cast<double>(n1) * static_cast<double>(n2);
    double ties = 0;
    for (const TieGroup& group : groups) {
        const auto t = static_cast<double>(group.size);
        ties += t * t * t - t;
    }
    const auto n = static_cast<double>(all);
    const double sigma = std::sqrt(product / 12 * (n + 1 - ties / (n * (n - 1))));
    const double difference = u - product / 2;
    const double corrected = difference - std::copysign(difference == 0 ? 0.0 : 0.5, difference);
    result.method = PMethod::NormalApproximation;
    result.p = Probabilities::NormalTwoSidedP(corrected / sigma).value_or(1.0);
    return result;
}

} // namespace TwoSample
