#include "platform/sdl/picture_cache.h"

namespace kiv {
namespace {

constexpr double MEGABYTE = 1 << 20;
/// Several times what a match shows, which grows with the square of the screen's density.
constexpr double BUDGET_AT_DENSITY_1 = 128 * MEGABYTE;
constexpr double LEAST_BUDGET = 40 * MEGABYTE;
constexpr std::int64_t IDLE_FRAMES = 10 * 60 * 60;

/// A shrunk picture that is shown this much larger than it was loaded is loaded again.
constexpr double MOST_ENLARGEMENT = 1.5;

} // namespace

void PictureCache::begin_frame(double screen_density)
{
    screen_density_ = screen_density;
    ++frame_;
    // One picture decoded ahead goes to video memory a frame, which costs about as much as drawing it.
    if (const std::optional<PictureDecoder::Key> key = decoder_.first_finished()) {
        const std::optional<PictureDecoder::Result> decoded = decoder_.claim(*key);
        if (decoded && !entries_.contains(*key)) {
            entries_[*key] = {upload(*key->first, *decoded), frame_, true};
            keep_within_budget();
        }
    }
}

void PictureCache::prepare(const Picture& picture, int frame)
{
    if (!entries_.contains({&picture, frame}))
        decoder_.request({&picture, frame}, catalogue_.picture_file(picture, frame), screen_density_);
}

PictureCache::Loaded* PictureCache::find(const Picture& picture, int frame, double shown_density)
{
    const auto [found, is_new] = entries_.try_emplace({&picture, frame});
    auto& [loaded, last_shown, ahead] = found->second;
    last_shown = frame_;
    // What first shows small is usually growing to its full size.
    const double density = std::max(shown_density, screen_density_);
    // Decoded ahead, it looks just as it would have had it waited to be shown, or it is decoded again.
    const bool unsuited =
        std::exchange(ahead, false) && loaded && shrink_for(picture, loaded->baked_density, density) != loaded->shrink;
    if (is_new || unsuited ||
        (loaded && loaded->shrink > 1 && shown_density > loaded->mips.finest().density * MOST_ENLARGEMENT)) {
        loaded = load(picture, frame, density);
        keep_within_budget();
    }
    return loaded ? &*loaded : nullptr;
}

std::optional<PictureCache::Loaded> PictureCache::load(const Picture& picture, int frame, double density)
{
    if (std::optional<PictureDecoder::Result> ahead = decoder_.claim({&picture, frame})) {
        if (!*ahead || shrink_for(picture, (*ahead)->baked_density, density) == (*ahead)->shrink)
            return upload(picture, *ahead);
    }
    return upload(picture, decode_picture(catalogue_.picture_file(picture, frame), picture, density));
}

std::optional<PictureCache::Loaded> PictureCache::upload(const Picture& picture, const PictureDecoder::Result& decoded)
{
    if (!decoded) {
        journal_.record(Journal::Kind::missing, picture.sprite.name());
        return std::nullopt;
    }
    const Bitmap& bitmap = decoded->bitmap;
    const double kept = decoded->density();
    const SDL_Rect& ink = decoded->ink;
    // The margin leaves room for the filter to fade out.
    const Box inked = Box::at({ink.x / kept, ink.y / kept}, {ink.w / kept, ink.h / kept}).inset(-2 / kept);
    const bool hard_edged = ink.x == 0 || ink.y == 0 || ink.x + ink.w == bitmap.width || ink.y + ink.h == bitmap.height;
    return Loaded{MipChain{{Texture::from(device_, bitmap), kept}},
                  inked,
                  decoded->opaque,
                  hard_edged,
                  decoded->baked_density,
                  decoded->shrink};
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
