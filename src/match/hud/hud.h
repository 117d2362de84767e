#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// The buttons, texts and tabs around the table.
void create_hud(World& world);

// The HUD reads the score book itself; these tell it when.
void update_balls_left(World& world);
void update_appeal_icons(World& world);
/// The two texts that take turns: overs, and balls left.
void redraw_ball_count(World& world);
/// This over's balls and the run rate.
void redraw_info_texts(World& world);

} // namespace kiv
