#pragma once

#include "platform/engine/color.h"

namespace kiv {

/// Tap me; also headings and highlights.
inline constexpr Color YELLOW{248, 222, 43};
/// Panels and tooltips.
inline constexpr Color NIGHT_BLUE{32, 32, 47};
inline constexpr Color DEBUG_RED{255, 0, 0};

} // namespace kiv
