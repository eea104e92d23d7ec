#pragma once
// Whole numbers from numbers read from outside (files, settings, archives): a value that
// no integer of the target type can hold is refused, never cast.

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

// The whole number nearest to `v` (a half to the even one) when `Int` holds it; nothing
// for NaN, the infinities and values out of range.
template <class Int> std::optional<Int> InteroSicuro(double v)
{
    static_assert(std::is_integral_v<Int>);
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    // Bounds as powers of two, which a double holds exactly: [-2^d, 2^d) for a signed type.
    const double sopra = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    const double sotto = std::is_signed_v<Int> ? -sopra : 0.0;
    if (!(r >= sotto && r < sopra))
        return std::nullopt;
    return static_cast<Int>(r);
}
