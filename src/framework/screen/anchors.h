#pragma once

#include "platform/engine/world.h"

namespace kiv {

inline constexpr double GAME_WIDTH = 1080;
inline constexpr double GAME_HEIGHT = 1920;

// The design area, which every display shows, and its centre.
inline constexpr double X1 = (ROOM.right - GAME_WIDTH) / 2;
inline constexpr double Y1 = (ROOM.bottom - GAME_HEIGHT) / 2;
inline constexpr double X2 = ROOM.right - X1;
inline constexpr double Y2 = ROOM.bottom - Y1;
inline constexpr double XC = ROOM.right / 2;
inline constexpr double YC = ROOM.bottom / 2;

// The two ends of the drawing order.
inline constexpr Depth DEPTH_ROOM_BACKDROP = 100'000;
inline constexpr Depth DEPTH_TRANSITION = -1'000'000'000'000;
inline constexpr Depth DEPTH_DEBUG_OVERLAY = DEPTH_TRANSITION - 1;

/// The view at rest, which is fixed at start-up by the display's shape.
struct Anchors {
    double VX1 = X1;
    double VY1 = Y1;
    double VX2 = X2;
    double VY2 = Y2;
    double VW = GAME_WIDTH;
    double VH = GAME_HEIGHT;

    Box view() const { return {VX1, VY1, VX2, VY2}; }
};

inline const Anchors& anchors(World& world)
{
    return world.state<Anchors>();
}

/// True on a touch display more than 1080 pixels wide, where the HUD is drawn larger.
inline bool mat_screen_is_big(const World& world)
{
    return world.device() != Device::desktop && world.platform().system.display_size().width > GAME_WIDTH;
}

} // namespace kiv
