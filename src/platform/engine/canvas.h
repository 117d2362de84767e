#pragma once

#include "platform/engine/journal.h"
#include "platform/engine/renderer.h"

#include <unordered_set>

namespace kiv {

/// How a picture is drawn. Angles are degrees, anticlockwise.
struct SpriteStyle {
    int frame = 0;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Color color = WHITE;
    double alpha = 1;
    Blend blend = Blend::normal;
};

struct TextStyle {
    Font font = fnt_display;
    double scale = 1;
    Color color = WHITE;
    HAlign halign = HAlign::centre;
    VAlign valign = VAlign::middle;
    double alpha = 1;
    double angle = 0;
    /// Further factors on `scale`, for squeezing and flipping.
    double xscale = 1;
    double yscale = 1;
};

/// What the game draws on, in room coordinates. It keeps no colour, font or alignment from one call to the next.
class Canvas {
public:
    Canvas(Renderer& renderer, const Catalogue& catalogue, Journal& journal);

    /// The picture of that name, or null. A name that the catalogue lacks is reported, once.
    const Picture* picture(const Sprite& sprite) const;
    /// Zero for no picture.
    Size sprite_size(const Sprite& sprite) const;
    Size text_size(std::string_view text, Font font, double scale = 1) const;

    /// Puts the picture's origin at (x, y). Frames wrap round; no picture draws nothing.
    void draw_sprite(const Sprite& sprite, double x, double y, const SpriteStyle& style = {});
    /// Puts the top left corner of `part`, counted from the picture's own top left corner, at (x, y).
    void draw_sprite_part(const Sprite& sprite, Box part, double x, double y, const SpriteStyle& style = {});
    void draw_sprite_stretched(const Sprite& sprite, const Box& over, double alpha = 1);

    void fill_rect(const Box& box, Color color, double alpha = 1) { fill_round_rect(box, 0, color, alpha); }
    void fill_round_rect(const Box& box, double radius, Color color, double alpha = 1);
    void fill_circle(Point centre, double radius, Color color, double alpha = 1);
    void outline_rect(const Box& box, double thickness, Color color);
    void draw_line(Point from, Point to, double thickness, Color color);

    void draw_text(double x, double y, std::string_view text, const TextStyle& style = {});

    /// Runs `draw` with `transform` applied to all it draws.
    template <class Draw>
    void transformed(const Transform& transform, Draw draw)
    {
        with(transform_ * transform, draw);
    }

    /// Clears the surface and runs `draw` on it, with (0, 0) at its top left corner.
    template <class Draw>
    void paint_surface(Surface& surface, Draw draw)
    {
        renderer_.begin_surface(surface);
        with({}, draw);
        renderer_.end_surface();
    }
    void draw_surface(const Surface& surface, const Transform& placement, double alpha);

    Renderer& renderer() { return renderer_; }

    /// Frees unused textures and starts a new generation: whatever was cached in an older one is stale.
    void flush();
    unsigned generation() const { return generation_; }

private:
    template <class Draw>
    void with(const Transform& transform, Draw& draw)
    {
        const Transform outer = transform_;
        transform_ = transform;
        draw();
        transform_ = outer;
    }

    Brush brush(double x, double y, const SpriteStyle& style) const;
    void draw_picture(const Picture& picture, int frame, Brush brush);

    Renderer& renderer_;
    const Catalogue& catalogue_;
    Journal& journal_;
    Transform transform_;
    unsigned generation_ = 0;
    mutable std::unordered_set<std::uint64_t> reported_missing_;
};

} // namespace kiv
