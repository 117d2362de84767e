#pragma once

#include "framework/save/save_store.h"

namespace kiv {

/// The stored level from which the player may choose between the two modes.
inline constexpr int MODE_CHOICE_LEVEL = 5;

/// Levels are stored from 1 and shown from 0.
int scr_get_player_level(const SaveStore& save, Section section = SECTION_PROFILE);
/// Points toward the next level; a run is a point.
int scr_get_player_xp(const SaveStore& save, Section section = SECTION_PROFILE);

/// The points to be passed to leave a stored level. The first challenge's 35 runs give a level, about 200 runs open
/// the second mode, and a career of 15,000 ends near level 45.
constexpr int scr_get_xp_needed(int level)
{
    return 30 + 14 * (level - 1);
}

void scr_inc_xp(SaveStore& save, int points);
/// Spends the points on as many levels as they pay for, and says whether there was one.
bool scr_check_level_up(SaveStore& save);

} // namespace kiv
