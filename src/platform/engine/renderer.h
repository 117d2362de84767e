#pragma once

#include "platform/engine/catalogue.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

#include <memory>
#include <span>

namespace kiv {

enum class Blend { normal, additive };

/// Where and how something is drawn. The transform leads to the target: the view or the open surface, in room units
/// from its top left corner.
struct Brush {
    Transform transform;
    Color color;
    double alpha = 1;
    Blend blend = Blend::normal;
};

/// An off-screen image. The system may take its pixels away at any time.
class Surface {
public:
    virtual ~Surface() = default;
    virtual bool lost() const = 0;
};

/// A picture that a room may show, and how much larger than its size it will first be drawn.
struct Readied {
    const Picture* picture;
    double scale = 1;

    bool operator==(const Readied&) const = default;
};

/// The few primitives that a back end draws. The game draws through Canvas.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts a black frame that shows `view` room units.
    virtual void begin_frame(Size view) = 0;
    virtual void end_frame() = 0;

    /// Draws `part` of a baked picture; both it and the transform count from the picture's top left corner.
    virtual void draw_image(const Picture& picture, int frame, const Box& part, const Brush& brush) = 0;
    /// Fills a box whose corners are rounded by `radius`, which is at most half its shorter side.
    virtual void fill_box(const Box& box, double radius, const Brush& brush) = 0;
    virtual void draw_text(std::string_view text, Font font, HAlign halign, VAlign valign, const Brush& brush) = 0;

    virtual std::unique_ptr<Surface> create_surface(Size size) = 0;
    /// Clears the surface and sends all drawing to it until the matching end_surface(). Pairs may nest.
    virtual void begin_surface(Surface& surface) = 0;
    virtual void end_surface() = 0;
    virtual void draw_surface(const Surface& surface, const Brush& brush) = 0;

    /// The pictures that this room may show, to be made ready before they are first drawn, first to last.
    virtual void ready(std::span<const Readied> pictures) = 0;
    /// Another room is coming: what its first frame shows is made ready ahead of what this room named, which it may
    /// still show until it goes, and what the other may show after its first frame behind them both.
    virtual void foresee(std::span<const Readied> first, std::span<const Readied> then) = 0;
    /// Frees the video memory of pictures that are not in use.
    virtual void release_textures() = 0;
    /// Writes `area` of the frame drawn so far to a PNG file, a pixel to a unit. False when that failed.
    virtual bool save_png(const std::filesystem::path& file, const Box& area) = 0;
};

} // namespace kiv
