#pragma once

#include "platform/sdl/draw_list.h"

#include <chrono>

namespace kiv {

/// Draws each kind of drawing once where no one sees it, a few pixels of black on the window that the next frame
/// clears and on a small texture of its own, so that the graphics driver has compiled every shader before the game
/// first needs one. The first frames, which show black and then the splash, have time to spare for it.
class WarmUp {
public:
    using Clock = std::chrono::steady_clock;

    /// Draws the kinds still to draw, counting them in `drawn`, while the longest that one has taken of late still
    /// fits before the deadline. Draws on the window, so must come after a frame is presented and before the next.
    void draw_until(SDL_Renderer& device, DrawingKinds& drawn, Clock::time_point deadline);
    bool done() const { return next_ == ALL_DRAWING_KINDS.size(); }
    /// After the graphics card has forgotten everything, its shaders too.
    void restart();

private:
    void draw(SDL_Renderer& device, const DrawingKind& kind, DrawingKinds& drawn);
    const TexturePtr& source(SDL_Renderer& device, DrawingKind::Source shape);

    std::size_t next_ = 0;
    /// A small texture of each shape, made when first needed and freed once every kind is drawn.
    std::array<TexturePtr, 4> sources_;
    TexturePtr target_;
    /// What the last few kinds took: the next is like them, whereas the very first carries the driver's own start.
    std::array<Clock::duration, 4> lately_{};
};

} // namespace kiv
