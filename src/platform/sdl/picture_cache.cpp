#include "platform/sdl/picture_cache.h"

#include <limits>
#include <ranges>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kiv {
namespace {

constexpr std::int64_t IDLE_FRAMES = 10 * 60 * 60;

/// Small pictures keep up to two texels to a pixel, and so stay sharp between pixels. Scenery cannot afford that.
constexpr double SCENERY_AREA = 600'000;
constexpr double MOST_SCENERY_TEXELS = 1.75;
/// A shrunk picture that is shown this much larger than it was loaded is loaded again.
constexpr double MOST_ENLARGEMENT = 1.5;

/// Pictures go to video memory in slices of this many bytes or fewer, each a millisecond or so, so that even the
/// largest goes a few at a time in the frames' spare time.
constexpr std::size_t SLICE_BYTES = 256 << 10;
/// Decoding ahead pauses while this much waits for video memory, so that pixels on their way add little to the peak
/// memory.
constexpr std::size_t MOST_DECODED_BYTES = 4 << 20;
/// A picture whose file took less than this to read is read again well within a frame: such a picture makes way
/// before one that would hold up the frame that shows it again.
constexpr double CHEAP_DECODING_MS = 4;
/// A picture shown within this many frames stays for readied ones, wherever the list names it, lest it be read again
/// at once.
constexpr std::int64_t RECENT_FRAMES = 120;

using Clock = std::chrono::steady_clock;

std::size_t bytes_of(const auto& decoded)
{
    return decoded ? decoded->bitmap.pixels.size() * sizeof(Pixel) : 0;
}

double milliseconds_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Decoding takes buffers of many megabytes, and on two threads. Left to itself, the C library would keep what they
/// freed in a heap for each thread and take ever larger ones from its heaps, which it hardly gives back; this has them
/// share one heap and go back to the system when freed. Buffers under 128 KB stay in the heap: a software renderer
/// takes and gives back blocks of 64 KB many times a frame, and asking the system for each made frames slower by a
/// third.
std::thread start_decoding(PictureCache* cache, void (PictureCache::*decode)())
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
    return std::thread{decode, cache};
}

} // namespace

PictureCache::PictureCache(SDL_Renderer& device, const Catalogue& catalogue, Journal& journal, Budget budget)
    : device_{device}, catalogue_{catalogue}, journal_{journal}, budget_{budget}, decoder_{start_decoding(
                                                                                      this,
                                                                                      &PictureCache::decode_ahead)}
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
    const Key key{&picture, frame};
    const auto [found, is_new] = entries_.try_emplace(key);
    Entry& entry = found->second;
    entry.last_shown = frame_;
    entry.unshown = false;
    std::optional<Loaded>& loaded = entry.loaded;
    const bool too_coarse =
        loaded && loaded->shrunk && shown_density > loaded->mips.finest().density * MOST_ENLARGEMENT;
    if (is_new || too_coarse) {
        // What first shows small is usually growing to its full size.
        const double density = std::max(shown_density, screen_density_);
        const Clock::time_point start = Clock::now();
        // One on its way to video memory is finished; else its decoded pixels are sent whole.
        std::optional<Sending> sending;
        if (is_new && sending_ && sending_->key == key)
            sending = std::exchange(sending_, std::nullopt);
        else if (std::optional<Decoded> decoded =
                     too_coarse ? decode(picture, frame, density) : take_or_decode(key, density))
            sending.emplace(key, std::move(*decoded), Texture::blank(device_, decoded->bitmap));
        if (sending) {
            const double decoding_ms = milliseconds_since(start);
            const Clock::time_point uploading = Clock::now();
            while (!send_slice(*sending)) {
            }
            loaded = loaded_from(sending->decoded, std::move(sending->texture));
            entry.cheap = sending->decoded.cheap;
            loaded_this_frame_.push_back({&picture, frame, decoding_ms, milliseconds_since(uploading), false});
        } else {
            loaded.reset();
            journal_.record(Journal::Kind::missing, picture.sprite.name());
        }
        keep_within_budget(std::nullopt);
    }
    return loaded ? &*loaded : nullptr;
}

std::optional<PictureCache::Decoded> PictureCache::take_or_decode(const Key& key, double density)
{
    std::unique_lock lock{mutex_};
    // Waiting for the thread to finish it is never slower than starting afresh.
    changed_.wait(lock, [&] { return decoding_ != key; });
    if (const auto done = std::ranges::find(decoded_, key, &Ahead::key); done != decoded_.end()) {
        std::optional<Decoded> decoded = std::move(done->decoded);
        decoded_bytes_ -= bytes_of(decoded);
        decoded_.erase(done);
        changed_.notify_all();
        return decoded;
    }
    std::erase_if(waiting_, [&](const auto& each) { return each.first == key; });
    lock.unlock();
    return decode(*key.first, key.second, density);
}

void PictureCache::ready(std::span<const Readied> pictures)
{
    named_.assign(pictures.begin(), pictures.end());
    queue(named_);
}

void PictureCache::foresee(std::span<const Readied> first, std::span<const Readied> then)
{
    std::vector<Readied> all{first.begin(), first.end()};
    all.insert(all.end(), named_.begin(), named_.end());
    all.insert(all.end(), then.begin(), then.end());
    queue(all);
}

void PictureCache::queue(std::span<const Readied> pictures)
{
    ranks_.clear();
    for (int rank = 0; rank < std::ssize(pictures); ++rank)
        for (int frame = 0; frame < pictures[rank].picture->frames; ++frame)
            ranks_.try_emplace({pictures[rank].picture, frame}, rank);
    {
        const std::scoped_lock lock{mutex_};
        const auto on_its_way = [&](const Key& key) {
            return decoding_ == key || (sending_ && sending_->key == key) ||
                   std::ranges::find(decoded_, key, &Ahead::key) != decoded_.end();
        };
        waiting_.clear();
        for (int rank = static_cast<int>(std::ssize(pictures)) - 1; rank >= 0; --rank) {
            const auto& [picture, scale] = pictures[rank];
            for (int frame = picture->frames - 1; frame >= 0; --frame)
                // A picture named twice is readied where it is named first.
                if (const Key key{picture, frame};
                    ranks_.at(key) == rank && !entries_.contains(key) && !on_its_way(key))
                    waiting_.push_back({key, scale});
        }
        // What was decoded for an earlier list goes to video memory only if this one names it, and in its order.
        std::erase_if(decoded_, [&](const Ahead& each) {
            const bool named = ranks_.contains(each.key);
            decoded_bytes_ -= named ? 0 : bytes_of(each.decoded);
            return !named;
        });
        std::ranges::stable_sort(decoded_, {}, [&](const Ahead& each) { return ranks_.at(each.key); });
        blocked_.reset();
    }
    changed_.notify_all();
}

void PictureCache::ready_until(Clock::time_point deadline, Clock::time_point waiting_until)
{
    std::unique_lock lock{mutex_};
    if (std::exchange(density_ahead_, screen_density_) != screen_density_)
        changed_.notify_all();
    if (blocked_) {
        if (!room_for(blocked_->first, blocked_->second))
            return;
        blocked_.reset();
        changed_.notify_all();
    }
    while (Clock::now() < deadline) {
        if (!sending_) {
            changed_.wait_until(lock, std::min(deadline, waiting_until),
                                [this] { return !decoded_.empty() || (!decoding_ && waiting_.empty()); });
            if (decoded_.empty())
                return;
            Ahead ahead = std::move(decoded_.front());
            decoded_.pop_front();
            decoded_bytes_ -= bytes_of(ahead.decoded);
            lock.unlock();
            changed_.notify_all();
            const Key& key = ahead.key;
            std::optional<Decoded>& decoded = ahead.decoded;
            // It may have been shown, and so loaded, in the meantime.
            if (!entries_.contains(key)) {
                // What is loaded ahead pushes out only pictures named after it, or not at all, and not shown lately.
                if (!room_for(bytes_of(decoded), rank_of(key))) {
                    lock.lock();
                    hold_back(std::move(ahead));
                    return;
                }
                if (decoded) {
                    // Room is made before its texture takes memory, so that the two never stand side by side.
                    keep_within_budget(rank_of(key), bytes_of(decoded));
                    TexturePtr texture = Texture::blank(device_, decoded->bitmap);
                    sending_.emplace(key, std::move(*decoded), std::move(texture));
                } else {
                    entries_[key] = {std::nullopt, frame_, true, true};
                    journal_.record(Journal::Kind::missing, key.first->sprite.name());
                }
            }
        } else {
            lock.unlock();
            if (send_slice(*sending_))
                place_sent(*sending_);
        }
        lock.lock();
    }
}

void PictureCache::hold_back(Ahead ahead)
{
    blocked_.emplace(bytes_of(ahead.decoded), rank_of(ahead.key));
    waiting_.push_back({ahead.key, ahead.scale});
    for (const Ahead& each : decoded_)
        waiting_.push_back({each.key, each.scale});
    decoded_.clear();
    decoded_bytes_ = 0;
    // The last is decoded next: the one named first.
    std::ranges::stable_sort(waiting_, std::greater{}, [this](const auto& each) { return rank_of(each.first); });
    changed_.notify_all();
}

bool PictureCache::send_slice(Sending& sending) const
{
    const Clock::time_point start = Clock::now();
    const Bitmap& bitmap = sending.decoded.bitmap;
    const int rows = std::clamp(static_cast<int>(SLICE_BYTES / static_cast<std::size_t>(bitmap.pitch())), 1,
                                bitmap.height - sending.rows_sent);
    sending.texture->upload_rows(bitmap, sending.rows_sent, rows);
    sending.rows_sent += rows;
    sending.uploading_ms += milliseconds_since(start);
    return sending.rows_sent == bitmap.height;
}

void PictureCache::place_sent(Sending& sending)
{
    const auto [picture, frame] = sending.key;
    // It may have been shown, and so loaded, in the meantime.
    if (const auto [found, is_new] = entries_.try_emplace(sending.key); is_new) {
        found->second = {loaded_from(sending.decoded, std::move(sending.texture)), frame_, true, sending.decoded.cheap};
        loaded_this_frame_.push_back({picture, frame, sending.decoded.decoding_ms, sending.uploading_ms, true});
        keep_within_budget(rank_of(sending.key));
    }
    sending_.reset();
}

std::size_t PictureCache::waiting() const
{
    const std::scoped_lock lock{mutex_};
    return waiting_.size() + decoding_.has_value() + decoded_.size() + sending_.has_value();
}

void PictureCache::decode_ahead()
{
    std::unique_lock lock{mutex_};
    while (true) {
        changed_.wait(lock, [this] {
            return stopping_ ||
                   (decoded_bytes_ < MOST_DECODED_BYTES && !waiting_.empty() && density_ahead_ > 0 && !blocked_);
        });
        if (stopping_)
            return;
        const auto [key, scale] = waiting_.back();
        waiting_.pop_back();
        decoding_ = key;
        const double density = density_ahead_ * scale;
        lock.unlock();
        std::optional<Decoded> decoded = decode(*key.first, key.second, density);
        lock.lock();
        decoding_.reset();
        decoded_bytes_ += bytes_of(decoded);
        decoded_.push_back({key, scale, std::move(decoded)});
        changed_.notify_all();
    }
}

std::optional<PictureCache::Decoded> PictureCache::decode(const Picture& picture, int frame, double density) const
{
    const Clock::time_point start = Clock::now();
    PngFile png{catalogue_.picture_file(picture, frame)};
    if (!png)
        return std::nullopt;
    const auto [width, height] = picture.size;
    const double baked_density = width > height ? png.width() / width : png.height() / height;
    const double most_texels = width * height >= SCENERY_AREA ? MOST_SCENERY_TEXELS : MipChain::MOST_TEXELS;
    int shrink = 1;
    while (baked_density / shrink > density * most_texels)
        shrink *= 2;
    std::optional<Bitmap> bitmap = png.read(shrink);
    if (!bitmap)
        return std::nullopt;
    const SDL_Rect ink = bitmap->ink();
    const bool opaque = bitmap->opaque();
    const double decoding_ms = milliseconds_since(start);
    return Decoded{std::move(*bitmap),
                   baked_density / shrink,
                   shrink > 1,
                   decoding_ms,
                   ink,
                   opaque,
                   decoding_ms < CHEAP_DECODING_MS};
}

PictureCache::Loaded PictureCache::loaded_from(const Decoded& decoded, TexturePtr texture) const
{
    const double kept = decoded.density;
    const SDL_Rect& ink = decoded.ink;
    // The margin leaves room for the filter to fade out.
    const Box inked = Box::at({ink.x / kept, ink.y / kept}, {ink.w / kept, ink.h / kept}).inset(-2 / kept);
    const int width = decoded.bitmap.width, height = decoded.bitmap.height;
    const bool hard_edged = ink.x == 0 || ink.y == 0 || ink.x + ink.w == width || ink.y + ink.h == height;
    return {MipChain{{std::move(texture), kept}}, inked, decoded.opaque, hard_edged, decoded.shrunk};
}

double PictureCache::budget() const
{
    return std::clamp(budget_.at_density_1 * screen_density_ * screen_density_, budget_.least,
                      std::max(budget_.least, budget_.at_density_1));
}

int PictureCache::rank_of(const Key& key) const
{
    const auto found = ranks_.find(key);
    return found == ranks_.end() ? std::numeric_limits<int>::max() : found->second;
}

bool PictureCache::makes_way_for(const Key& key, const Entry& entry, int rank) const
{
    const bool shown_lately = !entry.unshown && entry.last_shown >= frame_ - RECENT_FRAMES;
    return !shown_lately && rank_of(key) > rank;
}

bool PictureCache::room_for(std::size_t more, int rank) const
{
    double free = budget() - static_cast<double>(bytes());
    for (const auto& [key, entry] : entries_)
        if (entry.loaded && makes_way_for(key, entry, rank))
            free += static_cast<double>(entry.loaded->mips.bytes());
    return static_cast<double>(more) <= free;
}

void PictureCache::keep_within_budget(std::optional<int> ahead_rank, std::size_t more)
{
    const auto order = [this](const Key& key, const Entry& entry) {
        const int rank = rank_of(key);
        return std::tuple{rank != std::numeric_limits<int>::max(), !entry.cheap, -rank, entry.last_shown};
    };
    std::size_t held = bytes() + more;
    while (static_cast<double>(held) > budget()) {
        auto first = entries_.end();
        for (auto each = entries_.begin(); each != entries_.end(); ++each) {
            const auto& [key, entry] = *each;
            const bool may_go = ahead_rank ? makes_way_for(key, entry, *ahead_rank) : entry.last_shown < frame_ - 1;
            if (may_go && (first == entries_.end() || order(key, entry) < order(first->first, first->second)))
                first = each;
        }
        if (first == entries_.end())
            return;
        wasted_ += first->second.unshown;
        held -= first->second.loaded ? first->second.loaded->mips.bytes() : 0;
        entries_.erase(first);
    }
}

void PictureCache::release_idle()
{
    std::erase_if(entries_, [this](const auto& each) { return frame_ - each.second.last_shown > IDLE_FRAMES; });
}

void PictureCache::clear()
{
    entries_.clear();
    sending_.reset();
}

std::size_t PictureCache::bytes() const
{
    std::size_t sum = 0;
    for (const auto& [key, entry] : entries_)
        sum += entry.loaded ? entry.loaded->mips.bytes() : 0;
    return sum;
}

} // namespace kiv
