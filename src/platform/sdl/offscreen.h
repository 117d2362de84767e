#pragma once

#include "platform/sdl/sdl_renderer.h"

namespace kiv {

/// The real renderer without a display. It draws a pixel to a room unit, and is read through save_png.
class Offscreen {
public:
    /// Throws std::runtime_error on a machine that cannot draw.
    Offscreen(const Catalogue& catalogue, Journal& journal);

    SdlRenderer& renderer() { return renderer_; }

private:
    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    SdlRenderer renderer_;
};

} // namespace kiv
