#pragma once

#include "career/teams/team.h"

#include <string_view>

namespace kiv {

enum class BowlerType { bowler_fast, bowler_medium, bowler_spinner, bowler_partTime };

enum class HeadStyle {
    brownHair,
    sandyHair,
    darkHair,
    blondeHair,
    redHair,
    brownBeard,
    stubble,
    goatee,
    angry,
    fringe,
    coolHair,
    shout,
    beard,
};

struct Bowler {
    std::string_view name;
    BowlerType type{};
    int skin = 0;
    HeadStyle head{};
};

/// A bowling order has an entry for each over of the longest innings.
inline constexpr int BOWLING_ENTRIES = 20;

/// The bowler of over `entry` + 1.
Bowler bowler_of(Team team, int entry);

} // namespace kiv
