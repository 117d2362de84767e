#include "bench/innings.h"

#include "career/series/challenge_slots.h"
#include "framework/save/save_store.h"
#include "framework/ui/transition.h"
#include "match/flow/ctr_game_gui.h"
#include "screens/options/menu_options.h"

namespace kiv::bench {

void begin_innings(World& world, Team team)
{
    constexpr double OUT_OF_REACH = 99;
    scr_challenge_set(save_store(world), 1, {.team = team, .type = CHAL_SIXES, .target = OUT_OF_REACH});
    current_innings(world) = {1, team, false, {}};
    // As from the screen before a match, through a change of room.
    scr_transition_to(world, rm_main);
}

bool innings_over(World& world)
{
    return in_a_match_room(world) && !world.exists<ctr_game_gui>();
}

} // namespace kiv::bench
