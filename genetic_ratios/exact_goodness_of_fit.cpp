/*
 * Turns observed counts and a predicted ratio into the p of an exact test, or into a sampled
 * estimate when the exact sum costs too much. ExactGoodnessOfFit screens the input, scales the
 * ratio to probabilities and takes the log probability of the observed outcome as a threshold.
 * Enumeration then adds up the outcomes at or below that threshold, one phenotype per level of
 * recursion. Its ending decides what follows: a p, no result, or a fresh start in MonteCarlo with
 * the same threshold. Progress runs up to 0.5 while enumerating and from 0.5 while sampling.
 */
#include "genetic_ratios/exact_goodness_of_fit.h"

#include "stats/log_factorial.h"
#include "stats/random_draws.h"
#include "stats/unimodal_sum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

namespace GeneticRatios {

using MdlStats::ExactResult;
using MdlStats::NotApplicableReason;

namespace {

// Least number of work steps between two calls of keepGoing.
constexpr long kReportEvery = 1 << 16;

// log of the binomial probability of x successes in n trials of probability q, through the
// given log-factorial.
struct Binomial {
    long n = 0;
    double q = 0;
    std::function<double(long)> lf;
    double logQ = 0;
    double logNotQ = 0;
    // log1p(-q) keeps its precision where q is tiny and 1 - q would round.
    Binomial(long trials, double probability, std::function<double(long)> logFactorial)
        : n(trials), q(probability), lf(std::move(logFactorial)), logQ(std::log(q)),
          logNotQ(std::log1p(-q)) {}
    double logPmf(long x) const {
        return lf(n) - lf(x) - lf(n - x) + static_cast<double>(x) * logQ +
               static_cast<double>(n - x) * logNotQ;
    }
    // Probability of x + 1 over that of x, which spares a log-factorial per step. With n = 4 and q
    // = 0.5, ratio(1) is 3 / 2 = 1.5, as 6/16 is to 4/16. At x = n it is 0.
    double ratio(long x) const {
        return static_cast<double>(n - x) / static_cast<double>(x + 1) * (q / (1 - q));
    }
    // With n = 4 and q = 0.75 this is floor(3.75) = 3. The clamp matters where q rounds to 1 and
    // the formula gives n + 1.
    long mode() const {
        return std::clamp(static_cast<long>(std::floor((static_cast<double>(n) + 1) * q)), 0L, n);
    }
};

// Good for one sum: the work and the ending are shared by all levels of the recursion and are not
// reset. The limits and keepGoing are held by reference, so they must outlive the object.
class Enumeration {
public:
    Enumeration(std::function<double(long)> lf, const GoodnessLimits& limits,
                const MdlStats::KeepGoing& keepGoing)
        : lf_(std::move(lf)), limits_(limits), keepGoing_(keepGoing) {}

    enum class Ending { Done, OverBudget, Stopped };

    // The probability, among outcomes of total n over the phenotypes of probabilities pi, of
    // those whose probability is not above exp(logThreshold).
    double notAbove(long n, std::span<const double> pi, double logThreshold) {
        // Once the sum has ended early, deeper calls add nothing and the recursion unwinds. The 0
        // is no probability, so ending() must be read before the result is used.
        if (ending_ != Ending::Done)
            return 0;
        // A lone phenotype takes the whole total with probability 1, whose log is 0.
        if (pi.size() == 1)
            return logThreshold >= 0 ? 1.0 : 0.0;
        const double rest = std::accumulate(pi.begin() + 1, pi.end(), 0.0);
        // The probabilities passed down are not rescaled, so the share is taken among those left.
        // For 9:3:3:1, once the first is settled, the second has 3 / (3 + 3 + 1) = 3/7.
        const double q = pi[0] / (pi[0] + rest);
        const Binomial first(n, q, lf_);
        const auto logPmf = [&first](long x) { return first.logPmf(x); };
        const auto ratio = [&first](long x) { return first.ratio(x); };
        double sum = MdlStats::SumNotAbove(logPmf, ratio, 0, n, first.mode(), logThreshold, &work_);
        if (pi.size() == 2)
            return sum;
        const MdlStats::Interval central =
            MdlStats::AboveThreshold(logPmf, 0, n, first.mode(), logThreshold);
        std::vector<double> others(pi.begin() + 1, pi.end());
        for (long x = central.first; x <= central.last; ++x) {
            const double logAt = first.logPmf(x);
            // An outcome's probability is that of x times that of the rest given x, so the
            // threshold for the rest is divided by the former. With a threshold of 0.01 and 0.2
            // for x, the rest counts up to 0.05.
            sum += std::exp(logAt) * notAbove(n - x, others, logThreshold - logAt);
            if (!check())
                return 0;
        }
        return sum;
    }

    Ending ending() const { return ending_; }

private:
    bool check() {
        // The budget comes first, so a sum that has passed it ends without asking keepGoing.
        if (work_ > limits_.exactWork)
            ending_ = Ending::OverBudget;
        else if (work_ >= nextReport_) {
            // Counted from the work now done, so one large jump brings one report and not several.
            nextReport_ = work_ + kReportEvery;
            if (!keepGoing_(0.5 * static_cast<double>(work_) /
                            static_cast<double>(limits_.exactWork)))
                ending_ = Ending::Stopped;
        }
        return ending_ == Ending::Done;
    }

    std::function<double(long)> lf_;
    const GoodnessLimits& limits_;
    const MdlStats::KeepGoing& keepGoing_;
    Ending ending_ = Ending::Done;
    long work_ = 0;
    long nextReport_ = kReportEvery;
};

double LogMultinomial(std::span<const long> x, std::span<const double> logPi, long n,
                      const std::function<double(long)>& lf) {
    // The log of n! / (x1! x2! ...) times each probability to the power of its count. Counts 3 and
    // 1 at 3/4 and 1/4 give the log of 4 * 27/64 * 1/4, about 0.42.
    double sum = lf(n);
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += static_cast<double>(x[i]) * logPi[i] - lf(x[i]);
    return sum;
}

std::optional<ExactResult> MonteCarlo(std::span<const long> observed, std::span<const double> pi,
                                      long n, double logThreshold, const GoodnessLimits& limits,
                                      const MdlStats::KeepGoing& keepGoing) {
    const MdlStats::LogFactorials table(static_cast<int>(n));
    const std::function<double(long)> lf = [&table](long m) { return table(static_cast<int>(m)); };
    std::vector<double> logPi(pi.size());
    std::transform(pi.begin(), pi.end(), logPi.begin(), [](double p) { return std::log(p); });
    std::vector<long> seedData(observed.begin(), observed.end());
    // The bit patterns make the seed depend on the ratio too; converted by value, probabilities
    // below 1 would all become 0.
    for (const double p : pi)
        seedData.push_back(static_cast<long>(std::bit_cast<std::uint64_t>(p)));
    MdlStats::RandomDraws draws(MdlStats::SeedFrom(seedData), table);
    std::vector<long> x(pi.size());
    long asExtreme = 0;
    // At least one sample, since the count divides the progress below.
    const long samples = std::max(1L, limits.monteCarloDraws);
    for (long s = 0; s < samples; ++s) {
        if (s % 10000 == 0 &&
            !keepGoing(0.5 + 0.5 * static_cast<double>(s) / static_cast<double>(samples)))
            return std::nullopt;
        long left = n;
        double share = 1;
        for (std::size_t i = 0; i + 1 < pi.size(); ++i) {
            // Each count is binomial among what the earlier ones left: for 1:2:1 the second is
            // drawn at 0.5 / 0.75. Rounding in share could push the quotient just above 1, hence
            // the min.
            x[i] = draws.binomial(left, std::min(1.0, pi[i] / share));
            left -= x[i];
            share -= pi[i];
        }
        x.back() = left;
        if (LogMultinomial(x, logPi, n, lf) <= logThreshold)
            ++asExtreme;
    }
    return ExactResult::MonteCarlo(asExtreme, samples);
}

} // namespace

std::optional<ExactResult> ExactGoodnessOfFit(std::span<const double> predicted,
                                              std::span<const double> observed,
                                              const MdlStats::KeepGoing& keepGoing,
                                              const GoodnessLimits& limits) {
    if (std::any_of(predicted.begin(), predicted.end(),
                    [](double t) { return !std::isfinite(t) || t <= 0; }))
        return ExactResult::NotApplicable(NotApplicableReason::ZeroRatioTerm);
    if (std::any_of(observed.begin(), observed.end(), [](double x) {
            return !std::isfinite(x) || x < 0 || x != std::floor(x) || x > kMaxExactTotal2;
        }))
        return ExactResult::NotApplicable(NotApplicableReason::NotWholeCounts);
    const double total = std::accumulate(observed.begin(), observed.end(), 0.0);
    const std::size_t k = observed.size();
    if (total > (k == 2 ? kMaxExactTotal2 : kMaxExactTotal))
        return ExactResult::NotApplicable(NotApplicableReason::TotalTooLarge);
    const auto n = static_cast<long>(total);
    const double sumOfTerms = std::accumulate(predicted.begin(), predicted.end(), 0.0);
    std::vector<double> pi(k);
    std::transform(predicted.begin(), predicted.end(), pi.begin(),
                   [sumOfTerms](double t) { return t / sumOfTerms; });
    std::vector<long> counts(k);
    std::transform(observed.begin(), observed.end(), counts.begin(),
                   [](double x) { return static_cast<long>(x); });

    std::optional<MdlStats::LogFactorials> table;
    // With two phenotypes the total may reach 1e9, so log-factorials are computed singly here,
    // without a table of that size.
    std::function<double(long)> lf = [](long m) { return std::lgamma(static_cast<double>(m) + 1); };
    if (k > 2) {
        table.emplace(static_cast<int>(n));
        // This refers to the table above, which is declared before lf so that it outlives it.
        lf = [&table](long m) { return (*table)(static_cast<int>(m)); };
    }
    std::vector<double> logPi(k);
    std::transform(pi.begin(), pi.end(), logPi.begin(), [](double p) { return std::log(p); });
    // The small allowance lets in outcomes that are equally probable but differ by rounding, such
    // as 3 and 7 against 7 and 3 under 1:1.
    const double logThreshold =
        LogMultinomial(counts, logPi, n, lf) + std::log1p(MdlStats::kSameProbability);

    Enumeration enumeration(lf, limits, keepGoing);
    const double p = enumeration.notAbove(n, pi, logThreshold);
    switch (enumeration.ending()) {
    case Enumeration::Ending::Done: {
        ExactResult result;
        // Rounding in the long sum can carry it slightly past 1.
        result.p = std::clamp(p, 0.0, 1.0);
        return result;
    }
    case Enumeration::Ending::Stopped:
        return std::nullopt;
    case Enumeration::Ending::OverBudget:
        break;
    }
    // Only a sum over budget gets here; its partial value is dropped.
    return MonteCarlo(counts, pi, n, logThreshold, limits, keepGoing);
}

} // namespace GeneticRatios
