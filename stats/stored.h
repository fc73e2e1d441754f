#pragma once

// A computation is carried in double and rounded to single only where a figure is stored: the
// figure a results window shows or judges, or a step whose single-precision value later steps
// read. Writing each such place as Stored(...) keeps the rounding rule visible where it applies.

namespace MdlStats {

// The double rounded to the nearest single, as a stored step holds it.
constexpr float Stored(double x) {
    return static_cast<float>(x);
}

} // namespace MdlStats
