#pragma once

#include "platform/engine/catalogue.h"
#include "platform/engine/journal.h"
#include "platform/sdl/texture.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace kiv {

/// The pictures in video memory. Each is loaded at no more than the detail that the screen can show, and those unused
/// for longest make way when there are too many. The pictures that a room may show are decoded ahead, on a thread of
/// their own, and sent to video memory a few at a time between frames; one that is shown before that is loaded there
/// and then.
class PictureCache {
public:
    struct Loaded {
        MipChain mips;
        /// What is not transparent, in room units.
        Box ink;
        bool opaque;
        bool hard_edged;
        /// The file holds more detail than this.
        bool shrunk;
    };

    /// A picture loaded in the current frame, and the milliseconds that its file and its texture took.
    struct FirstLoad {
        const Picture* picture;
        int frame;
        double decoding_ms;
        double uploading_ms;
        /// Loaded ahead of its first showing.
        bool ahead;
    };

    PictureCache(SDL_Renderer& device, const Catalogue& catalogue, Journal& journal);
    PictureCache(const PictureCache&) = delete;
    ~PictureCache();

    /// `screen_density` is the screen's pixels to a room unit.
    void begin_frame(double screen_density);
    /// Null when its file cannot be read, which is reported once.
    Loaded* find(const Picture& picture, int frame, double shown_density);
    /// Replaces the pictures waiting to be loaded before they are first shown; the first is decoded first.
    void ready(std::span<const Picture* const> pictures);
    /// Sends the pictures decoded ahead to video memory until `deadline`, as far as they are decoded.
    void ready_until(std::chrono::steady_clock::time_point deadline);
    std::size_t waiting() const;
    /// How many pictures loaded ahead have made way for others before they were shown.
    int wasted() const { return wasted_; }
    /// Frees what has not been shown for some minutes.
    void release_idle();
    void clear() { entries_.clear(); }

    std::size_t bytes() const;
    /// What this frame has loaded so far.
    const std::vector<FirstLoad>& loaded_this_frame() const { return loaded_this_frame_; }

private:
    using Key = std::pair<const Picture*, int>;
    /// A picture's pixels in main memory, on their way to video memory.
    struct Decoded {
        Bitmap bitmap;
        /// Texels to a room unit.
        double density;
        bool shrunk;
        double decoding_ms;
    };
    struct Entry {
        std::optional<Loaded> loaded;
        std::int64_t last_shown = 0;
        /// Loaded ahead, and not shown yet.
        bool unshown = false;
    };

    /// Reads the file at no more than that density. Touches nothing else, so that any thread may call it.
    std::optional<Decoded> decode(const Picture& picture, int frame, double density) const;
    std::optional<Loaded> load(const Picture& picture, int frame, double density);
    Loaded upload(const Picture& picture, int frame, const Decoded& decoded, bool ahead);
    double budget() const;
    /// True when that many more bytes fit, once the pictures not shown since the last ready() make way.
    bool room_for(std::size_t more) const;
    /// Frees the pictures shown longest ago, but none shown at `newest_to_free` or later, while over the budget.
    void keep_within_budget(std::int64_t newest_to_free);
    void decode_ahead();

    SDL_Renderer& device_;
    const Catalogue& catalogue_;
    Journal& journal_;
    std::map<Key, Entry> entries_;
    double screen_density_ = 1;
    std::int64_t frame_ = 0;
    std::vector<FirstLoad> loaded_this_frame_;
    int wasted_ = 0;
    /// The frame of the last ready(), when the room changed.
    std::int64_t ready_since_ = 0;
    /// Milliseconds to send a megabyte of texels to video memory, as the loads so far took.
    double ms_per_uploaded_megabyte_ = 4;

    // Shared with the decoding thread.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    /// Back to front: the last is decoded next.
    std::vector<Key> waiting_;
    std::optional<Key> decoding_;
    /// Decoded pictures waiting for video memory, oldest first. Decoding pauses while they fill a few megabytes, which
    /// bounds the memory that decoding ahead takes.
    std::deque<std::pair<Key, std::optional<Decoded>>> decoded_;
    std::size_t decoded_bytes_ = 0;
    /// The screen's density, once a frame has been drawn; nothing is decoded ahead before.
    double density_ahead_ = 0;
    bool stopping_ = false;
    std::thread decoder_;
};

} // namespace kiv
