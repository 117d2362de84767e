#pragma once

#include "career/bowlers/bowler_table.h"
#include "platform/engine/world.h"

namespace kiv {

/// The opponent's bowler of this over. In a career's first two challenges every bowler bowls medium pace.
Bowler current_bowler(World& world);
/// The bowler of the next over; none after the last entry.
std::optional<Bowler> next_bowler(World& world);

inline BowlerType scr_get_current_bowler_type(World& world)
{
    return current_bowler(world).type;
}

inline std::string_view scr_get_current_bowler_name(World& world)
{
    return current_bowler(world).name;
}

/// Pace bowlers bring the confidence bar, the others the sweet spot.
constexpr bool is_pace(BowlerType type)
{
    return type == BowlerType::bowler_fast || type == BowlerType::bowler_medium;
}

inline bool scr_is_fast_bowler(World& world)
{
    return is_pace(scr_get_current_bowler_type(world));
}

/// "bowler_fast" and so on.
std::string_view bowler_type_name(BowlerType type);
/// The word shown to the player.
std::string_view scr_bowler_type_const_to_text(BowlerType type);
Color scr_bowler_get_type_colour(BowlerType type);

/// Someone other than the bowler, to take a catch.
std::string_view scr_get_random_fielder(World& world);

// The pieces of the appealing bowler.
Sprite scr_team_get_pose_head(const Bowler& bowler);
Sprite scr_team_get_pose_arm_bottom(int skin);
Sprite scr_team_get_pose_arm_top(int skin);

} // namespace kiv
