#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Asks the player to rate the game. True when the store showed its prompt, which only that of iOS does.
bool requestReview(World& world);

} // namespace kiv
