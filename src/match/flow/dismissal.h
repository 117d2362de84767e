#pragma once

#include "career/innings.h"

namespace kiv {

/// Whether a review may be offered now.
bool scr_drs_can_show(World& world);

/// The umpire's finger is up: queues the review if one may be offered, and otherwise the end of the innings.
void give_out(World& world, DrsTrigger trigger);

} // namespace kiv
