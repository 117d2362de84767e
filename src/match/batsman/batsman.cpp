/*
 * Lets callers steer the batsman and his ball without holding either: apart from the creation,
 * each function looks them up in the world and changes nothing if they are absent.
 */
#include "match/batsman/batsman.h"

#include "framework/screen/anchors.h"
#include "match/batsman/obj_player_character.h"

namespace kiv {

void create_batsman(World& world)
{
    world.create<obj_player_character>(XC + 160, YC - 50);
}

void scr_player_anim_reset(World& world)
{
    for (obj_player_character& batsman : world.all<obj_player_character>())
        batsman.scr_player_anim_reset();
}

bool scr_player_anim_at_idle(World& world)
{
    // With no batsman in the world this is true.
    return std::ranges::all_of(world.all<obj_player_character>(), &obj_player_character::at_idle);
}

void play_shot(World& world, int runs)
{
    // The test for runs matters, as shots_for(0) would offer the singles.
    if (obj_player_character* batsman = world.first<obj_player_character>(); batsman && runs > 0)
        batsman->scr_player_anim_change(world.random().pick(shots_for(runs)), runs);
}

void hold_back_shot_commentary(World& world)
{
    for (obj_anim_ball& ball : world.all<obj_anim_ball>())
        ball.justPassedMilestone = true;
}

} // namespace kiv
