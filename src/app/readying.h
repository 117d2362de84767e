#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// The pictures to load ahead on entering a room, soonest needed first: those that the room shows after its first
/// frame (its popups among them), and those that the first frames of the rooms it leads to show.
std::vector<const Picture*> pictures_to_ready(World& world, Room room);
/// What a change to that room should have ready for its first frame, and then the pictures to ready there.
std::vector<const Picture*> pictures_to_foresee(World& world, Room room);

} // namespace kiv
