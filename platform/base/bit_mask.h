#pragma once
// Scoped enums whose values are bits that combine: an enum opts in with
// `template <> inline constexpr bool IsBitMask<E> = true;` beside its
// definition, and gains | to combine, & to take a part, and Has to tell
// whether all of a part is there.
#include <type_traits>

namespace kvr {

template <typename E>
inline constexpr bool IsBitMask = false;

template <typename E>
concept BitMask = std::is_enum_v<E> && IsBitMask<E>;

template <BitMask E>
constexpr E operator|(E a, E b)
{
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

template <BitMask E>
constexpr E operator&(E a, E b)
{
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}

template <BitMask E>
constexpr bool Has(E set, E part)
{
    return (set & part) == part;
}

}  // namespace kvr
