/*
 * Holds a colour as three 8-bit channels, white by default, with opacity kept elsewhere.
 */
#pragma once

#include <cstdint>

namespace kiv {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};

} // namespace kiv
