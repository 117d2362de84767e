#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// R adds 49 runs, O ends the over, H sets four appeals, F starts a run-out, E gets the batsman out, C wins most
/// challenges, B lists the batting deck.
void answer_debug_keys(World& world);

} // namespace kiv
