#pragma once

#include "platform/engine/catalogue.h"
#include "platform/engine/journal.h"
#include "platform/sdl/texture.h"

#include <chrono>
#include <optional>
#include <span>

namespace kiv {

/// The pictures in video memory. Each is loaded when first shown, at no more than the detail that the screen can
/// show, and those unused for longest make way when there are too many.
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

    PictureCache(SDL_Renderer& device, const Catalogue& catalogue, Journal& journal)
        : device_{device}, catalogue_{catalogue}, journal_{journal}
    {
    }

    /// `screen_density` is the screen's pixels to a room unit.
    void begin_frame(double screen_density);
    /// Null when its file cannot be read, which is reported once.
    Loaded* find(const Picture& picture, int frame, double shown_density);
    /// Replaces the pictures waiting to be loaded before they are first shown.
    void ready(std::span<const Picture* const> pictures);
    /// Loads waiting pictures while the estimate of each load ends before `deadline`; at least one when `any`.
    void ready_until(std::chrono::steady_clock::time_point deadline, bool any);
    std::size_t waiting() const { return waiting_.size(); }
    /// Frees what has not been shown for some minutes.
    void release_idle();
    void clear() { entries_.clear(); }

    std::size_t bytes() const;
    /// What this frame has loaded so far.
    const std::vector<FirstLoad>& loaded_this_frame() const { return loaded_this_frame_; }

private:
    struct Entry {
        std::optional<Loaded> loaded;
        std::int64_t last_shown = 0;
    };

    std::optional<Loaded> load(const Picture& picture, int frame, double density, bool ahead = false);
    /// A guess at the milliseconds that loading it would take, from the loads so far.
    double load_estimate(const Picture& picture, int frame) const;
    void keep_within_budget();

    SDL_Renderer& device_;
    const Catalogue& catalogue_;
    Journal& journal_;
    std::map<std::pair<const Picture*, int>, Entry> entries_;
    double screen_density_ = 1;
    std::int64_t frame_ = 0;
    std::vector<FirstLoad> loaded_this_frame_;
    /// Back to front: the last is loaded first.
    std::vector<std::pair<const Picture*, int>> waiting_;
    /// Milliseconds to load a megabyte of the file, from the loads so far; it starts high, so as not to miss.
    double ms_per_file_megabyte_ = 100;
};

} // namespace kiv
