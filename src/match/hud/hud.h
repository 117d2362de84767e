#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// The buttons, texts and tabs around the table.
inline void create_hud(World&) {}

// The HUD reads the score book itself; these tell it when.
inline void update_balls_left(World&) {}
inline void update_appeal_icons(World&) {}
inline void update_time_left(World&) {}
/// The two texts that take turns: overs, and balls left.
inline void redraw_ball_count(World&) {}
/// This over's balls and the run rate.
inline void redraw_info_texts(World&) {}

} // namespace kiv
