#pragma once

#include "framework/screen/anchors.h"

namespace kiv {

inline constexpr Depth HUD_DEPTH = -600;
/// Where the info bar's lines and the ball count end.
inline constexpr double rightX = 1282;
/// The night blue of the tabs, for the plates that are drawn without a picture.
inline constexpr Color PLATE_COLOUR{4, 6, 26};
inline constexpr double TAB_OPACITY = 0.4;

// The two rows of tabs, from the view's top.
inline constexpr double FIRST_ROW = 19;
inline constexpr double SECOND_ROW = 99;

/// How much larger the tabs are drawn.
inline double tab_scale(const World& world)
{
    return mat_screen_is_big(world) ? 1.2 : 1;
}

/// How far that pushes whatever is under the first row.
inline double lower_rows_drop(const World& world)
{
    return mat_screen_is_big(world) ? 20 : 0;
}

} // namespace kiv
