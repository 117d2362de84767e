#pragma once

#include "platform/engine/world.h"

namespace kiv {

inline bool mat_is_debug(const World& world)
{
    return world.platform().settings.BUILD_PROFILE == BuildProfile::debug;
}

inline bool mat_is_production(const World& world)
{
    return world.platform().settings.BUILD_PROFILE == BuildProfile::production;
}

/// The debug profile's overlays and cheats are on while the left Control key is held.
inline bool mat_debug_key(const World& world)
{
    return mat_is_debug(world) && world.platform().input.key_held(Key::control);
}

/// True in the frame in which that letter's key (a capital) goes down, and never in production.
inline bool debug_key_pressed(const World& world, unsigned char letter)
{
    return !mat_is_production(world) && world.platform().input.key_pressed(Key{letter});
}

inline bool mat_device_is_touch(const World& world)
{
    return world.device() != Device::desktop;
}

} // namespace kiv
