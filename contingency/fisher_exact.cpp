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

namespace {

constexpr int kMaxSide = 4;
// The network packs a node's row totals into 16 bits each.
constexpr long kMaxNetworkTotal = 65535;
// Sums kept at once, in 16 bytes each, a bound on memory: past it the enumeration gives way as
// for its budget. The ways of filling one node, kept while it is settled, take at most a
// quarter of it.
constexpr std::size_t kMaxKeptSums = 2'000'000;
// The memory of a list of beginnings besides its sums, in sums.
constexpr std::size_t kBeginningsWeight = 8;
// Partial sums of log-factorials closer than this are one: far inside the tolerance.
constexpr double kSameSum = 1e-9;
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

// Whether no table with the same margins is more probable than this one, so that every table
// counts and p is 1. Moving items round a cycle of cells, in at one and out at the next, keeps
// the margins and adds log(x + 1) for each cell that gains one and -log(x) for each that loses
// one to the sum of log(n!); the sum being convex in each cell, the table is the most probable
// when no cycle lowers it (Bellman-Ford over the rows and columns finds none).
bool IsMostProbable(const WholeTable& t) {
    const std::size_t rows = t.rows();
    const std::size_t nodes = rows + t.cols();
    struct Arc {
        std::size_t from = 0;
        std::size_t to = 0;
        double cost = 0;
    };
    std::vector<Arc> arcs;
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < t.cols(); ++j) {
            const auto x = static_cast<double>(t.cells[i * t.cols() + j]);
            arcs.push_back({i, rows + j, std::log1p(x)});
            if (x > 0)
                arcs.push_back({rows + j, i, -std::log(x)});
        }
    // Lowering by less than this is rounding: such a table is as probable.
    constexpr double kRounding = 1e-12;
    std::vector<double> reach(nodes, 0.0);
    for (std::size_t round = 0; round < nodes; ++round) {
        bool lowered = false;
        for (const Arc& arc : arcs)
            if (reach[arc.from] + arc.cost < reach[arc.to] - kRounding) {
                reach[arc.to] = reach[arc.from] + arc.cost;
                lowered = true;
            }
        if (!lowered)
            return true;
    }
    return false;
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
    std::array<Peel, std::size_t{2} * kMaxSide - 1> cells{};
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
        std::array<int, std::size_t{2} * kMaxSide> degree{};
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
                                           static_cast<std::uint8_t>(cell % cols), degree[r] == 1};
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

// Those of two columns, the only ones the bounds below ask for.
const std::vector<SpanningTree>& SpanningTreesOfTwoColumns(std::size_t rows) {
    static const auto all = [] {
        std::array<std::vector<SpanningTree>, kMaxSide> trees; // by rows - 1
        for (std::size_t r = 0; r < kMaxSide; ++r)
            trees[r] = SpanningTrees(r + 1, 2);
        return trees;
    }();
    return all[rows - 1];
}

// The largest sum of log(n!) over the cells of any table of two columns with these margins (the
// least probable table): the sum is convex in the cells, so it is largest at a vertex of the
// polytope of such tables, and each vertex is the one table whose cells outside some spanning
// tree are 0.
double MostOverVertices(const std::vector<long>& rowSums, const std::vector<long>& colSums,
                        const MdlStats::LogFactorials& lf) {
    double most = 0;
    for (const SpanningTree& tree : SpanningTreesOfTwoColumns(rowSums.size())) {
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

// Sorts row totals, largest first, by a network of compare-exchanges (the totals after the
// rows in use are 0): the ways of filling columns do not depend on the order of their rows.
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

// The smallest sum of log(n!) over the cells of the tables of two columns, `first` items in
// the first, with these row totals (the most probable table). The sum is convex in each row's
// share, so a sharing that no move of one item from a row to another improves is the best:
// from the proportional sharing, a few moves reach it.
double LeastOfTwoColumns(const std::vector<long>& rows, long first,
                         const MdlStats::LogFactorials& lf) {
    const long all = std::accumulate(rows.begin(), rows.end(), 0L);
    const std::size_t n = rows.size();
    const auto cost = [&](std::size_t r, long v) {
        return lf(static_cast<int>(v)) + lf(static_cast<int>(rows[r] - v));
    };
    // What one more item in row r adds, and what its last one adds; HUGE_VAL and -HUGE_VAL
    // where there is none.
    std::array<long, kMaxSide> y{};
    const auto rise = [&](std::size_t r) {
        return y[r] < rows[r] ? cost(r, y[r] + 1) - cost(r, y[r]) : HUGE_VAL;
    };
    const auto fall = [&](std::size_t r) {
        return y[r] > 0 ? cost(r, y[r]) - cost(r, y[r] - 1) : -HUGE_VAL;
    };
    long placed = 0;
    for (std::size_t r = 0; r < n; ++r) {
        y[r] = all > 0 ? static_cast<long>(static_cast<double>(rows[r]) *
                                           static_cast<double>(first) / static_cast<double>(all))
                       : 0;
        y[r] = std::clamp(y[r], 0L, rows[r]);
        placed += y[r];
    }
    const auto cheapest = [&] {
        std::size_t best = 0;
        for (std::size_t r = 1; r < n; ++r)
            if (rise(r) < rise(best))
                best = r;
        return best;
    };
    const auto dearest = [&] {
        std::size_t best = 0;
        for (std::size_t r = 1; r < n; ++r)
            if (fall(r) > fall(best))
                best = r;
        return best;
    };
    for (; placed < first; ++placed)
        ++y[cheapest()];
    for (; placed > first; --placed)
        --y[dearest()];
    for (long moves = 0; moves <= first; ++moves) {
        const std::size_t from = dearest();
        const std::size_t to = cheapest();
        if (from == to || rise(to) >= fall(from) - 1e-12)
            break;
        --y[from];
        ++y[to];
    }
    double sum = 0;
    for (std::size_t r = 0; r < n; ++r)
        sum += cost(r, y[r]);
    return sum;
}

// The ways of filling the last two columns of a node (its completions): their sums of log(n!)
// by buckets of equal width from the least, and the probability of the completions in every
// bucket above each.
struct Completions {
    std::vector<double> sums;
    std::vector<double> probabilities;
    std::vector<std::uint32_t> start; // bucket b holds the entries from start[b] to start[b + 1]
    std::vector<double> higher;       // the probability above bucket b
    double lowest = 0;
    double perSum = 0; // buckets per unit of the sum
    long ways = 0;

    std::size_t bucketOf(double sum) const {
        const double at = (sum - lowest) * perSum;
        const std::size_t last = higher.size() - 1;
        return at <= 0 ? 0 : at >= static_cast<double>(last) ? last : static_cast<std::size_t>(at);
    }

    // The probability of the completions whose sum reaches `need`: the buckets are the same
    // monotone function of the sum for both, so those above need's bucket reach it and those
    // below do not.
    // The first two entries of the bucket, most of them, are taken without a branch on how
    // many it holds (the lists end with two entries to spare).
    double reaching(double need) const {
        const std::size_t b = bucketOf(need);
        const std::size_t from = start[b];
        const std::size_t to = start[b + 1];
        double sum = higher[b];
        for (std::size_t i = from; i < from + 2; ++i)
            sum += probabilities[i] * static_cast<double>((i < to) & (sums[i] >= need));
        for (std::size_t i = from + 2; i < to; ++i)
            sum += sums[i] >= need ? probabilities[i] : 0;
        return sum;
    }
};

// Keys of sorted row totals to the indices 0, 1, 2, ... in the order they are first met, by
// open addressing: the network looks each up once for every arrangement that meets it.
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

// Totals up to this let a column's probability be a product of one factor for each row,
// without underflow: each factor is at least 2^-(its row's total).
constexpr long kMaxProductTotal = 1000;

// For each row of a node and each count x it may put in the first of two columns: what the two
// cells add to the sum of log(n!), and a factor of the probability, the row's binomial
// coefficient over its largest; `scale` times the product of the factors of a column is its
// probability.
class TwoColumnTerms {
public:
    TwoColumnTerms(const RowsLeft& totals, std::size_t rows, long first, long second,
                   const MdlStats::LogFactorials& lf)
        : rows_(rows), product_(first + second <= kMaxProductTotal) {
        double logScale = lf(static_cast<int>(first)) + lf(static_cast<int>(second)) -
                          lf(static_cast<int>(first + second));
        for (std::size_t r = 0; r < rows; ++r) {
            const long a = totals[r];
            const double logTotal = lf(static_cast<int>(a));
            const double peak =
                logTotal - lf(static_cast<int>(a / 2)) - lf(static_cast<int>(a - a / 2));
            logScale += product_ ? peak : logTotal;
            sums_[r].resize(static_cast<std::size_t>(a) + 1);
            factors_[r].resize(product_ ? sums_[r].size() : 0);
            for (long x = 0; x <= a; ++x) {
                const double sum = lf(static_cast<int>(x)) + lf(static_cast<int>(a - x));
                sums_[r][static_cast<std::size_t>(x)] = sum;
                if (product_)
                    factors_[r][static_cast<std::size_t>(x)] = std::exp(logTotal - sum - peak);
            }
        }
        logScale_ = logScale;
        scale_ = std::exp(logScale);
    }

    // Calls take(sum, probability) for every way of filling the two columns, `need` items in
    // the first: the last two rows in a tight loop, as they hold most of the ways.
    template <class Take>
    bool forEachWay(const RowsLeft& totals, long need, const Take& take) const {
        return ways(totals, need, take, 0, 0.0, product_ ? scale_ : 0.0,
                    std::accumulate(totals.begin(),
                                    totals.begin() + static_cast<std::ptrdiff_t>(rows_), 0L));
    }

private:
    template <class Take>
    bool ways(const RowsLeft& totals, long need, const Take& take, std::size_t r, double sum,
              double product, long after) const {
        const long rest = after - totals[r];
        const long from = std::max(0L, need - rest);
        const long to = std::min(totals[r], need);
        if (r + 2 == rows_) {
            const double* sums = sums_[r].data();
            const double* lastSums = sums_[r + 1].data();
            for (long v = from; v <= to; ++v) {
                const double all = sum + sums[v] + lastSums[need - v];
                const double probability =
                    product_ ? product * factors_[r][static_cast<std::size_t>(v)] *
                                   factors_[r + 1][static_cast<std::size_t>(need - v)]
                             : std::exp(logScale_ - all);
                if (!take(all, probability))
                    return false;
            }
            return true;
        }
        for (long v = from; v <= to; ++v) {
            const auto at = static_cast<std::size_t>(v);
            if (!ways(totals, need - v, take, r + 1, sum + sums_[r][at],
                      product_ ? product * factors_[r][at] : 0.0, rest))
                return false;
        }
        return true;
    }

    std::size_t rows_;
    bool product_;
    double logScale_ = 0;
    double scale_ = 0;
    std::array<std::vector<double>, kMaxSide> sums_;
    std::array<std::vector<double>, kMaxSide> factors_;
};

struct Bounds {
    double least = 0; // no table has a smaller sum of log(n!)
    double most = 0;  // nor a larger one
};

// What the columns before the last two add, their row totals given: the distinct sums of
// log(n!) over their cells, ascending, the probability of each and that of all from each on.
struct Beginnings {
    std::vector<double> sums;
    std::vector<double> probabilities;
    std::vector<double> heavier; // one more than the sums, ending with 0
};

// The number of columns of c items rows of these totals can take (x[r] <= totals[r]), by
// inclusion and exclusion over the rows that overflow.
double CountColumns(const RowsLeft& totals, std::size_t rows, long c) {
    double count = 0;
    for (unsigned over = 0; over < (1U << rows); ++over) {
        long left = c;
        for (std::size_t r = 0; r < rows; ++r)
            if ((over >> r) & 1U)
                left -= totals[r] + 1;
        if (left < 0)
            continue;
        // Columns of `left` items over the rows, unbounded: C(left + rows - 1, rows - 1).
        double ways = 1;
        for (std::size_t k = 1; k < rows; ++k)
            ways = ways * static_cast<double>(left + static_cast<long>(k)) / static_cast<double>(k);
        count += std::popcount(over) % 2 == 0 ? ways : -ways;
    }
    return count;
}

// Calls take(k) for every set of row totals k, largest first, with k[i] <= bound[i] (bound
// sorted the same way) summing to `sum`, the largest first totals first, until it answers false.
template <class Take>
bool ForEachSortedTotals(const RowsLeft& bound, std::size_t rows, long sum, const Take& take,
                         RowsLeft& k, std::size_t i, long cap) {
    if (i + 1 == rows) {
        if (sum > std::min(cap, bound[i]))
            return true;
        k[i] = sum;
        return take(k);
    }
    const auto after = static_cast<long>(rows - i - 1);
    for (long v = std::min({cap, bound[i], sum}); v >= 0 && v * (after + 1) >= sum; --v) {
        k[i] = v;
        if (!ForEachSortedTotals(bound, rows, sum - v, take, k, i + 1, v))
            return false;
    }
    return true;
}

// The work the enumeration below would do on a table read with these row and column totals,
// the columns in this order: every way of filling the columns before the last two, and every
// way of filling the last two from each set of row totals they can meet. Each is counted over
// at most kEstimateSteps of what it sums over and scaled up from there; HUGE_VAL past `limit`.
constexpr long kEstimateSteps = 4096;

double NetworkWork(const std::vector<long>& rowSums, const std::vector<long>& colSums,
                   double limit) {
    const std::size_t rows = rowSums.size();
    const std::size_t first = colSums.size() - 2;
    RowsLeft totals{};
    std::copy(rowSums.begin(), rowSums.end(), totals.begin());
    double work = 0;
    if (first == 2) {
        const double firstWays = CountColumns(totals, rows, colSums[0]);
        long steps = 0;
        ForEachColumn(totals, rows, colSums[0], [&](const RowsLeft& x) {
            RowsLeft left{};
            for (std::size_t r = 0; r < rows; ++r)
                left[r] = totals[r] - x[r];
            work += CountColumns(left, rows, colSums[1]);
            return ++steps < kEstimateSteps && work <= limit;
        });
        work *= firstWays / static_cast<double>(steps);
    } else {
        work = CountColumns(totals, rows, first == 1 ? colSums[0] : 0);
    }
    if (work > limit)
        return HUGE_VAL;
    RowsLeft sorted = totals;
    SortDescending(sorted);
    RowsLeft k{};
    long nodes = 0;
    double lastWork = 0;
    const long lastTwo = colSums[first] + colSums[first + 1];
    bool cut = false;
    ForEachSortedTotals(
        sorted, rows, lastTwo,
        [&](const RowsLeft& key) {
            lastWork += 1 + CountColumns(key, rows, colSums[first]);
            cut = ++nodes >= kEstimateSteps;
            return !cut && work + lastWork <= limit;
        },
        k, 0, sorted[0]);
    if (cut) {
        // Roughly as many nodes as sets of row totals, over the orders of the rows.
        double orders = 1;
        for (std::size_t r = 2; r <= rows; ++r)
            orders *= static_cast<double>(r);
        lastWork *= std::max(1.0, CountColumns(sorted, rows, lastTwo) / orders /
                                      static_cast<double>(nodes));
    }
    work += lastWork;
    return work <= limit ? work : HUGE_VAL;
}

// The network of the table over its columns, the last two apart. For every set of row totals
// the last two columns can take (a node, its totals sorted, as the ways of filling them do not
// depend on the rows' order), every arrangement of it over the rows leaves the columns before
// them row totals whose fillings (also one list for every order of those totals) meet the
// node's: a table counts when its sums from both reach the threshold. Bounds on the node's
// sums settle most of the pairs at once; the others look their completions up in buckets.
class Network {
public:
    Network(const WholeTable& table, const FisherLimits& limits,
            const MdlStats::KeepGoing& keepGoing)
        : limits_(limits), keepGoing_(keepGoing), lf_(static_cast<int>(table.total)) {
        // The table read whichever way round, and with whichever two columns last, asks least
        // work; the columns before them ascending, and so the two last.
        double least = static_cast<double>(limits.exactWork) + 1;
        for (const bool transpose : {false, true}) {
            const std::vector<long>& rowSums = transpose ? table.colSums : table.rowSums;
            std::vector<long> colSums = transpose ? table.rowSums : table.colSums;
            std::sort(colSums.begin(), colSums.end());
            const std::size_t cols = colSums.size();
            for (std::size_t a = 0; a + 1 < cols; ++a)
                for (std::size_t b = a + 1; b < cols; ++b) {
                    std::vector<long> order;
                    for (std::size_t j = 0; j < cols; ++j)
                        if (j != a && j != b)
                            order.push_back(colSums[j]);
                    order.push_back(colSums[a]);
                    order.push_back(colSums[b]);
                    const double work = NetworkWork(rowSums, order, least);
                    if (work < least || rowSums_.empty()) {
                        least = work;
                        rowSums_ = rowSums;
                        colSums_ = std::move(order);
                    }
                }
        }
        first_ = colSums_.size() - 2;
        threshold_ = -MdlStats::kSameProbability;
        for (const long x : table.cells)
            threshold_ += lf_(static_cast<int>(x));
    }

    enum class Ending { Done, OverBudget, Stopped };

    Ending run() {
        if (!keepGoing_(0))
            return Ending::Stopped;
        const std::size_t rows = rowSums_.size();
        RowsLeft sorted{};
        std::copy(rowSums_.begin(), rowSums_.end(), sorted.begin());
        SortDescending(sorted);
        const long lastTwo = colSums_[first_] + colSums_[first_ + 1];
        // Nodes come largest first total first: the share of those gone is a fair progress.
        const long top = std::min(sorted[0], lastTwo);
        const long bottom = (lastTwo + static_cast<long>(rows) - 1) / static_cast<long>(rows);
        Ending ending = Ending::Done;
        RowsLeft k{};
        ForEachSortedTotals(
            sorted, rows, lastTwo,
            [&](const RowsLeft& node) {
                fraction_ = top > bottom ? static_cast<double>(top - node[0]) /
                                               static_cast<double>(top - bottom + 1)
                                         : 0;
                ending = settle(node);
                return ending == Ending::Done;
            },
            k, 0, sorted[0]);
        return ending;
    }

    double p() const { return std::min(1.0, p_); }

private:
    // An arrangement of a node over the rows, and the columns before it that bounds leave
    // open: those of its beginnings from `none` to `all`.
    struct Meeting {
        double probability = 0; // of the row totals the arrangement leaves the beginnings
        std::size_t beginnings = 0;
        std::size_t none = 0;
        std::size_t all = 0;
    };

    Ending settle(const RowsLeft& node) {
        const std::size_t rows = rowSums_.size();
        const std::vector<long> totals(node.begin(),
                                       node.begin() + static_cast<std::ptrdiff_t>(rows));
        const std::vector<long> lastColumns(colSums_.begin() + static_cast<std::ptrdiff_t>(first_),
                                            colSums_.end());
        // No completion of the node lies outside these.
        const double least = LeastOfTwoColumns(totals, lastColumns[0], lf_) - kSameBound;
        const double most = MostOverVertices(totals, lastColumns, lf_) + kSameBound;
        const long before = std::accumulate(
            colSums_.begin(), colSums_.begin() + static_cast<std::ptrdiff_t>(first_), 0L);
        const double logBeforeWays = lf_(static_cast<int>(total_())) -
                                     lf_(static_cast<int>(before)) -
                                     lf_(static_cast<int>(total_() - before));
        std::vector<Meeting>& meetings = meetings_;
        meetings.clear();
        // Every distinct arrangement of the node's totals under the rows' totals.
        RowsLeft arranged = node;
        std::reverse(arranged.begin(), arranged.begin() + static_cast<std::ptrdiff_t>(rows));
        do {
            RowsLeft left{};
            double logProbability = -logBeforeWays;
            bool fits = true;
            for (std::size_t r = 0; r < rows; ++r) {
                left[r] = rowSums_[r] - arranged[r];
                fits = fits && left[r] >= 0;
            }
            if (!fits)
                continue;
            for (std::size_t r = 0; r < rows; ++r)
                logProbability += lf_(static_cast<int>(rowSums_[r])) -
                                  lf_(static_cast<int>(left[r])) -
                                  lf_(static_cast<int>(arranged[r]));
            const double probability = std::exp(logProbability);
            if (const Ending spent = charge(1); spent != Ending::Done)
                return spent;
            if (first_ == 2) {
                // Bounds on the beginnings too may settle the arrangement before they are
                // enumerated.
                const Bounds& beginning = beginningBoundsOf(left);
                if (beginning.most + most < threshold_)
                    continue;
                if (beginning.least + least >= threshold_) {
                    p_ += probability;
                    continue;
                }
            }
            const std::optional<std::size_t> index = beginningsOf(left);
            if (!index)
                return Ending::OverBudget;
            const Beginnings& from = beginnings_[*index];
            const auto at = [&from](double sum) {
                return static_cast<std::size_t>(
                    std::lower_bound(from.sums.begin(), from.sums.end(), sum) - from.sums.begin());
            };
            const std::size_t all = at(threshold_ - least);
            const std::size_t none = std::min(all, at(threshold_ - most));
            p_ += probability * from.heavier[all];
            if (none < all)
                meetings.push_back({probability, *index, none, all});
        } while (std::next_permutation(arranged.begin(),
                                       arranged.begin() + static_cast<std::ptrdiff_t>(rows)));
        if (meetings.empty())
            return charge(1);
        // The sums the beginnings left open need their completions to reach.
        double lowestNeed = HUGE_VAL;
        double highestNeed = -HUGE_VAL;
        for (const Meeting& meeting : meetings) {
            const Beginnings& from = beginnings_[meeting.beginnings];
            lowestNeed = std::min(lowestNeed, threshold_ - from.sums[meeting.all - 1]);
            highestNeed = std::max(highestNeed, threshold_ - from.sums[meeting.none]);
        }
        const std::optional<Completions> completions =
            completionsOf(node, lowestNeed - kSameBound, highestNeed + kSameBound);
        if (!completions)
            return Ending::OverBudget;
        Ending ending = charge(completions->ways);
        for (const Meeting& meeting : meetings) {
            const Beginnings& from = beginnings_[meeting.beginnings];
            double reached = 0;
            for (std::size_t i = meeting.none; i < meeting.all; ++i)
                reached += from.probabilities[i] * completions->reaching(threshold_ - from.sums[i]);
            p_ += meeting.probability * reached;
            if (ending == Ending::Done)
                ending = charge(static_cast<long>(meeting.all - meeting.none));
        }
        return ending;
    }

    // Bounds on the sums of the beginnings of these row totals, found once for every order of
    // them.
    const Bounds& beginningBoundsOf(const RowsLeft& left) {
        RowsLeft sorted = left;
        SortDescending(sorted);
        const auto [index, added] = boundsIndex_.insert(KeyOf(sorted));
        if (added) {
            const std::vector<long> totals(
                sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rowSums_.size()));
            const std::vector<long> columns(colSums_.begin(), colSums_.begin() + 2);
            beginningBounds_.push_back({LeastOfTwoColumns(totals, colSums_[0], lf_) - kSameBound,
                                        MostOverVertices(totals, columns, lf_) + kSameBound});
            ++kept_;
        }
        return beginningBounds_[index];
    }

    long total_() const { return std::accumulate(rowSums_.begin(), rowSums_.end(), 0L); }

    // The beginnings of these row totals, found once for every order of them. Nothing when
    // they would pass the budget of work or memory left.
    std::optional<std::size_t> beginningsOf(const RowsLeft& left) {
        const std::size_t rows = rowSums_.size();
        RowsLeft sorted = left;
        SortDescending(sorted);
        const auto [index, added] = beginningsIndex_.insert(KeyOf(sorted));
        if (!added)
            return index;
        Beginnings found;
        if (first_ < 2) {
            // One column or none: a single way.
            double sum = 0;
            for (std::size_t r = 0; first_ == 1 && r < rows; ++r)
                sum += lf_(static_cast<int>(sorted[r]));
            found = {{sum}, {1.0}, {1.0, 0.0}};
        } else {
            const TwoColumnTerms terms(sorted, rows, colSums_[0], colSums_[1], lf_);
            std::vector<Way>& ways = ways_;
            ways.clear();
            const std::size_t room = roomLeft();
            bool fits = true;
            terms.forEachWay(sorted, colSums_[0], [&](double sum, double probability) {
                if (ways.size() >= room) {
                    fits = false;
                    return false;
                }
                ways.push_back({sum, probability});
                return true;
            });
            if (!fits)
                return std::nullopt;
            std::sort(ways.begin(), ways.end(),
                      [](const Way& a, const Way& b) { return a.sum < b.sum; });
            // Sums closer than kSameSum are one.
            for (const Way& way : ways) {
                if (!found.sums.empty() && way.sum - found.sums.back() <= kSameSum) {
                    found.probabilities.back() += way.probability;
                } else {
                    found.sums.push_back(way.sum);
                    found.probabilities.push_back(way.probability);
                }
            }
            found.heavier.assign(found.sums.size() + 1, 0.0);
            for (std::size_t i = found.sums.size(); i-- > 0;)
                found.heavier[i] = found.heavier[i + 1] + found.probabilities[i];
            const auto count = static_cast<long>(ways.size());
            if (charge(count) == Ending::Stopped)
                stopped_ = true;
        }
        // A sum of beginnings, its probability and what it leaves above take 24 bytes.
        kept_ += found.sums.size() * 3 / 2 + kBeginningsWeight;
        beginnings_.push_back(std::move(found));
        if (kept_ > kMaxKeptSums)
            return std::nullopt;
        return index;
    }

    std::size_t roomLeft() const {
        return std::min(kMaxKeptSums - std::min(kMaxKeptSums, kept_),
                        static_cast<std::size_t>(std::max(0L, limits_.exactWork - work_)));
    }

    // The completions of a node by the last two columns, told apart where their sums lie
    // between `lowest` and `highest`: no need is outside. Nothing when they would pass the
    // budget of work or memory left.
    std::optional<Completions> completionsOf(const RowsLeft& a, double lowest, double highest) {
        const std::size_t rows = rowSums_.size();
        const long need = colSums_[first_];
        const TwoColumnTerms terms(a, rows, need, colSums_[first_ + 1], lf_);
        const std::size_t room = std::min(roomLeft(), kMaxKeptSums / 4);
        std::vector<Way>& ways = ways_;
        ways.clear();
        bool fits = true;
        long count = 0;
        double above = 0;
        terms.forEachWay(a, need, [&](double sum, double probability) {
            if (static_cast<std::size_t>(count) >= room) {
                fits = false;
                return false;
            }
            ++count;
            if (sum > highest)
                above += probability;
            else if (sum >= lowest)
                ways.push_back({sum, probability});
            return true;
        });
        if (!fits)
            return std::nullopt;
        Completions completions;
        completions.ways = count;
        // About an entry a bucket, sorted into them by counting.
        const std::size_t buckets = std::max<std::size_t>(1, ways.size());
        completions.lowest = lowest;
        completions.perSum =
            highest > lowest ? static_cast<double>(buckets) / (highest - lowest) : 0;
        completions.higher.assign(buckets, 0.0);
        completions.start.assign(buckets + 1, 0);
        for (const Way& way : ways)
            ++completions.start[completions.bucketOf(way.sum) + 1];
        std::partial_sum(completions.start.begin(), completions.start.end(),
                         completions.start.begin());
        completions.sums.resize(ways.size() + 2, -HUGE_VAL);
        completions.probabilities.resize(ways.size() + 2, 0.0);
        std::vector<std::uint32_t> filled(completions.start.begin(), completions.start.end() - 1);
        for (const Way& way : ways) {
            const std::size_t b = completions.bucketOf(way.sum);
            completions.sums[filled[b]] = way.sum;
            completions.probabilities[filled[b]++] = way.probability;
        }
        // From the top down, so that the small probabilities are added first.
        double higher = above;
        for (std::size_t b = buckets, i = ways.size(); b-- > 0;) {
            completions.higher[b] = higher;
            for (; i > completions.start[b]; --i)
                higher += completions.probabilities[i - 1];
        }
        return completions;
    }

    // Counts work done; says whether to go on.
    Ending charge(long work) {
        work_ += work;
        if (stopped_)
            return Ending::Stopped;
        if (work_ > limits_.exactWork || kept_ > kMaxKeptSums)
            return Ending::OverBudget;
        if (work_ >= nextReport_) {
            nextReport_ = work_ + kReportEvery;
            const double share = std::max(fraction_, static_cast<double>(work_) /
                                                         static_cast<double>(limits_.exactWork));
            if (!keepGoing_(0.5 * std::min(1.0, share))) {
                stopped_ = true;
                return Ending::Stopped;
            }
        }
        return Ending::Done;
    }

    const FisherLimits& limits_;
    const MdlStats::KeepGoing& keepGoing_;
    MdlStats::LogFactorials lf_;
    std::vector<long> rowSums_;
    std::vector<long> colSums_;
    std::size_t first_ = 0; // the columns before the last two
    double threshold_ = 0;  // a table counts when its sum of log(n!) reaches this
    double p_ = 0;
    double fraction_ = 0;
    long work_ = 0;
    long nextReport_ = kReportEvery;
    bool stopped_ = false;
    std::size_t kept_ = 0;
    KeyIndex boundsIndex_;
    std::vector<Bounds> beginningBounds_;
    KeyIndex beginningsIndex_;
    std::vector<Beginnings> beginnings_;
    std::vector<Meeting> meetings_;
    // One way of filling two columns: its sum of log(n!) and its probability.
    struct Way {
        double sum = 0;
        double probability = 0;
    };
    std::vector<Way> ways_; // those of one node, before they are sorted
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
    return ExactResult::MonteCarlo(asExtreme, tables);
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
    if (IsMostProbable(*table))
        return ExactP(1.0);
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
