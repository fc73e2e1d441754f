#pragma once

// Random draws for the Monte Carlo estimates: a generator seeded from the data, so that the same
// data always give the same estimate, the hypergeometric and binomial counts drawn by inversion
// searched outward from the mode, and random tables with fixed margins by Patefield's algorithm
// (Applied Statistics algorithm AS 159, 1981): each column drawn cell by cell from the
// hypergeometric distribution of what the rows still hold.

#include "stats/log_factorial.h"

#include <cstdint>
#include <random>
#include <span>

namespace MdlStats {

// FNV-1a over the values, so that equal data seed equal draws.
std::uint64_t SeedFrom(std::span<const long> values);

class RandomDraws {
public:
    // logFactorials must reach the largest population drawn from.
    RandomDraws(std::uint64_t seed, const LogFactorials& logFactorials);

    // Uniform on [0, 1), from the top 53 bits of one output.
    double uniform();
    // How many successes `draws` items taken without replacement from `successes` successes and
    // `failures` failures hold.
    long hypergeometric(long successes, long failures, long draws);
    // Successes in n trials of probability p (0 <= p <= 1).
    long binomial(long n, double p);
    // A random table with the given row and column totals (equal sums), every table of those
    // margins as likely as its hypergeometric probability; cells row-major.
    void table(std::span<const long> rowSums, std::span<const long> colSums, std::span<long> cells);

private:
    std::mt19937_64 engine_;
    const LogFactorials& lf_;
};

} // namespace MdlStats
