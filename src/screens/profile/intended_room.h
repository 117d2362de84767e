#pragma once

#include "platform/engine/world.h"

namespace kiv {

struct CreationErrand {
    std::optional<Room> intendedRoom;
};

/// Where the player was heading when he had to make a character first; none when he was going to play.
inline std::optional<Room>& intendedRoom(World& world)
{
    return world.state<CreationErrand>().intendedRoom;
}

} // namespace kiv
