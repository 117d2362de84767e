#pragma once

#include "platform/sdl/draw_list.h"
#include "platform/sdl/glyph_cache.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/warm_up.h"

namespace kiv {

/// Draws with the graphics card. Its surfaces must not outlive it.
class SdlRenderer final : public Renderer {
public:
    /// Throws std::runtime_error when the window cannot be drawn on.
    SdlRenderer(SDL_Window& window, const Catalogue& catalogue, Journal& journal);

    /// From the next frame on, draws that many pixels to a room unit, whatever the window's size.
    void fix_density(double density) { fixed_density_ = density; }
    /// Has presenting wait for that many of the display's refreshes, or for none. False when the display cannot.
    bool wait_for_refreshes(int refreshes);
    /// Puts the frame in the window, between black bars if their shapes differ.
    void present();
    /// Where a point of the window is in the view; both count from their top left corners.
    Point to_view(Point in_window) const;

    void lose_surfaces();
    /// For when the graphics card has forgotten everything.
    void lose_textures();

    const PictureCache& pictures() const { return pictures_; }
    SDL_Renderer& device() { return *device_; }
    std::size_t texture_bytes() const { return pictures_.bytes() + glyphs_.bytes(); }
    std::size_t batches() const { return frame_.batches(); }
    /// True when the last frame showed nothing but one colour, which hides every picture.
    bool frame_blank() const { return frame_.blank(); }
    /// Loads pictures that the room may show, before they are shown; see PictureCache::ready_until().
    void ready_until(std::chrono::steady_clock::time_point deadline,
                     std::chrono::steady_clock::time_point waiting_until)
    {
        pictures_.ready_until(deadline, waiting_until);
    }

    /// Draws the kinds of drawing not drawn yet out of sight, while they fit before the deadline; see WarmUp. Between
    /// presenting a frame and beginning the next.
    void warm_up_until(WarmUp::Clock::time_point deadline) { warm_up_.draw_until(*device_, drawn_, deadline); }
    bool warmed_up() const { return warm_up_.done(); }
    /// Every kind of drawing sent to the graphics card since the last forget_kinds_drawn(), the warm-up's among them.
    const DrawingKinds& kinds_drawn() const { return drawn_; }
    void forget_kinds_drawn() { drawn_.reset(); }

    void begin_frame(Size view) override;
    void end_frame() override {}
    void draw_image(const Picture& picture, int frame, const Box& part, const Brush& brush) override;
    void fill_box(const Box& box, double radius, const Brush& brush) override;
    void draw_text(std::string_view text, Font font, HAlign halign, VAlign valign, const Brush& brush) override;
    std::unique_ptr<Surface> create_surface(Size size) override;
    void begin_surface(Surface& surface) override;
    void end_surface() override;
    void draw_surface(const Surface& surface, const Brush& brush) override;
    void ready(std::span<const Readied> pictures) override { pictures_.ready(pictures); }
    void foresee(std::span<const Readied> first, std::span<const Readied> then) override
    {
        pictures_.foresee(first, then);
    }
    void release_textures() override { pictures_.release_idle(); }
    bool save_png(const std::filesystem::path& file, const Box& area) override;

private:
    class TextureSurface;
    struct OpenSurface {
        TextureSurface* surface;
        DrawList list;
    };

    DrawList& list() { return open_surfaces_.empty() ? frame_ : open_surfaces_.back().list; }
    /// The brush with its transform led on to the pixels of the target.
    Brush in_pixels(Brush brush) const;
    void draw_mips(MipChain& mips, const Box& part, bool opaque, bool hard_edged, Brush brush);

    SDL_Window& window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> device_;
    const Catalogue& catalogue_;
    PictureCache pictures_;
    GlyphCache glyphs_;
    std::optional<double> fixed_density_;
    /// Pixels to a room unit.
    double density_ = 1;
    SDL_Rect viewport_{};
    DrawList frame_;
    std::vector<OpenSurface> open_surfaces_;
    WarmUp warm_up_;
    DrawingKinds drawn_;
    /// Shared with the surfaces made since the last loss.
    std::shared_ptr<bool> lost_ = std::make_shared<bool>(false);
};

} // namespace kiv
