#include "contingency/fisher_exact.h"

#include "stats/log_factorial.h"
#include "stats/random_draws.h"
#include "stats/unimodal_sum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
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
// The memory of a node of the last stage, in paths.
constexpr std::size_t kLastNodeWeight = 4;
// Partial sums of log-factorials closer than this are one path: far inside the tolerance.
constexpr double kSamePast = 1e-9;
// Room left around a bound on sums of log-factorials against their rounding.
constexpr double kSameBound = 1e-6;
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

// One cell of a spanning tree over the rows and columns of a table, in the order the tree's
// leaves are peeled: the cell takes all that is left of its row (or of its column), and that row
// (or column) leaves the tree.
struct Peel {
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    bool fromRow = false;
};

struct SpanningTree {
    std::array<Peel, 2 * kMaxSide - 1> cells{};
    std::size_t size = 0;
};

// Every spanning tree of the complete bipartite graph of `rows` rows and `cols` columns: the
// supports of the vertices of the polytope of tables with given margins.
std::vector<SpanningTree> SpanningTrees(std::size_t rows, std::size_t cols) {
    const std::size_t edges = rows + cols - 1;
    std::vector<SpanningTree> trees;
    for (unsigned mask = 0; mask < (1U << (rows * cols)); ++mask) {
        if (static_cast<std::size_t>(std::popcount(mask)) != edges)
            continue;
        std::array<int, 2 * kMaxSide> degree{};
        for (std::size_t cell = 0; cell < rows * cols; ++cell)
            if ((mask >> cell) & 1U) {
                ++degree[cell / cols];
                ++degree[kMaxSide + cell % cols];
            }
        // Peeling leaves empties the edges exactly when they hold no cycle, and then, being
        // one fewer than the rows and columns, they span them.
        SpanningTree tree;
        unsigned left = mask;
        for (bool peeled = true; left != 0 && peeled;) {
            peeled = false;
            for (std::size_t cell = 0; cell < rows * cols; ++cell) {
                const std::size_t r = cell / cols;
                const std::size_t c = kMaxSide + cell % cols;
                if (((left >> cell) & 1U) == 0 || (degree[r] != 1 && degree[c] != 1))
                    continue;
                tree.cells[tree.size++] = {static_cast<std::uint8_t>(r),
                                           static_cast<std::uint8_t>(cell % cols),
                                           degree[r] == 1};
                left &= ~(1U << cell);
                --degree[r];
                --degree[c];
                peeled = true;
            }
        }
        if (left == 0)
            trees.push_back(tree);
    }
    return trees;
}

const std::vector<SpanningTree>& SpanningTreesOf(std::size_t rows, std::size_t cols) {
    static const auto all = [] {
        std::array<std::array<std::vector<SpanningTree>, kMaxSide + 1>, kMaxSide + 1> trees;
        for (std::size_t r = 1; r <= kMaxSide; ++r)
            for (std::size_t c = 1; c <= kMaxSide; ++c)
                trees[r][c] = SpanningTrees(r, c);
        return trees;
    }();
    return all[rows][cols];
}

// The largest sum of log(n!) over the cells of any table with these margins (the least
// probable table): the sum is convex in the cells, so it is largest at a vertex of the polytope
// of such tables, and each vertex is the one table whose cells outside some spanning tree are 0.
double MostOverVertices(const std::vector<long>& rowSums, const std::vector<long>& colSums,
                        const MdlStats::LogFactorials& lf) {
    double most = 0;
    for (const SpanningTree& tree : SpanningTreesOf(rowSums.size(), colSums.size())) {
        std::array<long, kMaxSide> rowsLeft{};
        std::array<long, kMaxSide> colsLeft{};
        std::copy(rowSums.begin(), rowSums.end(), rowsLeft.begin());
        std::copy(colSums.begin(), colSums.end(), colsLeft.begin());
        double sum = 0;
        std::size_t i = 0;
        for (; i < tree.size; ++i) {
            const Peel& cell = tree.cells[i];
            const long x = cell.fromRow ? rowsLeft[cell.row] : colsLeft[cell.col];
            if (x < 0)
                break;
            rowsLeft[cell.row] -= x;
            colsLeft[cell.col] -= x;
            sum += lf(static_cast<int>(x));
        }
        if (i == tree.size)
            most = std::max(most, sum);
    }
    return most;
}

using Key = std::uint64_t;
using RowsLeft = std::array<long, kMaxSide>;

// Sorts row totals, largest first, by a network of compare-exchanges (the totals past the
// rows in use are 0): a node does not depend on the order of its rows.
void SortDescending(RowsLeft& a) {
    const auto order = [&a](std::size_t i, std::size_t j) {
        const long high = std::max(a[i], a[j]);
        a[j] = std::min(a[i], a[j]);
        a[i] = high;
    };
    static_assert(kMaxSide == 4);
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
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

// The paths, in ascending order of their sums, that bounds on the completions leave open:
// before `none` no completion brings a path's sum to `target`, from `all` on every one does.
std::pair<std::size_t, std::size_t> Straddling(const std::vector<Past>& paths, double target,
                                               const Bounds& future) {
    const auto at = [&paths](double past) {
        return static_cast<std::size_t>(
            std::lower_bound(paths.begin(), paths.end(), past,
                             [](const Past& a, double v) { return a.logFactorials < v; }) -
            paths.begin());
    };
    const std::size_t all = at(target - future.least);
    return {std::min(all, at(target - future.most)), all};
}

// The smallest sum of log(n!) over the cells of the tables of two columns, `first` items in
// the first, with these row totals (the most probable one). Adding items one at a time where
// each adds least is exact, the sum being convex in each row's share; past kExactLeastItems
// items, the evenest sharing of each row and of each column alone bounds it.
constexpr long kExactLeastItems = 256;

double LeastOfTwoColumns(const std::vector<long>& rows, long first,
                         const MdlStats::LogFactorials& lf) {
    const long all = std::accumulate(rows.begin(), rows.end(), 0L);
    if (first > kExactLeastItems) {
        double byRows = 0;
        for (const long r : rows)
            byRows += EvenestShare(r, {first, all - first}, lf);
        return std::max(byRows, EvenestShare(first, rows, lf) + EvenestShare(all - first, rows, lf));
    }
    std::array<long, kMaxSide> y{};
    const auto cost = [&](std::size_t r, long v) {
        return lf(static_cast<int>(v)) + lf(static_cast<int>(rows[r] - v));
    };
    for (long item = 0; item < first; ++item) {
        std::size_t best = rows.size();
        double bestRise = HUGE_VAL;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (y[r] == rows[r])
                continue;
            const double rise = cost(r, y[r] + 1) - cost(r, y[r]);
            if (rise < bestRise) {
                bestRise = rise;
                best = r;
            }
        }
        ++y[best];
    }
    double sum = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        sum += cost(r, y[r]);
    return sum;
}

struct Node {
    RowsLeft rows{};
    std::vector<Past> paths; // in ascending order of their sums, at the stage's turn
};

// The ways of filling the last two columns of a node, as the paths into it need them told
// apart: those whose sums of log(n!) lie in a window, by buckets of equal width, and the
// probability of the completions in every bucket above each. Above the window every
// completion counts for every path; below it, none does.
struct Completions {
    std::vector<double> sums;
    std::vector<double> probabilities;
    std::vector<std::uint32_t> start; // bucket b holds the entries from start[b] to start[b + 1]
    std::vector<double> higher;       // the probability above bucket b, the window's top too
    double lowest = 0;
    double perSum = 0; // buckets per unit of the sum
    long ways = 0;

    std::size_t bucketOf(double sum) const {
        const double at = (sum - lowest) * perSum;
        return at <= 0 ? 0 : std::min(higher.size() - 1, static_cast<std::size_t>(at));
    }

    // The probability of the completions whose sum reaches `need`, in the window: the buckets
    // are the same monotone function of the sum for both, so those above need's bucket reach
    // it and those below do not.
    double reaching(double need) const {
        const std::size_t b = bucketOf(need);
        double sum = higher[b];
        for (std::size_t i = start[b]; i < start[b + 1]; ++i)
            sum += sums[i] >= need ? probabilities[i] : 0;
        return sum;
    }
};

// Node keys to the indices 0, 1, 2, ... in the order they are first met, by open addressing:
// a stage looks a node up once for every edge into it.
class KeyIndex {
public:
    // The index of key, and whether it is new.
    std::pair<std::size_t, bool> insert(Key key) {
        if (2 * (size_ + 1) > slots_.size())
            grow();
        std::size_t at = slotOf(key);
        for (; slots_[at].index != kFree; at = (at + 1) & (slots_.size() - 1))
            if (slots_[at].key == key)
                return {slots_[at].index, false};
        slots_[at] = {key, size_};
        return {size_++, true};
    }

private:
    static constexpr std::size_t kFree = SIZE_MAX;
    struct Slot {
        Key key = 0;
        std::size_t index = kFree;
    };

    std::size_t slotOf(Key key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift_);
    }

    void grow() {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
        old.swap(slots_);
        shift_ = 64U - static_cast<unsigned>(std::countr_zero(slots_.size()));
        for (const Slot& slot : old) {
            if (slot.index == kFree)
                continue;
            std::size_t at = slotOf(slot.key);
            while (slots_[at].index != kFree)
                at = (at + 1) & (slots_.size() - 1);
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    unsigned shift_ = 64;
};

// What a stage learns once per node it reaches, by the node's index.
struct Lookups {
    KeyIndex keys;
    std::vector<Bounds> bounds;
    std::vector<std::size_t> nodeAt; // where in the next stage, or kNoNode
};

constexpr std::size_t kNoNode = SIZE_MAX;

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
        SortDescending(root.rows);
        root.paths.push_back({0.0, 1.0});
        std::vector<Node> stage{root};
        // The last two columns are settled from the completions of each node before them.
        const std::size_t stages = colSums_.size() - 2;
        for (std::size_t column = 0; column + 1 < stages; ++column) {
            std::vector<Node> next;
            Lookups lookups;
            for (std::size_t i = 0; i < stage.size(); ++i) {
                fraction_ = (static_cast<double>(column) +
                             static_cast<double>(i) / static_cast<double>(stage.size())) /
                            static_cast<double>(stages);
                Merge(stage[i].paths);
                const Ending ending = expand(stage[i], column, next, lookups);
                if (ending != Ending::Done)
                    return ending;
                std::vector<Past>().swap(stage[i].paths);
            }
            stage = std::move(next);
        }
        for (Node& node : stage)
            Merge(node.paths);
        return settle(stage, stages - 1);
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
        return {std::max(byColsLeast, byRowsLeast) - kSameBound,
                std::min({byColsMost, byRowsMost, MostOverVertices(rowCaps, colCaps, lf_)}) +
                    kSameBound};
    }

    // The completions of row totals a by the last two columns, the first of them `column`.
    // Nothing when they would pass the budget of work or memory left.
    // The completions of row totals a by the last two columns, the first of them `column`,
    // told apart where their sums lie between `lowest` and `highest`. Nothing when they would
    // pass the budget of work or memory left.
    std::optional<Completions> completionsOf(const RowsLeft& a, std::size_t column, double lowest,
                                             double highest) {
        const std::size_t rows = rowSums_.size();
        const long need = colSums_[column];
        const long all =
            std::accumulate(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(rows), 0L);
        // A completion's probability is exp(logScale - its sum of log(n!)).
        double logScale = lf_(static_cast<int>(need)) + lf_(static_cast<int>(all - need)) -
                          lf_(static_cast<int>(all));
        for (std::size_t r = 0; r < rows; ++r)
            logScale += lf_(static_cast<int>(a[r]));
        const std::size_t room =
            std::min(kMaxKeptPaths - std::min(kMaxKeptPaths, kept_),
                     static_cast<std::size_t>(std::max(0L, limits_.exactWork - work_)));
        std::vector<double>& sums = scratch_;
        sums.clear();
        Completions completions;
        double above = 0;
        bool fits = true;
        ForEachColumn(a, rows, need, [&](const RowsLeft& x) {
            if (static_cast<std::size_t>(completions.ways) >= room) {
                fits = false;
                return false;
            }
            ++completions.ways;
            double sum = 0;
            for (std::size_t r = 0; r < rows; ++r)
                sum += lf_(static_cast<int>(x[r])) + lf_(static_cast<int>(a[r] - x[r]));
            if (sum > highest)
                above += std::exp(logScale - sum);
            else if (sum >= lowest)
                sums.push_back(sum);
            return true;
        });
        if (!fits)
            return std::nullopt;
        // About one entry a bucket, sorted into them by counting.
        const std::size_t buckets = std::max<std::size_t>(1, sums.size());
        completions.lowest = lowest;
        completions.perSum =
            highest > lowest ? static_cast<double>(buckets) / (highest - lowest) : 0;
        completions.higher.assign(buckets, 0.0);
        completions.start.assign(buckets + 1, 0);
        for (const double sum : sums)
            ++completions.start[completions.bucketOf(sum) + 1];
        std::partial_sum(completions.start.begin(), completions.start.end(),
                         completions.start.begin());
        completions.sums.resize(sums.size());
        completions.probabilities.resize(sums.size());
        std::vector<std::uint32_t> filled(completions.start.begin(), completions.start.end() - 1);
        std::vector<double> inBucket(buckets, 0.0);
        for (const double sum : sums) {
            const std::size_t b = completions.bucketOf(sum);
            const double probability = std::exp(logScale - sum);
            completions.sums[filled[b]] = sum;
            completions.probabilities[filled[b]++] = probability;
            inBucket[b] += probability;
        }
        double higher = above;
        for (std::size_t b = buckets; b-- > 0;) {
            completions.higher[b] = higher;
            higher += inBucket[b];
        }
        return completions;
    }

    Ending expand(const Node& node, std::size_t column, std::vector<Node>& next,
                  Lookups& lookups) {
        const std::size_t rows = rowSums_.size();
        const long need = colSums_[column];
        const double logColumnWays = logColumnWaysOf(node.rows, column);
        std::vector<double> heavier(node.paths.size() + 1, 0.0); // probability of paths i..end
        for (std::size_t i = node.paths.size(); i-- > 0;)
            heavier[i] = heavier[i + 1] + node.paths[i].probability;
        Ending ending = Ending::Done;
        ForEachColumn(node.rows, rows, need, [&](const RowsLeft& x) {
            ending = take(node, x, column, logColumnWays, heavier, next, lookups);
            return ending == Ending::Done;
        });
        return ending;
    }

    Ending take(const Node& node, const RowsLeft& x, std::size_t column, double logColumnWays,
                const std::vector<double>& heavier, std::vector<Node>& next,
                Lookups& lookups) {
        const Step taken = stepOf(node.rows, x, logColumnWays);
        const RowsLeft& rest = taken.rest;
        const double step = taken.logFactorials;
        const double logProbability = taken.logProbability;
        const auto [index, added] = lookups.keys.insert(KeyOf(rest));
        if (added) {
            lookups.bounds.push_back(boundsOf(rest, column));
            lookups.nodeAt.push_back(kNoNode);
        }
        const Bounds future = lookups.bounds[index];

        // Paths sorted by their sum: from `all` on every completion counts, before `none` none.
        const auto [none, all] = Straddling(node.paths, threshold_ - step, future);
        const double probability = heavier[all] > 0 || none < all ? std::exp(logProbability) : 0;
        p_ += probability * heavier[all];
        if (none < all) {
            std::size_t& at = lookups.nodeAt[index];
            if (at == kNoNode) {
                at = next.size();
                next.emplace_back();
                next.back().rows = rest;
            }
            auto& paths = next[at].paths;
            for (std::size_t i = none; i < all; ++i)
                paths.push_back(
                    {node.paths[i].logFactorials + step, node.paths[i].probability * probability});
            kept_ += all - none;
        }
        return charge(1 + static_cast<long>(all - none));
    }

    // Counts work done; says whether to go on.
    Ending charge(long work) {
        work_ += work;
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

    // The column x taken from a node: the row totals it leaves, sorted, the sum of log(n!) over
    // its cells and the log of its probability.
    struct Step {
        RowsLeft rest{};
        double logFactorials = 0;
        double logProbability = 0;
    };

    Step stepOf(const RowsLeft& rows, const RowsLeft& x, double logColumnWays,
                bool sorted = true) const {
        Step step;
        step.logProbability = -logColumnWays;
        for (std::size_t r = 0; r < rowSums_.size(); ++r) {
            step.rest[r] = rows[r] - x[r];
            step.logFactorials += lf_(static_cast<int>(x[r]));
            step.logProbability += lf_(static_cast<int>(rows[r])) - lf_(static_cast<int>(x[r])) -
                                   lf_(static_cast<int>(step.rest[r]));
        }
        if (sorted)
            SortDescending(step.rest);
        return step;
    }

    double logColumnWaysOf(const RowsLeft& rows, std::size_t column) const {
        const long need = colSums_[column];
        const long left = std::accumulate(rows.begin(), rows.end(), 0L);
        return lf_(static_cast<int>(left)) - lf_(static_cast<int>(need)) -
               lf_(static_cast<int>(left - need));
    }

    // A node of the last stage: what its two columns can add, and the columns into it whose
    // paths it may settle either way, met again once its completions are known.
    struct Edge {
        std::uint32_t node = 0;
        std::array<std::uint16_t, kMaxSide> x{};
    };
    // An edge into a node of the last stage once more: its paths left open and the sum they
    // and their completions must reach.
    struct Opening {
        std::uint32_t node = 0;
        std::size_t none = 0;
        std::size_t all = 0;
        double target = 0;
        double logProbability = 0;
    };
    struct LastNode {
        RowsLeft rows{};
        Bounds future;
        std::vector<Edge> edges;
    };

    // The last stage: every column from every node, settled at once when its bounds allow,
    // and else kept with its node after it; then each of those in turn, its completions
    // enumerated once for all the columns into it.
    Ending settle(const std::vector<Node>& stage, std::size_t column) {
        const std::size_t rows = rowSums_.size();
        const std::vector<long> lastColumns(colSums_.begin() + static_cast<std::ptrdiff_t>(column) + 1,
                                            colSums_.end());
        std::vector<std::vector<double>> heavier(stage.size()); // probability of paths i..end
        std::vector<double> logColumnWays(stage.size());
        KeyIndex keys;
        std::vector<LastNode> last;
        const double start = fraction_;
        for (std::size_t i = 0; i < stage.size(); ++i) {
            const Node& node = stage[i];
            fraction_ = start + 0.5 * (1 - start) * static_cast<double>(i) /
                                    static_cast<double>(stage.size());
            heavier[i].assign(node.paths.size() + 1, 0.0);
            for (std::size_t k = node.paths.size(); k-- > 0;)
                heavier[i][k] = heavier[i][k + 1] + node.paths[k].probability;
            logColumnWays[i] = logColumnWaysOf(node.rows, column);
            Ending ending = Ending::Done;
            ForEachColumn(node.rows, rows, colSums_[column], [&](const RowsLeft& x) {
                const Step step = stepOf(node.rows, x, logColumnWays[i]);
                const auto [index, added] = keys.insert(KeyOf(step.rest));
                if (added) {
                    kept_ += kLastNodeWeight;
                    const std::vector<long> rest(step.rest.begin(),
                                                 step.rest.begin() + static_cast<std::ptrdiff_t>(rows));
                    last.push_back({step.rest,
                                    {LeastOfTwoColumns(rest, lastColumns[0], lf_) - kSameBound,
                                     MostOverVertices(rest, lastColumns, lf_) + kSameBound},
                                    {}});
                }
                LastNode& to = last[index];
                const auto [none, all] =
                    Straddling(node.paths, threshold_ - step.logFactorials, to.future);
                if (heavier[i][all] > 0)
                    p_ += std::exp(step.logProbability) * heavier[i][all];
                if (none < all) {
                    Edge edge{static_cast<std::uint32_t>(i), {}};
                    for (std::size_t r = 0; r < rows; ++r)
                        edge.x[r] = static_cast<std::uint16_t>(x[r]);
                    to.edges.push_back(edge);
                    ++kept_;
                }
                ending = charge(1);
                return ending == Ending::Done;
            });
            if (ending != Ending::Done)
                return ending;
        }
        for (std::size_t k = 0; k < last.size(); ++k) {
            fraction_ = start + (1 - start) * (0.5 + 0.5 * static_cast<double>(k) /
                                                         static_cast<double>(last.size()));
            if (last[k].edges.empty())
                continue;
            // The columns into the node again, and the sums their paths need completions to
            // reach, the largest and smallest.
            std::vector<Opening>& openings = openings_;
            openings.clear();
            double mostNeed = -HUGE_VAL;
            double leastNeed = HUGE_VAL;
            for (const Edge& edge : last[k].edges) {
                const Node& node = stage[edge.node];
                RowsLeft x{};
                std::copy(edge.x.begin(), edge.x.end(), x.begin());
                const Step step = stepOf(node.rows, x, logColumnWays[edge.node], false);
                const double target = threshold_ - step.logFactorials;
                const auto [none, all] = Straddling(node.paths, target, last[k].future);
                openings.push_back({edge.node, none, all, target, step.logProbability});
                mostNeed = std::max(mostNeed, target - node.paths[none].logFactorials);
                leastNeed = std::min(leastNeed, target - node.paths[all - 1].logFactorials);
            }
            const std::optional<Completions> completions = completionsOf(
                last[k].rows, column + 1, leastNeed - kSameBound, mostNeed + kSameBound);
            if (!completions)
                return Ending::OverBudget;
            Ending ending = charge(completions->ways);
            for (const Opening& open : openings) {
                if (ending != Ending::Done)
                    return ending;
                const std::vector<Past>& paths = stage[open.node].paths;
                double straddling = 0;
                for (std::size_t i = open.none; i < open.all; ++i)
                    straddling += paths[i].probability *
                                  completions->reaching(open.target - paths[i].logFactorials);
                p_ += std::exp(open.logProbability) * straddling;
                ending = charge(static_cast<long>(open.all - open.none));
            }
            if (ending != Ending::Done)
                return ending;
            kept_ -= last[k].edges.size() + kLastNodeWeight;
            std::vector<Edge>().swap(last[k].edges);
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
    std::vector<double> scratch_; // the sums of one node's completions, before they are merged
    std::vector<Opening> openings_; // the edges into one node of the last stage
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
