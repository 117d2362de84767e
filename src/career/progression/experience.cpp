/*
 * Reads and raises the points and level kept in the save, and trades points for levels.
 */
#include "career/progression/experience.h"

namespace kiv {

int scr_get_player_level(const SaveStore& save, Section section)
{
    return mat_dataset_get_int(save, section, PROFILE_LEVEL, 1);
}

int scr_get_player_xp(const SaveStore& save, Section section)
{
    return mat_dataset_get_int(save, section, PROFILE_XP);
}

void scr_inc_xp(SaveStore& save, int points)
{
    mat_dataset_inc(save, SECTION_PROFILE, PROFILE_XP, points);
}

bool scr_check_level_up(SaveStore& save)
{
    const int before = scr_get_player_level(save);
    int level = before;
    // Points must exceed the price, not just equal it: at level 1, 35 points pay 30, and the 5
    // left stay at level 2, which asks for more than 44.
    for (; scr_get_player_xp(save) > scr_get_xp_needed(level); ++level)
        scr_inc_xp(save, -scr_get_xp_needed(level));
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_LEVEL, level);
    return level > before;
}

} // namespace kiv
