#pragma once

#include "platform/engine/duration.h"
#include "platform/sdl/sdl_renderer.h"

namespace kiv {

/// A line of figures across the top of the view, brought up to date twice a second.
class PerformanceOverlay {
public:
    /// A frame took `work` to make, and `whole` with its sleep.
    void count_frame(Seconds work, Seconds whole, const SdlRenderer& renderer);
    void draw(Renderer& renderer, Size view) const;

private:
    struct Tally {
        int frames = 0;
        Seconds work{};
        Seconds worst{};
        Seconds whole{};
    };

    Tally tally_;
    std::string line_;
};

} // namespace kiv
