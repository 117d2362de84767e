#include "platform/sdl/warm_up.h"

namespace kiv {
namespace {

/// Each way, as small as a target comes; the shapes that are no power of two are three quarters of it.
constexpr int SIDE = 16;
constexpr int SHORT_SIDE = SIDE * 3 / 4;
/// Enough pixels that the rasteriser runs the shader. On the window they are out of sight: the next frame clears it
/// before it draws.
constexpr Box SPOT = Box::at({0, 0}, {2, 2});

SDL_Point sides(DrawingKind::Source shape)
{
    switch (shape) {
    case DrawingKind::Source::powers_of_two: return {SIDE, SIDE};
    case DrawingKind::Source::power_of_two_wide: return {SIDE, SHORT_SIDE};
    case DrawingKind::Source::power_of_two_high: return {SHORT_SIDE, SIDE};
    default: return {SHORT_SIDE, SHORT_SIDE};
    }
}

} // namespace

void WarmUp::draw_until(SDL_Renderer& device, DrawingKinds& drawn, Clock::time_point deadline)
{
    while (!done() && Clock::now() + std::ranges::max(lately_) <= deadline) {
        const Clock::time_point start = Clock::now();
        draw(device, ALL_DRAWING_KINDS[next_++], drawn);
        std::ranges::rotate(lately_, lately_.begin() + 1);
        lately_.back() = Clock::now() - start;
    }
    if (done()) {
        sources_ = {};
        target_.reset();
    }
}

void WarmUp::restart()
{
    *this = {};
}

void WarmUp::draw(SDL_Renderer& device, const DrawingKind& kind, DrawingKinds& drawn)
{
    if (kind.onto == DrawingKind::Onto::texture) {
        if (!target_)
            target_ = Texture::target(device, SIDE, SIDE);
        start_drawing_on(device, *target_);
    }
    DrawList list;
    list.reset({SIDE, SIDE});
    const Brush black{.transform = {}, .color = BLACK, .alpha = kind.blended ? 0.5 : 1};
    if (kind.source == DrawingKind::Source::colour)
        list.add_box(SPOT, 0, black);
    else
        list.add_cutout({source(device, kind.source), SPOT, !kind.blended, false, kind.nearest}, black);
    list.submit(device, kind.onto, drawn);
    // SDL holds drawing back; the driver compiles as it is sent.
    SDL_RenderFlush(&device);
    SDL_SetRenderTarget(&device, nullptr);
}

const TexturePtr& WarmUp::source(SDL_Renderer& device, DrawingKind::Source shape)
{
    TexturePtr& texture = sources_[static_cast<std::size_t>(shape) - 1];
    if (!texture) {
        const auto [width, height] = sides(shape);
        texture = Texture::from(device, Bitmap{width, height});
    }
    return texture;
}

} // namespace kiv
