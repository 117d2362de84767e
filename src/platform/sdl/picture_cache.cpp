#include "platform/sdl/picture_cache.h"

namespace kiv {
namespace {

constexpr double MEGABYTE = 1 << 20;
/// Several times what a match shows, which grows with the square of the screen's density.
constexpr double BUDGET_AT_DENSITY_1 = 128 * MEGABYTE;
constexpr double LEAST_BUDGET = 40 * MEGABYTE;
constexpr std::int64_t IDLE_FRAMES = 10 * 60 * 60;

/// Small pictures keep up to two texels to a pixel, and so stay sharp between pixels. Scenery cannot afford that.
constexpr double SCENERY_AREA = 600'000;
constexpr double MOST_SCENERY_TEXELS = 1.75;
/// A shrunk picture that is shown this much larger than it was loaded is loaded again.
constexpr double MOST_ENLARGEMENT = 1.5;

} // namespace

void PictureCache::begin_frame(double screen_density)
{
    screen_density_ = screen_density;
    ++frame_;
}

PictureCache::Loaded* PictureCache::find(const Picture& picture, int frame, double shown_density)
{
    const auto [found, is_new] = entries_.try_emplace({&picture, frame});
    auto& [loaded, last_shown] = found->second;
    last_shown = frame_;
    if (is_new || (loaded && loaded->shrunk && shown_density > loaded->mips.finest().density * MOST_ENLARGEMENT)) {
        // What first shows small is usually growing to its full size.
        loaded = load(picture, frame, std::max(shown_density, screen_density_));
        keep_within_budget();
    }
    return loaded ? &*loaded : nullptr;
}

std::optional<PictureCache::Loaded> PictureCache::load(const Picture& picture, int frame, double density)
{
    SurfacePtr png = load_png(catalogue_.picture_file(picture, frame));
    if (!png) {
        journal_.record(Journal::Kind::missing, picture.sprite.name());
        return std::nullopt;
    }
    const auto [width, height] = picture.size;
    const double baked_density = width > height ? png->w / width : png->h / height;
    const double most_texels = width * height >= SCENERY_AREA ? MOST_SCENERY_TEXELS : MipChain::MOST_TEXELS;
    int shrink = 1;
    while (baked_density / shrink > density * most_texels)
        shrink *= 2;
    const Bitmap bitmap = to_bitmap(*png, shrink);
    png.reset();

    const double kept = baked_density / shrink;
    const SDL_Rect ink = bitmap.ink();
    // The margin leaves room for the filter to fade out.
    const Box inked = Box::at({ink.x / kept, ink.y / kept}, {ink.w / kept, ink.h / kept}).inset(-2 / kept);
    const bool hard_edged = ink.x == 0 || ink.y == 0 || ink.x + ink.w == bitmap.width || ink.y + ink.h == bitmap.height;
    return Loaded{MipChain{{Texture::from(device_, bitmap), kept}}, inked, bitmap.opaque(), hard_edged, shrink > 1};
}

void PictureCache::keep_within_budget()
{
    const double budget =
        std::clamp(BUDGET_AT_DENSITY_1 * screen_density_ * screen_density_, LEAST_BUDGET, BUDGET_AT_DENSITY_1);
    while (static_cast<double>(bytes()) > budget) {
        const auto oldest = std::ranges::min_element(entries_, {}, [](auto& each) { return each.second.last_shown; });
        if (oldest->second.last_shown + 1 >= frame_)
            return;
        entries_.erase(oldest);
    }
}

void PictureCache::release_idle()
{
    std::erase_if(entries_, [this](const auto& each) { return frame_ - each.second.last_shown > IDLE_FRAMES; });
}

std::size_t PictureCache::bytes() const
{
    std::size_t sum = 0;
    for (const auto& [key, entry] : entries_)
        sum += entry.loaded ? entry.loaded->mips.bytes() : 0;
    return sum;
}

} // namespace kiv
