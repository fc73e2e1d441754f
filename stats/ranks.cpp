/*
 * Finds runs of equal neighbours in sorted data. Midranks sorts indices through Order, so that a
 * run's shared rank can be written back at the original positions, while TieGroups needs only the
 * run lengths and sorts a copy. Both give an empty vector for empty input, and the values must
 * hold no NaN, for which < gives no valid sort order.
 */
#include "stats/ranks.h"

#include <algorithm>
#include <numeric>

namespace MdlStats {

namespace {

std::vector<std::size_t> Order(std::span<const double> values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&values](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    return order;
}

} // namespace

std::vector<double> Midranks(std::span<const double> values) {
    const std::vector<std::size_t> order = Order(values);
    std::vector<double> ranks(values.size());
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start + 1;
        while (end < order.size() && values[order[end]] == values[order[start]])
            ++end;
        // Ranks start + 1 to end, shared.
        const double midrank = (static_cast<double>(start) + 1 + static_cast<double>(end)) / 2;
        // Sorted values 2, 5, 5, 9: the 5s have start 1 and end 3, so both get (1 + 1 + 3) / 2 =
        // 2.5.
        for (std::size_t i = start; i < end; ++i)
            ranks[order[i]] = midrank;
        start = end;
    }
    return ranks;
}

std::vector<long> TieGroups(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<long> groups;
    for (std::size_t start = 0; start < sorted.size();) {
        std::size_t end = start + 1;
        while (end < sorted.size() && sorted[end] == sorted[start])
            ++end;
        groups.push_back(static_cast<long>(end - start));
        start = end;
    }
    return groups;
}

} // namespace MdlStats
