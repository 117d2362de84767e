#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Creates what stands in a room.
void build_room(World& world, Room room);

} // namespace kiv
