#pragma once

#include "platform/engine/world.h"

namespace kiv {

void create_batsman(World& world);
/// Back to his stance, even in the middle of a shot.
void scr_player_anim_reset(World& world);
/// False while he plays a shot or holds its end.
bool scr_player_anim_at_idle(World& world);
/// A shot that suits the runs; none for 0.
void play_shot(World& world, int runs);
/// A milestone has its own commentary, so the shot that brought it up goes without.
void hold_back_shot_commentary(World& world);

} // namespace kiv
