#include "contingency/fisher_exact.h"

#include "stats/log_factorial.h"
#include "stats/random_draws.h"
#include "stats/unimodal_sum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace Contingency {

using MdlStats::ExactResult;
using MdlStats::NotApplicableReason;
using MdlStats::PMethod;

namespace {

constexpr int kMaxSide = 4;
// The network packs a node's row totals into 16 bits each.
constexpr long kMaxNetworkTotal = 65535;
// Paths kept at once, a bound on memory: past it the enumeration gives way as for its budget.
constexpr std::size_t kMaxKeptPaths = 2'000'000;
// Partial sums of log-factorials closer than this are one path: far inside the tolerance.
constexpr double kSamePast = 1e-9;
// How often a long computation reports its progress.
constexpr long kReportEvery = 1 << 14;

// The table with its empty rows and columns left out.
struct WholeTable {
    std::vector<long> rowSums;
    std::vector<long> colSums;
    std::vector<long> cells; // row-major
    long total = 0;
    std::size_t rows() const { return rowSums.size(); }
    std::size_t cols() const { return colSums.size(); }
};

std::optional<WholeTable> Whole(const std::vector<std::vector<double>>& counts) {
    for (const auto& row : counts)
        for (const double x : row)
            if (!std::isfinite(x) || x < 0 || x != std::floor(x) || x > kMaxFisherTotal2x2)
                return std::nullopt;
    std::vector<std::size_t> keptRows;
    std::vector<std::size_t> keptCols;
    for (std::size_t r = 0; r < counts.size(); ++r)
        if (std::any_of(counts[r].begin(), counts[r].end(), [](double x) { return x > 0; }))
            keptRows.push_back(r);
    for (std::size_t c = 0; !counts.empty() && c < counts[0].size(); ++c)
        if (std::any_of(counts.begin(), counts.end(), [c](const auto& row) { return row[c] > 0; }))
            keptCols.push_back(c);
    WholeTable table;
    table.rowSums.assign(keptRows.size(), 0);
    table.colSums.assign(keptCols.size(), 0);
    for (std::size_t i = 0; i < keptRows.size(); ++i)
        for (std::size_t j = 0; j < keptCols.size(); ++j) {
            const auto x = static_cast<long>(counts[keptRows[i]][keptCols[j]]);
            table.cells.push_back(x);
            table.rowSums[i] += x;
            table.colSums[j] += x;
        }
    table.total = std::accumulate(table.rowSums.begin(), table.rowSums.end(), 0L);
    return table;
}

ExactResult ExactP(double p) {
    ExactResult result;
    result.p = std::clamp(p, 0.0, 1.0);
    return result;
}

// 2 x 2: the hypergeometric distribution of the top-left cell.
ExactResult TwoByTwo(const WholeTable& t) {
    const long row1 = t.rowSums[0];
    const long col1 = t.colSums[0];
    const long n = t.total;
    const auto lchoose = [](long a, long b) {
        return std::lgamma(static_cast<double>(a) + 1) - std::lgamma(static_cast<double>(b) + 1) -
               std::lgamma(static_cast<double>(a - b) + 1);
    };
    const double logAll = lchoose(n, col1);
    const auto logPmf = [&](long x) {
        return lchoose(row1, x) + lchoose(n - row1, col1 - x) - logAll;
    };
    const auto ratio = [&](long x) {
        return static_cast<double>(row1 - x) * static_cast<double>(col1 - x) /
               (static_cast<double>(x + 1) * static_cast<double>(n - row1 - col1 + x + 1));
    };
    const long lo = std::max(0L, row1 + col1 - n);
    const long hi = std::min(row1, col1);
    const long mode = std::clamp(
        static_cast<long>((static_cast<double>(row1) + 1) * (static_cast<double>(col1) + 1) /
                          (static_cast<double>(n) + 2)),
        lo, hi);
    const double logThreshold = logPmf(t.cells[0]) + std::log1p(MdlStats::kSameProbability);
    return ExactP(MdlStats::SumNotAbove(logPmf, ratio, lo, hi, mode, logThreshold));
}

// The smallest and largest sum of log(n!) over the cells of `count` items shared among cells of
// the given capacities: as even as the capacities allow, and as uneven (the largest first). By
// convexity every other sharing lies between them.
double EvenestShare(long count, std::vector<long> caps, const MdlStats::LogFactorials& lf) {
    std::sort(caps.begin(), caps.end());
    double sum = 0;
    auto left = static_cast<long>(caps.size());
    for (const long cap : caps) {
        const long share = count / left;
        const long extra = count % left;
        if (cap <= share) {
            sum += lf(static_cast<int>(cap));
            count -= cap;
            --left;
            continue;
        }
        // Every cell from here on can take an even share.
        sum += static_cast<double>(left - extra) * lf(static_cast<int>(share)) +
               static_cast<double>(extra) * lf(static_cast<int>(share + 1));
        return sum;
    }
    return sum;
}

double UnevenestShare(long count, std::vector<long> caps, const MdlStats::LogFactorials& lf) {
    std::sort(caps.begin(), caps.end(), std::greater<>());
    double sum = 0;
    for (const long cap : caps) {
        const long x = std::min(cap, count);
        sum += lf(static_cast<int>(x));
        count -= x;
    }
    return sum;
}

using Key = std::uint64_t;
using RowsLeft = std::array<long, kMaxSide>;

// Insertion sort of the first `rows` totals, largest first: a node does not depend on the
// order of its rows.
void SortDescending(RowsLeft& a, std::size_t rows) {
    for (std::size_t i = 1; i < rows; ++i)
        for (std::size_t j = i; j > 0 && a[j - 1] < a[j]; --j)
            std::swap(a[j - 1], a[j]);
}

Key KeyOf(const RowsLeft& a) {
    Key key = 0;
    for (const long x : a)
        key = (key << 16U) | static_cast<Key>(x);
    return key;
}

struct Bounds {
    double least = 0; // no completion has a smaller sum of log(n!)
    double most = 0;  // nor a larger one
};

// One path class: the sum of log(n!) over the cells filled so far, and the probability of the
// columns so far.
struct Past {
    double logFactorials = 0;
    double probability = 0;
};

struct Node {
    RowsLeft rows{};
    std::vector<Past> paths;
};

// Every way of filling the last two columns of a node: the distinct sums of log(n!), ascending,
// and for each the probability of the completions with that sum or a larger one.
struct Completions {
    std::vector<double> sums;
    std::vector<double> heavier;
};

// What a stage learns once per node it reaches.
struct Lookups {
    std::unordered_map<Key, Bounds> bounds;
    std::unordered_map<Key, Completions> completions;
};

// Calls take(x) for every column x of `need` items with x[r] <= a[r] in the first `rows` rows,
// until it answers false.
template <class Take>
bool ForEachColumn(const RowsLeft& a, std::size_t rows, long need, const Take& take, RowsLeft& x,
                   std::size_t r, long after) {
    if (r + 1 == rows) {
        x[r] = need;
        return take(x);
    }
    const long rest = after - a[r];
    for (long v = std::max(0L, need - rest); v <= std::min(a[r], need); ++v) {
        x[r] = v;
        if (!ForEachColumn(a, rows, need - v, take, x, r + 1, rest))
            return false;
    }
    return true;
}

template <class Take>
void ForEachColumn(const RowsLeft& a, std::size_t rows, long need, const Take& take) {
    RowsLeft x{};
    const long all = std::accumulate(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(rows), 0L);
    ForEachColumn(a, rows, need, take, x, 0, all);
}

// How many columns of c items rows of these totals can take: x[r] <= totals[r], summing to c.
double ColumnsOf(long c, const std::vector<long>& totals) {
    std::vector<double> ways(static_cast<std::size_t>(c) + 1, 0.0);
    ways[0] = 1;
    for (const long cap : totals) {
        std::vector<double> sums(ways.size() + 1, 0.0); // sums[s] = ways[0] + ... + ways[s - 1]
        for (std::size_t i = 0; i < ways.size(); ++i)
            sums[i + 1] = sums[i] + ways[i];
        for (std::size_t t = 0; t < ways.size(); ++t) {
            const std::size_t from =
                t > static_cast<std::size_t>(cap) ? t - static_cast<std::size_t>(cap) : 0;
            ways[t] = sums[t + 1] - sums[from];
        }
    }
    return ways.back();
}

// A rough size of the network with these row and column totals, the columns in ascending
// order: at each stage but the last, its nodes (at most the paths into it, and at most the ways
// rows of these totals can hold what is left) times the ways of filling its column.
double NetworkSize(const std::vector<long>& rows, std::vector<long> columns) {
    std::sort(columns.begin(), columns.end());
    long left = std::accumulate(rows.begin(), rows.end(), 0L);
    double nodes = 1;
    double size = 0;
    for (std::size_t j = 0; j + 1 < columns.size(); ++j) {
        const double ways = ColumnsOf(columns[j], rows);
        size += nodes * ways;
        left -= columns[j];
        nodes = std::min(nodes * ways, ColumnsOf(left, rows));
    }
    return size;
}

class Network {
public:
    Network(const WholeTable& table, const FisherLimits& limits,
            const MdlStats::KeepGoing& keepGoing)
        : limits_(limits), keepGoing_(keepGoing), lf_(static_cast<int>(table.total)) {
        // The columns in ascending order, so that the widest come last, where the others fix
        // them; the table read whichever way round promises the smaller network.
        const bool transpose =
            NetworkSize(table.rowSums, table.colSums) > NetworkSize(table.colSums, table.rowSums);
        rowSums_ = transpose ? table.colSums : table.rowSums;
        colSums_ = transpose ? table.rowSums : table.colSums;
        std::sort(colSums_.begin(), colSums_.end());
        threshold_ = -MdlStats::kSameProbability;
        for (const long x : table.cells)
            threshold_ += lf_(static_cast<int>(x));
    }

    enum class Ending { Done, OverBudget, Stopped };

    Ending run() {
        Node root;
        std::copy(rowSums_.begin(), rowSums_.end(), root.rows.begin());
        SortDescending(root.rows, rowSums_.size());
        root.paths.push_back({0.0, 1.0});
        std::vector<Node> stage{root};
        // The last two columns are settled from the completions of each node before them.
        const std::size_t stages = colSums_.size() - 2;
        for (std::size_t column = 0; column < stages; ++column) {
            std::vector<Node> next;
            std::unordered_map<Key, std::size_t> where;
            Lookups lookups;
            for (std::size_t i = 0; i < stage.size(); ++i) {
                fraction_ = (static_cast<double>(column) +
                             static_cast<double>(i) / static_cast<double>(stage.size())) /
                            static_cast<double>(stages);
                Merge(stage[i].paths);
                const Ending ending = expand(stage[i], column, next, where, lookups);
                if (ending != Ending::Done)
                    return ending;
                std::vector<Past>().swap(stage[i].paths);
            }
            stage = std::move(next);
        }
        return Ending::Done;
    }

    double p() const { return std::min(1.0, p_); }

private:
    static void Merge(std::vector<Past>& paths) {
        std::sort(paths.begin(), paths.end(),
                  [](const Past& a, const Past& b) { return a.logFactorials < b.logFactorials; });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (kept > 0 && paths[i].logFactorials - paths[kept - 1].logFactorials <= kSamePast) {
                paths[kept - 1].probability += paths[i].probability;
            } else {
                paths[kept++] = paths[i];
            }
        }
        paths.resize(kept);
    }

    // Bounds on the sum of log(n!) over every completion of row totals a by the three or more
    // columns after `column`: each found twice, from the columns alone and from the rows alone.
    Bounds boundsOf(const RowsLeft& a, std::size_t column) const {
        const std::size_t rows = rowSums_.size();
        std::vector<long> rowCaps(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(rows));
        std::vector<long> colCaps(colSums_.begin() + static_cast<std::ptrdiff_t>(column) + 1,
                                  colSums_.end());
        double byColsLeast = 0;
        double byColsMost = 0;
        for (const long c : colCaps) {
            byColsLeast += EvenestShare(c, rowCaps, lf_);
            byColsMost += UnevenestShare(c, rowCaps, lf_);
        }
        double byRowsLeast = 0;
        double byRowsMost = 0;
        for (const long r : rowCaps) {
            byRowsLeast += EvenestShare(r, colCaps, lf_);
            byRowsMost += UnevenestShare(r, colCaps, lf_);
        }
        return {std::max(byColsLeast, byRowsLeast), std::min(byColsMost, byRowsMost)};
    }

    // The completions of row totals a by the last two columns, the first of them `column`.
    // Nothing when they would pass the budget of work or memory left.
    std::optional<Completions> completionsOf(const RowsLeft& a, std::size_t column) const {
        const std::size_t rows = rowSums_.size();
        const long need = colSums_[column];
        const long all =
            std::accumulate(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(rows), 0L);
        const double logWays = lf_(static_cast<int>(all)) - lf_(static_cast<int>(need)) -
                               lf_(static_cast<int>(all - need));
        std::vector<Past> ways;
        const std::size_t room =
            std::min(kMaxKeptPaths - std::min(kMaxKeptPaths, kept_),
                     static_cast<std::size_t>(std::max(0L, limits_.exactWork - work_)));
        bool fits = true;
        ForEachColumn(a, rows, need, [&](const RowsLeft& x) {
            if (ways.size() >= room) {
                fits = false;
                return false;
            }
            double sum = 0;
            double logProbability = -logWays;
            for (std::size_t r = 0; r < rows; ++r) {
                const double both =
                    lf_(static_cast<int>(x[r])) + lf_(static_cast<int>(a[r] - x[r]));
                sum += both;
                logProbability += lf_(static_cast<int>(a[r])) - both;
            }
            ways.push_back({sum, std::exp(logProbability)});
            return true;
        });
        if (!fits)
            return std::nullopt;
        Merge(ways);
        Completions completions;
        completions.sums.resize(ways.size());
        completions.heavier.assign(ways.size() + 1, 0.0);
        for (std::size_t i = ways.size(); i-- > 0;) {
            completions.sums[i] = ways[i].logFactorials;
            completions.heavier[i] = completions.heavier[i + 1] + ways[i].probability;
        }
        return completions;
    }

    Ending expand(const Node& node, std::size_t column, std::vector<Node>& next,
                  std::unordered_map<Key, std::size_t>& where, Lookups& lookups) {
        const std::size_t rows = rowSums_.size();
        const long need = colSums_[column];
        const long left = std::accumulate(node.rows.begin(), node.rows.end(), 0L);
        const double logColumnWays = lf_(static_cast<int>(left)) - lf_(static_cast<int>(need)) -
                                     lf_(static_cast<int>(left - need));
        std::vector<double> heavier(node.paths.size() + 1, 0.0); // probability of paths i..end
        for (std::size_t i = node.paths.size(); i-- > 0;)
            heavier[i] = heavier[i + 1] + node.paths[i].probability;
        Ending ending = Ending::Done;
        ForEachColumn(node.rows, rows, need, [&](const RowsLeft& x) {
            ending = take(node, x, column, logColumnWays, heavier, next, where, lookups);
            return ending == Ending::Done;
        });
        return ending;
    }

    Ending take(const Node& node, const RowsLeft& x, std::size_t column, double logColumnWays,
                const std::vector<double>& heavier, std::vector<Node>& next,
                std::unordered_map<Key, std::size_t>& where, Lookups& lookups) {
        const std::size_t rows = rowSums_.size();
        RowsLeft rest{};
        double step = 0;
        double logProbability = -logColumnWays;
        for (std::size_t r = 0; r < rows; ++r) {
            rest[r] = node.rows[r] - x[r];
            step += lf_(static_cast<int>(x[r]));
            logProbability += lf_(static_cast<int>(node.rows[r])) - lf_(static_cast<int>(x[r])) -
                              lf_(static_cast<int>(rest[r]));
        }
        SortDescending(rest, rows);
        const Key key = KeyOf(rest);
        const bool lastStage = column + 3 == colSums_.size();
        const Completions* completions = nullptr;
        Bounds future;
        if (lastStage) {
            auto known = lookups.completions.find(key);
            if (known == lookups.completions.end()) {
                std::optional<Completions> found = completionsOf(rest, column + 1);
                if (!found)
                    return Ending::OverBudget;
                known = lookups.completions.emplace(key, std::move(*found)).first;
                work_ += static_cast<long>(known->second.sums.size());
                kept_ += known->second.sums.size();
            }
            completions = &known->second;
            future = {completions->sums.front(), completions->sums.back()};
        } else {
            auto known = lookups.bounds.find(key);
            if (known == lookups.bounds.end())
                known = lookups.bounds.emplace(key, boundsOf(rest, column)).first;
            future = known->second;
        }

        // Paths sorted by their sum: from `all` on every completion counts, before `none` none.
        const auto at = [&](double past) {
            return static_cast<std::size_t>(
                std::lower_bound(node.paths.begin(), node.paths.end(), past,
                                 [](const Past& a, double v) { return a.logFactorials < v; }) -
                node.paths.begin());
        };
        const std::size_t all = at(threshold_ - step - future.least);
        const std::size_t none =
            future.most == future.least ? all : std::min(all, at(threshold_ - step - future.most));
        const double probability = heavier[all] > 0 || none < all ? std::exp(logProbability) : 0;
        p_ += probability * heavier[all];
        if (none < all && completions != nullptr) {
            // Each path straddling the threshold meets the completions that reach it.
            for (std::size_t i = none; i < all; ++i) {
                const double need = threshold_ - step - node.paths[i].logFactorials;
                const auto from =
                    std::lower_bound(completions->sums.begin(), completions->sums.end(), need) -
                    completions->sums.begin();
                p_ += node.paths[i].probability * probability *
                      completions->heavier[static_cast<std::size_t>(from)];
            }
        } else if (none < all) {
            auto [slot, added] = where.emplace(key, next.size());
            if (added) {
                next.emplace_back();
                next.back().rows = rest;
            }
            auto& paths = next[slot->second].paths;
            for (std::size_t i = none; i < all; ++i)
                paths.push_back(
                    {node.paths[i].logFactorials + step, node.paths[i].probability * probability});
            kept_ += all - none;
        }
        work_ += 1 + static_cast<long>(all - none);
        if (work_ > limits_.exactWork || kept_ > kMaxKeptPaths)
            return Ending::OverBudget;
        if (work_ >= nextReport_) {
            nextReport_ = work_ + kReportEvery;
            const double share = std::max(fraction_, static_cast<double>(work_) /
                                                         static_cast<double>(limits_.exactWork));
            if (!keepGoing_(0.5 * share))
                return Ending::Stopped;
        }
        return Ending::Done;
    }

    const FisherLimits& limits_;
    const MdlStats::KeepGoing& keepGoing_;
    MdlStats::LogFactorials lf_;
    std::vector<long> rowSums_;
    std::vector<long> colSums_;
    double threshold_ = 0; // a table counts when its sum of log(n!) reaches this
    double p_ = 0;
    double fraction_ = 0;
    long work_ = 0;
    long nextReport_ = kReportEvery;
    std::size_t kept_ = 0;
};

std::optional<ExactResult> MonteCarlo(const WholeTable& table, const FisherLimits& limits,
                                      const MdlStats::KeepGoing& keepGoing) {
    const MdlStats::LogFactorials lf(static_cast<int>(table.total));
    const auto sumOf = [&lf](const std::vector<long>& cells) {
        double sum = 0;
        for (const long x : cells)
            sum += lf(static_cast<int>(x));
        return sum;
    };
    const double threshold = sumOf(table.cells) - MdlStats::kSameProbability;
    std::vector<long> seedData = table.cells;
    seedData.push_back(static_cast<long>(table.rows()));
    MdlStats::RandomDraws draws(MdlStats::SeedFrom(seedData), lf);
    std::vector<long> cells(table.cells.size());
    long asExtreme = 0;
    const long tables = std::max(1L, limits.monteCarloDraws);
    for (long i = 0; i < tables; ++i) {
        if (i % 10000 == 0 &&
            !keepGoing(0.5 + 0.5 * static_cast<double>(i) / static_cast<double>(tables)))
            return std::nullopt;
        draws.table(table.rowSums, table.colSums, cells);
        if (sumOf(cells) >= threshold)
            ++asExtreme;
    }
    ExactResult result;
    result.method = PMethod::MonteCarlo;
    result.draws = tables;
    // The observed outcome counts among the draws, so that the estimate is never 0.
    result.p = static_cast<double>(asExtreme + 1) / static_cast<double>(tables + 1);
    result.standardError = std::sqrt(result.p * (1 - result.p) / static_cast<double>(tables));
    return result;
}

} // namespace

std::optional<ExactResult> FisherExactTest(const std::vector<std::vector<double>>& counts,
                                           const MdlStats::KeepGoing& keepGoing,
                                           const FisherLimits& limits) {
    const std::optional<WholeTable> table = Whole(counts);
    if (!table)
        return ExactResult::NotApplicable(NotApplicableReason::NotWholeCounts);
    if (table->rows() < 2 || table->cols() < 2)
        return ExactP(1.0); // one table only has these margins
    if (table->rows() == 2 && table->cols() == 2) {
        if (static_cast<double>(table->total) > kMaxFisherTotal2x2)
            return ExactResult::NotApplicable(NotApplicableReason::TotalTooLarge);
        return TwoByTwo(*table);
    }
    if (static_cast<double>(table->total) > kMaxFisherTotal)
        return ExactResult::NotApplicable(NotApplicableReason::TotalTooLarge);
    if (table->total <= kMaxNetworkTotal) {
        Network network(*table, limits, keepGoing);
        switch (network.run()) {
        case Network::Ending::Done:
            return ExactP(network.p());
        case Network::Ending::Stopped:
            return std::nullopt;
        case Network::Ending::OverBudget:
            break;
        }
    }
    return MonteCarlo(*table, limits, keepGoing);
}

} // namespace Contingency
