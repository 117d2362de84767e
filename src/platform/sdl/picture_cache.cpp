#include "platform/sdl/picture_cache.h"

#include <filesystem>
#include <ranges>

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
    loaded_this_frame_.clear();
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

void PictureCache::ready(std::span<const Picture* const> pictures)
{
    waiting_.clear();
    for (const Picture* picture : pictures | std::views::reverse)
        for (int frame = picture->frames - 1; frame >= 0; --frame)
            waiting_.emplace_back(picture, frame);
}

void PictureCache::ready_until(std::chrono::steady_clock::time_point deadline, bool any)
{
    using namespace std::chrono;
    while (!waiting_.empty()) {
        const auto [picture, frame] = waiting_.back();
        if (entries_.contains({picture, frame})) {
            waiting_.pop_back();
            continue;
        }
        const auto estimate = duration<double, std::milli>{load_estimate(*picture, frame)};
        if (!std::exchange(any, false) &&
            steady_clock::now() + duration_cast<steady_clock::duration>(estimate) > deadline)
            return;
        waiting_.pop_back();
        Entry& entry = entries_[{picture, frame}];
        // Shown now as far as the budget is concerned, so that it stays until it is.
        entry.last_shown = frame_;
        entry.loaded = load(*picture, frame, screen_density_, true);
        keep_within_budget();
    }
}

double PictureCache::load_estimate(const Picture& picture, int frame) const
{
    std::error_code failed;
    const auto bytes = std::filesystem::file_size(catalogue_.picture_file(picture, frame), failed);
    return failed ? 0 : static_cast<double>(bytes) / MEGABYTE * ms_per_file_megabyte_;
}

std::optional<PictureCache::Loaded> PictureCache::load(const Picture& picture, int frame, double density, bool ahead)
{
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const Clock::time_point start = Clock::now();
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
    const double decoding_ms = since(start);
    const Clock::time_point uploaded = Clock::now();

    const double kept = baked_density / shrink;
    const SDL_Rect ink = bitmap.ink();
    // The margin leaves room for the filter to fade out.
    const Box inked = Box::at({ink.x / kept, ink.y / kept}, {ink.w / kept, ink.h / kept}).inset(-2 / kept);
    const bool hard_edged = ink.x == 0 || ink.y == 0 || ink.x + ink.w == bitmap.width || ink.y + ink.h == bitmap.height;
    Loaded loaded{MipChain{{Texture::from(device_, bitmap), kept}}, inked, bitmap.opaque(), hard_edged, shrink > 1};
    loaded_this_frame_.push_back({&picture, frame, decoding_ms, since(uploaded), ahead});
    // Small files take longest for their size, so the estimate learns from the larger.
    std::error_code failed;
    const auto file_bytes = std::filesystem::file_size(catalogue_.picture_file(picture, frame), failed);
    if (!failed && file_bytes > 64 * 1024)
        ms_per_file_megabyte_ = std::max(ms_per_file_megabyte_ * 0.5, since(start) / (file_bytes / MEGABYTE));
    return loaded;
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
