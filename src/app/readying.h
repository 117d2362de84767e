#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// The pictures to load ahead on entering a room, soonest needed first: those that the room shows after its first
/// frame (its popups among them), and those that the first frames of the rooms it leads to show.
std::vector<Readied> pictures_to_ready(World& world, Room room);
/// What the end of an innings should have ready: its summary and the screens that follow.
std::vector<Readied> pictures_after_innings(World& world);
/// What a change to that room should have ready for its first frame, and then the pictures to ready there.
std::vector<Readied> pictures_to_foresee(World& world, Room room);

} // namespace kiv
