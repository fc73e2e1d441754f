#pragma once

// The probabilities and quantiles of the report's figures, from Boost.Math. Each gives
// std::nullopt where the distribution cannot give a finite answer (no degrees of freedom, a
// root that cannot be bracketed), never an exception, NaN or infinity.

#include <optional>

namespace Probabilities {

// Two-sided p of a t statistic with df degrees of freedom (df > 0, not necessarily whole).
std::optional<double> TTwoSidedP(double t, double df);
// The t deviate below which lies the share `probability` (0 to 1, exclusive).
std::optional<double> TQuantile(double probability, double df);

// Two-sided p of a standard Normal deviate, and the deviate below which lies `probability`.
std::optional<double> NormalTwoSidedP(double z);
std::optional<double> NormalQuantile(double probability);

// The chance of chi-squared at least chi with df degrees of freedom.
std::optional<double> ChiSquaredUpperP(double chi, double df);

// Two-sided p of a variance ratio F with df1 and df2 degrees of freedom: twice the smaller tail.
std::optional<double> FTwoSidedP(double f, double df1, double df2);
std::optional<double> FQuantile(double probability, double df1, double df2);

// The noncentrality delta of the t distribution with df degrees of freedom whose cumulative
// probability at t is `probability`: the bound of a confidence interval for delta.
std::optional<double> NoncentralityFor(double t, double df, double probability);

} // namespace Probabilities
