#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// The pictures to load ahead on entering a room, soonest needed first: those that the room shows after its first
/// frame (its popups among them), and those that the first frames of the rooms it leads to show.
std::vector<Readied> pictures_to_ready(World& world, Room room);
/// What the end of an innings should have ready: its summary and the screens that follow.
std::vector<Readied> pictures_after_innings(World& world);
/// What that room's first frame shows of what its own list lacks, for a change to it to ready ahead.
std::vector<Readied> pictures_first_shown(World& world, Room room);

} // namespace kiv
