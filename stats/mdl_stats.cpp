#include "stats/mdl_stats.h"

#include <boost/math/distributions/students_t.hpp>

#include <array>
#include <cmath>
#include <cstddef>

namespace MdlStats {

namespace {

constexpr std::array<float, 33> kT05 = {
    12.706f, 4.303f, 3.182f, 2.776f, 2.571f, 2.447f, 2.365f, 2.306f, 2.262f, 2.228f, 2.201f,
    2.179f,  2.160f, 2.145f, 2.131f, 2.120f, 2.110f, 2.101f, 2.093f, 2.086f, 2.080f, 2.074f,
    2.069f,  2.064f, 2.060f, 2.056f, 2.052f, 2.048f, 2.045f, 2.042f, 2.014f, 1.990f, 1.972f};

constexpr std::array<float, 33> kT01 = {
    63.657f, 9.925f, 5.841f, 4.604f, 4.032f, 3.707f, 3.499f, 3.355f, 3.250f, 3.169f, 3.106f,
    3.055f,  3.012f, 2.977f, 2.947f, 2.921f, 2.898f, 2.878f, 2.861f, 2.845f, 2.831f, 2.819f,
    2.807f,  2.797f, 2.787f, 2.779f, 2.771f, 2.763f, 2.756f, 2.750f, 2.690f, 2.638f, 2.601f};

constexpr std::array<float, 33> kR05 = {
    0.997f, 0.950f, 0.878f, 0.811f, 0.754f, 0.707f, 0.666f, 0.632f, 0.602f, 0.576f, 0.553f,
    0.532f, 0.514f, 0.497f, 0.482f, 0.468f, 0.456f, 0.444f, 0.433f, 0.423f, 0.413f, 0.404f,
    0.396f, 0.388f, 0.381f, 0.374f, 0.367f, 0.361f, 0.355f, 0.349f, 0.304f, 0.232f, 0.138f};

constexpr std::array<float, 33> kR01 = {
    1.000f, 0.990f, 0.959f, 0.917f, 0.874f, 0.834f, 0.798f, 0.765f, 0.735f, 0.708f, 0.684f,
    0.661f, 0.641f, 0.623f, 0.606f, 0.590f, 0.575f, 0.561f, 0.549f, 0.537f, 0.526f, 0.515f,
    0.505f, 0.496f, 0.487f, 0.478f, 0.470f, 0.463f, 0.456f, 0.449f, 0.393f, 0.302f, 0.181f};

constexpr std::array<float, 9> kChi05 = {3.841f,  5.991f,  7.815f,  9.488f, 11.070f,
                                         12.592f, 14.067f, 15.507f, 16.919f};

constexpr std::array<float, 9> kChi01 = {6.635f,  9.210f,  11.345f, 13.277f, 15.086f,
                                         16.812f, 18.475f, 20.090f, 21.666f};

// Entry for a 1-based row, rows outside the table reading the nearest end.
template <std::size_t Size> float Lookup(const std::array<float, Size>& table, std::int16_t row) {
    if (row < 1) {
        return table.front();
    }
    if (static_cast<std::size_t>(row) > Size) {
        return table.back();
    }
    return table[static_cast<std::size_t>(row) - 1];
}

} // namespace

float TCrit05(std::int16_t row) {
    return Lookup(kT05, row);
}
float TCrit01(std::int16_t row) {
    return Lookup(kT01, row);
}
float RCrit05(std::int16_t row) {
    return Lookup(kR05, row);
}
float RCrit01(std::int16_t row) {
    return Lookup(kR01, row);
}
float ChiCrit05(std::int16_t df) {
    return Lookup(kChi05, df);
}
float ChiCrit01(std::int16_t df) {
    return Lookup(kChi01, df);
}

namespace {

// The last degrees of freedom the tables give a row of their own.
constexpr int kLastTableRow = 30;

// The two-sided quantile of Student's t at df degrees of freedom for the probability p.
double StudentT(int df, double p) {
    const boost::math::students_t distribution(static_cast<double>(df));
    return boost::math::quantile(boost::math::complement(distribution, p / 2.0));
}

double RFromT(int df, double t) {
    return t / std::sqrt(static_cast<double>(df) + t * t);
}

} // namespace

CriticalValues TCritical(int df) {
    if (df <= kLastTableRow) {
        const auto row = static_cast<std::int16_t>(df < 1 ? 1 : df);
        return {TCrit05(row), TCrit01(row)};
    }
    return {static_cast<float>(StudentT(df, 0.05)), static_cast<float>(StudentT(df, 0.01))};
}

CriticalValues RCritical(int df) {
    if (df <= kLastTableRow) {
        const auto row = static_cast<std::int16_t>(df < 1 ? 1 : df);
        return {RCrit05(row), RCrit01(row)};
    }
    return {static_cast<float>(RFromT(df, StudentT(df, 0.05))),
            static_cast<float>(RFromT(df, StudentT(df, 0.01)))};
}

float ChiTerm(float observed, float expected) {
    const auto d =
        static_cast<float>(static_cast<double>(observed) - static_cast<double>(expected));
    const double dd = static_cast<double>(d);
    return static_cast<float>(dd * dd / static_cast<double>(expected));
}

float ChiTermYates(float observed, float expected) {
    const auto a = static_cast<float>(
        std::fabs(static_cast<double>(observed) - static_cast<double>(expected)) - 0.5);
    const double ad = static_cast<double>(a);
    return static_cast<float>(ad * ad / static_cast<double>(expected));
}

Verdict Judge(float statistic, float crit05, float crit01) {
    if (crit05 > statistic) {
        return Verdict::NotSignificant;
    }
    if (crit01 > statistic) {
        return Verdict::AtP05;
    }
    return Verdict::AtP01;
}

} // namespace MdlStats
