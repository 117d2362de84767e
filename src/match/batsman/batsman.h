#pragma once

#include "platform/engine/world.h"

namespace kiv {

inline void create_batsman(World&) {}
inline void scr_player_anim_reset(World&) {}
inline bool scr_player_anim_at_idle(World&)
{
    return true;
}
/// A shot that suits the runs; none for 0.
inline void play_shot(World&, int) {}
/// A milestone has its own commentary, so the shot that brought it up goes without.
inline void hold_back_shot_commentary(World&) {}

} // namespace kiv
