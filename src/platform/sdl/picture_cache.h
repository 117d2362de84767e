#pragma once

#include "platform/engine/catalogue.h"
#include "platform/engine/journal.h"
#include "platform/sdl/texture.h"

#include <optional>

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

    PictureCache(SDL_Renderer& device, const Catalogue& catalogue, Journal& journal)
        : device_{device}, catalogue_{catalogue}, journal_{journal}
    {
    }

    /// `screen_density` is the screen's pixels to a room unit.
    void begin_frame(double screen_density);
    /// Null when its file cannot be read, which is reported once.
    Loaded* find(const Picture& picture, int frame, double shown_density);
    /// Frees what has not been shown for some minutes.
    void release_idle();
    void clear() { entries_.clear(); }

    std::size_t bytes() const;

private:
    struct Entry {
        std::optional<Loaded> loaded;
        std::int64_t last_shown = 0;
    };

    std::optional<Loaded> load(const Picture& picture, int frame, double density);
    void keep_within_budget();

    SDL_Renderer& device_;
    const Catalogue& catalogue_;
    Journal& journal_;
    std::map<std::pair<const Picture*, int>, Entry> entries_;
    double screen_density_ = 1;
    std::int64_t frame_ = 0;
};

} // namespace kiv
