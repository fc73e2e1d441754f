#include "stats/probabilities.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <numbers>

namespace Probabilities {

namespace {

// Runs a Boost computation; its errors, and an answer that is not finite, give no answer.
template <class Compute> std::optional<double> Finite(Compute compute) {
    try {
        const double answer = compute();
        if (std::isfinite(answer))
            return answer;
    } catch (const std::exception&) {
        // Boost reports a domain, pole, overflow or evaluation error by throwing.
    }
    return std::nullopt;
}

bool IsProbability(double p) {
    return p > 0.0 && p < 1.0;
}

// Past this noncentrality the series of the noncentral t needs so many terms (some ten
// milliseconds an evaluation near 20,000) that the Normal mixture below takes over.
constexpr double kLargeNoncentrality = 500.0;

// P(T <= t) for t > 0, with T = (Z + delta) / S and S^2 a chi-squared over df, as the Normal
// mixture E_Z[P(S >= (Z + delta) / t)]. Its integrand is smooth in z, on a scale of
// t / sqrt(2 df) or wider where delta is large, so the trapezoid rule over the Normal density
// converges at once: steps of 0.1 over z in [-10, 10] agree with the series to 1e-15 wherever
// the series is sound.
double NoncentralTMixture(double t, double df, double delta) {
    constexpr double kStep = 0.1;
    constexpr int kSteps = 100;
    double sum = 0.0;
    for (int i = -kSteps; i <= kSteps; ++i) {
        const double z = i * kStep;
        const double s = (z + delta) / t;
        const double above = s <= 0.0 ? 1.0 : boost::math::gamma_q(df / 2.0, df * s * s / 2.0);
        sum += std::exp(-z * z / 2.0) * above;
    }
    return sum * kStep / std::sqrt(2.0 * std::numbers::pi);
}

double NoncentralTCdf(double t, double df, double delta) {
    if (std::fabs(delta) < kLargeNoncentrality || t == 0.0)
        return boost::math::cdf(boost::math::non_central_t(df, delta), t);
    // -T is the noncentral t of -delta.
    return t > 0.0 ? NoncentralTMixture(t, df, delta) : 1.0 - NoncentralTMixture(-t, df, -delta);
}

} // namespace

std::optional<double> TTwoSidedP(double t, double df) {
    if (!(df > 0.0) || !std::isfinite(t))
        return std::nullopt;
    return Finite([&] {
        const boost::math::students_t dist(df);
        return std::min(1.0, 2.0 * boost::math::cdf(boost::math::complement(dist, std::fabs(t))));
    });
}

std::optional<double> TQuantile(double probability, double df) {
    if (!(df > 0.0) || !IsProbability(probability))
        return std::nullopt;
    return Finite([&] { return boost::math::quantile(boost::math::students_t(df), probability); });
}

std::optional<double> NormalTwoSidedP(double z) {
    if (!std::isfinite(z))
        return std::nullopt;
    return Finite([&] {
        const boost::math::normal dist;
        return std::min(1.0, 2.0 * boost::math::cdf(boost::math::complement(dist, std::fabs(z))));
    });
}

std::optional<double> NormalQuantile(double probability) {
    if (!IsProbability(probability))
        return std::nullopt;
    return Finite([&] { return boost::math::quantile(boost::math::normal(), probability); });
}

std::optional<double> ChiSquaredUpperP(double chi, double df) {
    if (!(df > 0.0) || !std::isfinite(chi))
        return std::nullopt;
    if (chi <= 0.0)
        return 1.0;
    return Finite([&] {
        return boost::math::cdf(boost::math::complement(boost::math::chi_squared(df), chi));
    });
}

std::optional<double> FTwoSidedP(double f, double df1, double df2) {
    if (!(df1 > 0.0) || !(df2 > 0.0) || !std::isfinite(f) || f < 0.0)
        return std::nullopt;
    return Finite([&] {
        const boost::math::fisher_f dist(df1, df2);
        const double lower = boost::math::cdf(dist, f);
        const double upper = boost::math::cdf(boost::math::complement(dist, f));
        return std::min(1.0, 2.0 * std::min(lower, upper));
    });
}

std::optional<double> FQuantile(double probability, double df1, double df2) {
    if (!(df1 > 0.0) || !(df2 > 0.0) || !IsProbability(probability))
        return std::nullopt;
    return Finite(
        [&] { return boost::math::quantile(boost::math::fisher_f(df1, df2), probability); });
}

std::optional<double> NoncentralityFor(double t, double df, double probability) {
    if (!(df > 0.0) || !std::isfinite(t) || !IsProbability(probability))
        return std::nullopt;
    // The cumulative probability at t falls as delta grows. The search starts from the Normal
    // approximation t - z sqrt(1 + t^2 / (2 df)) and widens its bracket until the sign changes,
    // so that a large t costs few evaluations of the distribution.
    const auto excess = [&](double delta) { return NoncentralTCdf(t, df, delta) - probability; };
    return Finite([&] {
        const double z = boost::math::quantile(boost::math::normal(), probability);
        const double spread = std::sqrt(1.0 + t * t / (2.0 * df));
        const double guess = t - z * spread;
        double step = 0.05 * spread + 0.05;
        double below = guess - step;
        double above = guess + step;
        for (int i = 0; excess(below) < 0.0; ++i) {
            if (i == 60)
                return std::numeric_limits<double>::quiet_NaN();
            step *= 2.0;
            below -= step;
        }
        for (int i = 0; excess(above) > 0.0; ++i) {
            if (i == 60)
                return std::numeric_limits<double>::quiet_NaN();
            step *= 2.0;
            above += step;
        }
        std::uintmax_t iterations = 100;
        const auto [lo, hi] = boost::math::tools::toms748_solve(
            excess, below, above, boost::math::tools::eps_tolerance<double>(36), iterations);
        return (lo + hi) / 2.0;
    });
}

} // namespace Probabilities
