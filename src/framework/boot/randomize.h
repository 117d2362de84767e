/*
 * Reseeds the world's generator from the platform clock, cut to whole seconds.
 */
#pragma once

#include "platform/engine/world.h"

namespace kiv {

inline void mat_randomize(World& world)
{
    world.random() = Random{static_cast<std::uint64_t>(world.platform().system.clock_seconds())};
}

} // namespace kiv
