#include "platform/sdl/picture_cache.h"

#include <ranges>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

/// A texture this small is sent to video memory at any time.
constexpr std::size_t SMALL_UPLOAD = 256 << 10;
/// Decoding ahead pauses while this much waits for video memory.
constexpr std::size_t MOST_DECODED_BYTES = 4 << 20;

using Clock = std::chrono::steady_clock;

std::size_t bytes_of(const auto& decoded)
{
    return decoded ? decoded->bitmap.pixels.size() * sizeof(Pixel) : 0;
}

double milliseconds_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

namespace {

/// Decoding takes buffers of many megabytes, and on two threads. Left to itself, the C library would keep what they
/// freed in a heap for each thread and take ever larger ones from its heaps, which it hardly gives back; this has them
/// share one heap and go back to the system when freed.
std::thread start_decoding(PictureCache* cache, void (PictureCache::*decode)())
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
    return std::thread{decode, cache};
}

} // namespace

PictureCache::PictureCache(SDL_Renderer& device, const Catalogue& catalogue, Journal& journal)
    : device_{device}, catalogue_{catalogue}, journal_{journal}, decoder_{
                                                                     start_decoding(this, &PictureCache::decode_ahead)}
{
}

PictureCache::~PictureCache()
{
    {
        const std::scoped_lock lock{mutex_};
        stopping_ = true;
    }
    changed_.notify_all();
    decoder_.join();
}

void PictureCache::begin_frame(double screen_density)
{
    screen_density_ = screen_density;
    ++frame_;
    loaded_this_frame_.clear();
}

PictureCache::Loaded* PictureCache::find(const Picture& picture, int frame, double shown_density)
{
    const auto [found, is_new] = entries_.try_emplace({&picture, frame});
    auto& [loaded, last_shown, unshown] = found->second;
    last_shown = frame_;
    unshown = false;
    if (is_new || (loaded && loaded->shrunk && shown_density > loaded->mips.finest().density * MOST_ENLARGEMENT)) {
        // What first shows small is usually growing to its full size.
        loaded = load(picture, frame, std::max(shown_density, screen_density_));
        keep_within_budget(frame_ - 1);
    }
    return loaded ? &*loaded : nullptr;
}

void PictureCache::ready(std::span<const Picture* const> pictures)
{
    ready_since_ = frame_;
    {
        const std::scoped_lock lock{mutex_};
        waiting_.clear();
        for (const Picture* picture : pictures | std::views::reverse)
            for (int frame = picture->frames - 1; frame >= 0; --frame)
                if (!entries_.contains({picture, frame}))
                    waiting_.emplace_back(picture, frame);
    }
    changed_.notify_all();
}

void PictureCache::ready_until(Clock::time_point deadline)
{
    std::unique_lock lock{mutex_};
    if (std::exchange(density_ahead_, screen_density_) != screen_density_)
        changed_.notify_all();
    while (Clock::now() < deadline) {
        if (decoded_.empty())
            return;
        // A large texture is sent only when there is time for it.
        const std::size_t bytes = bytes_of(decoded_.front().second);
        if (bytes > SMALL_UPLOAD &&
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>{
                               static_cast<double>(bytes) / MEGABYTE * ms_per_uploaded_megabyte_}) >
                deadline)
            return;
        auto [key, decoded] = std::move(decoded_.front());
        decoded_.pop_front();
        decoded_bytes_ -= bytes_of(decoded);
        lock.unlock();
        changed_.notify_all();
        // What is loaded ahead makes way only for pictures that the room has not shown; once the rest of the budget is
        // in use, the room has readied what it can.
        if (!room_for(bytes_of(decoded))) {
            lock.lock();
            waiting_.clear();
            decoded_.clear();
            decoded_bytes_ = 0;
            changed_.notify_all();
            return;
        }
        // It may have been shown, and so loaded, in the meantime.
        if (const auto [found, is_new] = entries_.try_emplace(key); is_new) {
            const auto [picture, frame] = key;
            found->second.last_shown = frame_;
            found->second.unshown = true;
            if (decoded)
                found->second.loaded = upload(*picture, frame, *decoded, true);
            else
                journal_.record(Journal::Kind::missing, picture->sprite.name());
            keep_within_budget(ready_since_);
        }
        lock.lock();
    }
}

std::size_t PictureCache::waiting() const
{
    const std::scoped_lock lock{mutex_};
    return waiting_.size() + decoding_.has_value() + decoded_.size();
}

void PictureCache::decode_ahead()
{
    std::unique_lock lock{mutex_};
    while (true) {
        changed_.wait(lock, [this] {
            return stopping_ || (decoded_bytes_ < MOST_DECODED_BYTES && !waiting_.empty() && density_ahead_ > 0);
        });
        if (stopping_)
            return;
        const Key key = waiting_.back();
        waiting_.pop_back();
        decoding_ = key;
        const double density = density_ahead_;
        lock.unlock();
        std::optional<Decoded> decoded = decode(*key.first, key.second, density);
        lock.lock();
        decoding_.reset();
        decoded_bytes_ += bytes_of(decoded);
        decoded_.emplace_back(key, std::move(decoded));
        changed_.notify_all();
    }
}

std::optional<PictureCache::Decoded> PictureCache::decode(const Picture& picture, int frame, double density) const
{
    const Clock::time_point start = Clock::now();
    SurfacePtr png = load_png(catalogue_.picture_file(picture, frame));
    if (!png)
        return std::nullopt;
    const auto [width, height] = picture.size;
    const double baked_density = width > height ? png->w / width : png->h / height;
    const double most_texels = width * height >= SCENERY_AREA ? MOST_SCENERY_TEXELS : MipChain::MOST_TEXELS;
    int shrink = 1;
    while (baked_density / shrink > density * most_texels)
        shrink *= 2;
    Bitmap bitmap = to_bitmap(*png, shrink);
    png.reset();
    return Decoded{std::move(bitmap), baked_density / shrink, shrink > 1, milliseconds_since(start)};
}

std::optional<PictureCache::Loaded> PictureCache::load(const Picture& picture, int frame, double density)
{
    const std::optional<Decoded> decoded = decode(picture, frame, density);
    if (!decoded) {
        journal_.record(Journal::Kind::missing, picture.sprite.name());
        return std::nullopt;
    }
    return upload(picture, frame, *decoded, false);
}

PictureCache::Loaded PictureCache::upload(const Picture& picture, int frame, const Decoded& decoded, bool ahead)
{
    const Clock::time_point start = Clock::now();
    const Bitmap& bitmap = decoded.bitmap;
    const double kept = decoded.density;
    const SDL_Rect ink = bitmap.ink();
    // The margin leaves room for the filter to fade out.
    const Box inked = Box::at({ink.x / kept, ink.y / kept}, {ink.w / kept, ink.h / kept}).inset(-2 / kept);
    const bool hard_edged = ink.x == 0 || ink.y == 0 || ink.x + ink.w == bitmap.width || ink.y + ink.h == bitmap.height;
    Loaded loaded{MipChain{{Texture::from(device_, bitmap), kept}}, inked, bitmap.opaque(), hard_edged, decoded.shrunk};
    const double uploading_ms = milliseconds_since(start);
    loaded_this_frame_.push_back({&picture, frame, decoded.decoding_ms, uploading_ms, ahead});
    // Small textures take longest for their size, so the estimate learns from the larger.
    if (const double megabytes = static_cast<double>(bitmap.pixels.size() * sizeof(Pixel)) / MEGABYTE;
        megabytes * MEGABYTE > SMALL_UPLOAD)
        ms_per_uploaded_megabyte_ = std::max(ms_per_uploaded_megabyte_ / 2, uploading_ms / megabytes);
    return loaded;
}

double PictureCache::budget() const
{
    return std::clamp(BUDGET_AT_DENSITY_1 * screen_density_ * screen_density_, LEAST_BUDGET, BUDGET_AT_DENSITY_1);
}

bool PictureCache::room_for(std::size_t more) const
{
    double free = budget() - static_cast<double>(bytes());
    for (const auto& [key, entry] : entries_)
        if (entry.loaded && entry.last_shown < ready_since_)
            free += static_cast<double>(entry.loaded->mips.bytes());
    return static_cast<double>(more) <= free;
}

void PictureCache::keep_within_budget(std::int64_t newest_to_free)
{
    while (static_cast<double>(bytes()) > budget()) {
        const auto oldest = std::ranges::min_element(entries_, {}, [](auto& each) { return each.second.last_shown; });
        if (oldest->second.last_shown >= newest_to_free)
            return;
        wasted_ += oldest->second.unshown;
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
