#pragma once

#include "platform/engine/geometry.h"

#include <cmath>
#include <string>

namespace kiv {

/// One thing the automatic player's hands do. Every kind takes the frames it needs, and a wait takes nothing else.
struct Action {
    enum Kind {
        /// Down at `at` for two frames, then up, and the frame that sees it.
        tap,
        /// Down at `at`, `frames` moves to `to` a frame each, a rest so that it is no fling, then up.
        drag,
        /// `text` on the keyboard, and a frame.
        type,
        /// Return pressed for a frame and let go.
        enter,
        /// `frames` frames.
        wait,
    } kind = wait;
    Point at{}, to{};
    int frames = 0;
    std::string text{};
    /// What the tap is aimed at, when it is an object.
    std::string target{};
    /// A wait for want of anything to do.
    bool idle = false;

    /// The frames a drag rests before it lets go.
    static constexpr int DRAG_REST = 10;

    /// Where a drag has come after that many of its frames.
    Point along(int frame) const
    {
        const double way = static_cast<double>(frame) / frames;
        return {std::lerp(at.x, to.x, way), std::lerp(at.y, to.y, way)};
    }

    static Action tap_at(Point at, std::string target = {}) { return {.kind = tap, .at = at, .target = target}; }
    static Action wait_for(int frames, bool idle = false) { return {.kind = wait, .frames = frames, .idle = idle}; }
};

} // namespace kiv
