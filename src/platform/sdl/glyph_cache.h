#pragma once

#include "platform/engine/catalogue.h"
#include "platform/sdl/texture.h"

#include <SDL_ttf.h>

#include <deque>

namespace kiv {

/// White letters, drawn once for each of a few sizes and packed on a few pages. The oldest page makes way for a new.
class GlyphCache {
public:
    struct Glyph {
        /// Null for a blank.
        TexturePtr page;
        Box area;
        /// Where the pen stands, on the page.
        Point origin;
    };

    GlyphCache(SDL_Renderer& device, const Catalogue& catalogue);
    GlyphCache(const GlyphCache&) = delete;
    ~GlyphCache();

    /// The size of em, in texels, for letters whose em is shown that many pixels high.
    static int size_for(double shown_em);
    /// Good until the next call.
    const Glyph& find(Font font, int size, char32_t character);
    void clear();
    std::size_t bytes() const { return pages_.empty() ? 0 : pages_.size() * pages_.front()->bytes(); }

private:
    /// A row of the newest page, filled from the left.
    struct Shelf {
        int top;
        int height;
        int filled;
    };

    TTF_Font& face(Font font, int size);
    Glyph draw(TTF_Font& face, char32_t character);
    SDL_Point find_room(int width, int height);
    void turn_page();

    SDL_Renderer& device_;
    const Catalogue& catalogue_;
    std::array<Owned<TTF_Font, TTF_CloseFont>, 2> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::deque<TexturePtr> pages_;
    std::vector<Shelf> shelves_;
};

} // namespace kiv
