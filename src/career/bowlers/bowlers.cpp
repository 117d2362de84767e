/*
 * Answers who is bowling, who comes next and who might be fielding, and gives the words, colours
 * and sprites that go with a bowler. The lookups for the current innings go through
 * opposing_bowler, which picks the opponent's entry and applies the rule for staged challenges.
 */
#include "career/bowlers/bowlers.h"

#include "career/innings.h"
#include "career/series/series.h"
#include "framework/util/colors.h"
#include "framework/util/log.h"

#include <fmt/format.h>

namespace kiv {
namespace {

// These three arrays are indexed by the enums' values, so they must follow the enumerators' order.
// HEAD_NAMES also supplies the ends of sprite names.
constexpr std::array TYPE_NAMES{"bowler_fast", "bowler_medium", "bowler_spinner", "bowler_partTime"};
constexpr std::array TYPE_WORDS{"fast", "medium", "spin", "slow"};
constexpr std::array HEAD_NAMES{"brownHair", "sandyHair", "darkHair", "blondeHair", "redHair", "brownBeard", "stubble",
                                "goatee",    "angry",     "fringe",   "coolHair",   "shout",   "beard"};
constexpr Color SPIN_GREEN{39, 223, 156};

Bowler opposing_bowler(World& world, int entry)
{
    // With no opponent set, Australia's bowlers stand in. A staged challenge then makes everyone
    // medium but keeps his name and look.
    Bowler bowler = bowler_of(current_innings(world).team.value_or(TEAM_AUSTRALIA), entry);
    if (is_staged_challenge(save_store(world)))
        bowler.type = BowlerType::bowler_medium;
    return bowler;
}

} // namespace

Bowler current_bowler(World& world)
{
    // Past the last over the final bowler stays: a bowlerNumber of 20 still gives entry 19.
    return opposing_bowler(world, std::min(innings(world).bowlerNumber, BOWLING_ENTRIES - 1));
}

std::optional<Bowler> next_bowler(World& world)
{
    const int number = innings(world).bowlerNumber;
    log(world, "Bowler number is ", number);
    // At 18 the next is entry 19; at 19 there is none.
    return number + 1 < BOWLING_ENTRIES ? std::optional{opposing_bowler(world, number + 1)} : std::nullopt;
}

std::string_view bowler_type_name(BowlerType type)
{
    return TYPE_NAMES[static_cast<int>(type)];
}

std::string_view scr_bowler_type_const_to_text(BowlerType type)
{
    return TYPE_WORDS[static_cast<int>(type)];
}

Color scr_bowler_get_type_colour(BowlerType type)
{
    return is_pace(type) ? YELLOW : SPIN_GREEN;
}

std::string_view scr_get_random_fielder(World& world)
{
    // Draws an over, not a bowler, so someone with four overs has more chances than someone with
    // two. It draws again while the name is the current bowler's, and can end because every team
    // has several bowlers.
    for (;;) {
        const Bowler fielder = opposing_bowler(world, world.random().between(0, BOWLING_ENTRIES - 1));
        if (fielder.name != scr_get_current_bowler_name(world))
            return fielder.name;
    }
}

Sprite scr_team_get_pose_head(const Bowler& bowler)
{
    // Skin 2 with the head shout gives spr_howzat_head_2_shout.
    return Sprite::named(fmt::format("spr_howzat_head_{}_{}", bowler.skin, HEAD_NAMES[static_cast<int>(bowler.head)]));
}

Sprite scr_team_get_pose_arm_bottom(int skin)
{
    return Sprite::named(fmt::format("spr_howzat_arm_bottom_{}", skin));
}

Sprite scr_team_get_pose_arm_top(int skin)
{
    return Sprite::named(fmt::format("spr_howzat_arm_top_{}", skin));
}

} // namespace kiv
