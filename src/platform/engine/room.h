/*
 * Numbers the game's screens, gives them one common extent, and turns a number back into its
 * enumerator's spelling.
 */
#pragma once

#include "platform/engine/geometry.h"

#include <string_view>

namespace kiv {

/// One room a screen.
enum Room {
    rm_init = 0,
    rm_splash = 1,
    rm_startscreen = 2,
    rm_options = 3,
    rm_game_mode = 4,
    rm_profile_create = 5,
    rm_pregame = 6,
    rm_main = 7,
    rm_20_OB = 8,
    rm_ad_transition = 9,
    // 10 is not used; the values are written out, so a new room does not shift the others.
    rm_characters = 11,
};

/// The extent of every room.
inline constexpr Box ROOM{0, 0, 1536, 2400};

constexpr std::string_view room_name(Room room)
{
    switch (room) {
    case rm_init: return "rm_init";
    case rm_splash: return "rm_splash";
    case rm_startscreen: return "rm_startscreen";
    case rm_options: return "rm_options";
    case rm_game_mode: return "rm_game_mode";
    case rm_profile_create: return "rm_profile_create";
    case rm_pregame: return "rm_pregame";
    case rm_main: return "rm_main";
    case rm_20_OB: return "rm_20_OB";
    case rm_ad_transition: return "rm_ad_transition";
    case rm_characters: return "rm_characters";
    }
    // Reached by a value without an enumerator, such as 10, whose name is empty.
    return {};
}

} // namespace kiv
