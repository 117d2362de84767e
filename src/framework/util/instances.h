#pragma once

#include "platform/engine/world.h"

namespace kiv {

inline constexpr Point OFF_SCREEN{-1000, -1000};

/// Makes a T off-screen, for its creator to place if it has a place.
template <class T, class... Args>
T& create(World& world, Args&&... args)
{
    return world.create<T>(OFF_SCREEN.x, OFF_SCREEN.y, std::forward<Args>(args)...);
}

/// Opens a singleton's creation: `if (!force_one_instance(*this)) return;` A second one is destroyed.
[[nodiscard]] inline bool force_one_instance(Instance& newcomer)
{
    if (newcomer.world().count(newcomer.type()) > 1)
        newcomer.destroy();
    return newcomer.alive();
}

} // namespace kiv
