/*
 * Turns characters into places on shared texture pages, drawing each only when it is first asked
 * for. A lookup that misses opens the font, renders the letter, trims it to its ink, finds room on
 * a shelf of the newest page and uploads it there. Shelves describe the newest page alone, so they
 * are emptied whenever a page is added, and a glyph is forgotten together with its page.
 */
#include "platform/sdl/glyph_cache.h"

namespace kiv {
namespace {

constexpr std::array SIZES{12, 17, 24, 34, 48, 68, 96, 136, 192, 272, 384, 544};
/// Small letters are drawn larger than shown, which keeps them sharp wherever they fall between pixels.
constexpr double OVERSAMPLING = 1.35;
constexpr double LARGEST_OVERSAMPLED = 96;

constexpr int PAGE_SIZE = 1024;
constexpr std::size_t MOST_PAGES = 3;
/// Transparent texels round each letter, for the filter to fade into.
constexpr int MARGIN = 2;
constexpr int SHELF_STEP = 8;

// Coverage goes into all four channels, which makes white already multiplied by its alpha. Rows
// are stepped by pitch, since a surface may pad them.
Bitmap white_letter(const SDL_Surface& drawn)
{
    Bitmap letter{drawn.w + 2 * MARGIN, drawn.h + 2 * MARGIN};
    for (int y = 0; y < drawn.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(drawn.pixels) + y * drawn.pitch;
        for (int x = 0; x < drawn.w; ++x)
            letter.at(x + MARGIN, y + MARGIN) = {row[x], row[x], row[x], row[x]};
    }
    return letter;
}

Bitmap cropped(const Bitmap& whole, const SDL_Rect& area)
{
    Bitmap part{area.w, area.h};
    for (int y = 0; y < area.h; ++y)
        std::copy_n(&whole.at(area.x, area.y + y), area.w, &part.at(0, y));
    return part;
}

} // namespace

GlyphCache::GlyphCache(SDL_Renderer& device, const Catalogue& catalogue) : device_{device}, catalogue_{catalogue}
{
    if (TTF_Init() != 0)
        throw_sdl_error("cannot draw text");
}

GlyphCache::~GlyphCache()
{
    // The fonts must be closed before TTF_Quit, and members would otherwise outlive this body.
    faces_ = {};
    TTF_Quit();
}

int GlyphCache::size_for(double shown_em)
{
    const double wanted = shown_em <= LARGEST_OVERSAMPLED ? shown_em * OVERSAMPLING : shown_em;
    // Rounds up to a listed size: 40 asks for 54 and gets 68, while 100 is not oversampled and
    // gets 136. The search stops short of the last size, so anything above 384 gets 544.
    return *std::lower_bound(SIZES.begin(), SIZES.end() - 1, wanted);
}

const GlyphCache::Glyph& GlyphCache::find(Font font, int size, char32_t character)
{
    // The upper half holds size and font, the lower half the character. Doubling the size leaves
    // its lowest bit for the font, which is 0 or 1.
    const std::uint64_t key = static_cast<std::uint64_t>(size * 2 + font) << 32 | character;
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    // Blanks are stored too, so they are not rendered again.
    return glyphs_.emplace(key, draw(face(font, size), character)).first->second;
}

void GlyphCache::clear()
{
    glyphs_.clear();
    pages_.clear();
    shelves_.clear();
}

TTF_Font& GlyphCache::face(Font font, int size)
{
    auto& face = faces_[font];
    if (!face) {
        face.reset(checked(TTF_OpenFont(catalogue_.typeface(font).file().c_str(), size), "cannot read a font"));
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    }
    // One open font serves every size, so the size is set on each call.
    TTF_SetFontSize(face.get(), size);
    return *face;
}

GlyphCache::Glyph GlyphCache::draw(TTF_Font& face, char32_t character)
{
    // A shaded glyph has a byte to a pixel, which is its coverage.
    const SurfacePtr drawn{TTF_RenderGlyph32_Shaded(&face, character, {255, 255, 255, 255}, {0, 0, 0, 255})};
    if (!drawn)
        return {};
    const Bitmap whole = white_letter(*drawn);
    const SDL_Rect ink = whole.ink();
    const SDL_Rect area{ink.x - MARGIN, ink.y - MARGIN, ink.w + 2 * MARGIN, ink.h + 2 * MARGIN};
    if (ink.w == 0 || area.w > PAGE_SIZE || area.h > PAGE_SIZE)
        return {};
    // This may turn the page, so pages_.back() is the right page only afterwards.
    const SDL_Point corner = find_room(area.w, area.h);
    pages_.back()->upload(cropped(whole, area), corner);

    int left = 0, top = 0;
    TTF_GlyphMetrics32(&face, character, &left, nullptr, nullptr, &top, nullptr);
    // A letter reaching left of the pen or above the ascent shifts the pen within its bitmap: a
    // left of -3 puts it at x = 5.
    const SDL_Point pen{MARGIN + std::max(0, -left), MARGIN + std::max(TTF_FontAscent(&face), top)};
    const auto on_page = [&](int x, int y) { return Point{0.0 + corner.x + x - area.x, 0.0 + corner.y + y - area.y}; };
    const Box placed = Box::at(on_page(area.x, area.y), {0.0 + area.w, 0.0 + area.h});
    // Half a texel in, so that the filter never reads a neighbour.
    return {pages_.back(), placed.inset(0.5), on_page(pen.x, pen.y)};
}

SDL_Point GlyphCache::find_room(int width, int height)
{
    // Rounding lets letters of similar height share shelves: 37 becomes 40, which takes a shelf
    // from 40 to 60 high.
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(shelves_, [=](const Shelf& each) {
        return each.height >= height && each.height <= height * 3 / 2 && each.filled + width <= PAGE_SIZE;
    });
    if (shelf == shelves_.end()) {
        const auto used = [this] { return shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height; };
        if (pages_.empty() || used() + height > PAGE_SIZE)
            turn_page();
        shelf = shelves_.insert(shelves_.end(), {used(), height, 0});
    }
    shelf->filled += width;
    return {shelf->filled - width, shelf->top};
}

void GlyphCache::turn_page()
{
    if (pages_.size() == MOST_PAGES) {
        // Glyphs share ownership of their page, so any left here would keep its memory in use.
        std::erase_if(glyphs_, [this](const auto& each) { return each.second.page == pages_.front(); });
        pages_.pop_front();
    }
    pages_.push_back(std::make_shared<Texture>(device_, SDL_TEXTUREACCESS_STATIC, PAGE_SIZE, PAGE_SIZE));
    shelves_.clear();
}

} // namespace kiv
