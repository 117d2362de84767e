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

/// The pictures in video memory. Each is loaded at no more than the detail that the screen can show, and when there
/// are too many, those that the room does not name make way first, then those quick to read again, then those it
/// names last, each kind the one unused for longest first. The pictures that a room may show are decoded ahead, on a
/// thread of their own, and sent to video memory a slice at a time between frames; one that is shown before that is
/// finished there and then, or loaded whole if it is not decoded yet.
class PictureCache {
public:
    static constexpr double MEGABYTE = 1 << 20;

    struct Loaded {
        MipChain mips;
        /// What is not transparent, in room units.
        Box ink;
        bool opaque;
        bool hard_edged;
        /// The file holds more detail than this.
        bool shrunk;
    };

    /// A picture loaded in the current frame, and the milliseconds that the frame spent on its file and its texture.
    struct FirstLoad {
        const Picture* picture;
        int frame;
        double decoding_ms;
        double uploading_ms;
        /// Loaded ahead of its first showing.
        bool ahead;
    };

    /// The bytes that the pictures may take, which grow with the square of the screen's density, and never fewer than
    /// the least. At 540 by 960 a screen shows at most some 22 MB of pictures in two seconds; the rest of its 32 MB
    /// holds what the screen names ahead, the soonest first.
    struct Budget {
        double least = 32 * MEGABYTE;
        double at_density_1 = 128 * MEGABYTE;
    };

    PictureCache(SDL_Renderer& device, const Catalogue& catalogue, Journal& journal, Budget budget);
    PictureCache(const PictureCache&) = delete;
    ~PictureCache();

    /// `screen_density` is the screen's pixels to a room unit.
    void begin_frame(double screen_density);
    /// Null when its file cannot be read, which is reported once.
    Loaded* find(const Picture& picture, int frame, double shown_density);
    /// Replaces the pictures waiting to be loaded before they are first shown; the first is decoded first, and the
    /// earlier in the list, the longer a picture stays.
    void ready(std::span<const Readied> pictures);
    /// Readies `first` ahead of what the last ready() named, and `then` behind it, which that list still names.
    void foresee(std::span<const Readied> first, std::span<const Readied> then);
    /// Sends the pictures decoded ahead to video memory until `deadline`, as far as they are decoded, and until
    /// `waiting_until` waits for those still being decoded.
    void ready_until(std::chrono::steady_clock::time_point deadline,
                     std::chrono::steady_clock::time_point waiting_until = {});
    std::size_t waiting() const;
    /// How many pictures loaded ahead have made way for others before they were shown.
    int wasted() const { return wasted_; }
    /// Frees what has not been shown for some minutes.
    void release_idle();
    /// Forgets every texture, as when the graphics card has lost them.
    void clear();

    std::size_t bytes() const;
    /// What this frame has loaded so far.
    const std::vector<FirstLoad>& loaded_this_frame() const { return loaded_this_frame_; }
    bool holds(const Picture& picture) const { return entries_.contains({&picture, 0}); }

private:
    using Key = std::pair<const Picture*, int>;
    /// A picture's pixels in main memory, on their way to video memory.
    struct Decoded {
        Bitmap bitmap;
        /// Texels to a room unit.
        double density;
        bool shrunk;
        double decoding_ms;
        SDL_Rect ink;
        bool opaque;
        /// Its file is quick enough to read again within a frame.
        bool cheap;
    };
    struct Entry {
        std::optional<Loaded> loaded;
        std::int64_t last_shown = 0;
        /// Loaded ahead, and not shown yet.
        bool unshown = false;
        bool cheap = false;
    };
    /// A picture decoded ahead, with the scale that its list named.
    struct Ahead {
        Key key;
        double scale;
        std::optional<Decoded> decoded;
    };
    /// A decoded picture part of whose rows are in its texture.
    struct Sending {
        Key key;
        Decoded decoded;
        TexturePtr texture;
        int rows_sent = 0;
        double uploading_ms = 0;
    };

    /// Ranks the pictures and queues those not loaded yet.
    void queue(std::span<const Readied> pictures);
    /// Reads the file at no more than that density. Touches nothing else, so that any thread may call it.
    std::optional<Decoded> decode(const Picture& picture, int frame, double density) const;
    /// What a picture shown for the first time is made from: its decoded pixels if the thread has them or is about
    /// to, or else its file read now. Null when the file cannot be read.
    std::optional<Decoded> take_or_decode(const Key& key, double density);
    Loaded loaded_from(const Decoded& decoded, TexturePtr texture) const;
    /// Sends the next slice of the picture on its way; true once it is all sent.
    bool send_slice(Sending& sending) const;
    /// Gives the sent picture its place, unless it has been shown, and so loaded, in the meantime.
    void place_sent(Sending& sending);
    double budget() const;
    /// Where the room's list names the picture; past its end when it does not.
    int rank_of(const Key& key) const;
    /// True when the entry may make way for a picture readied at that rank: one named later or not at all, and not
    /// shown lately.
    bool makes_way_for(const Key& key, const Entry& entry, int rank) const;
    /// True when that many more bytes fit, once those that make way for a picture of that rank have gone.
    bool room_for(std::size_t more, int rank) const;
    /// While over the budget with `more` bytes to come, frees first those that the room does not name, then those
    /// quick to read again, then those named last, each kind the one shown longest ago first: for a picture readied
    /// at `ahead_rank`, only those that make way for it; else, none shown in this frame or the last.
    void keep_within_budget(std::optional<int> ahead_rank, std::size_t more = 0);
    /// Puts a picture that found no room back to be decoded again, with all decoded behind it, and pauses readying
    /// until it would fit. Called with the mutex held.
    void hold_back(Ahead ahead);
    void decode_ahead();

    SDL_Renderer& device_;
    const Catalogue& catalogue_;
    Journal& journal_;
    const Budget budget_;
    std::map<Key, Entry> entries_;
    double screen_density_ = 1;
    std::int64_t frame_ = 0;
    std::vector<FirstLoad> loaded_this_frame_;
    int wasted_ = 0;
    /// What the last ready() named.
    std::vector<Readied> named_;
    /// Where the list now readied names each picture.
    std::map<Key, int> ranks_;
    std::optional<Sending> sending_;

    // Shared with the decoding thread.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    /// Back to front: the last is decoded next, at that scale.
    std::vector<std::pair<Key, double>> waiting_;
    std::optional<Key> decoding_;
    /// Decoded pictures waiting for video memory, oldest first. Decoding pauses while they fill a few megabytes, which
    /// bounds the memory that decoding ahead takes.
    std::deque<Ahead> decoded_;
    std::size_t decoded_bytes_ = 0;
    /// The bytes and rank of a readied picture that found no room among what the frames show: nothing more is
    /// decoded ahead until it would fit, as what the room shows lately makes way, or until the room names anew.
    std::optional<std::pair<std::size_t, int>> blocked_;
    /// The screen's density, once a frame has been drawn; nothing is decoded ahead before.
    double density_ahead_ = 0;
    bool stopping_ = false;
    std::thread decoder_;
};

} // namespace kiv
