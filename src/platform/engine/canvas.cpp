/*
 * Turns drawing calls in room coordinates into brushes for the renderer. A sprite call looks its
 * picture up in the catalogue, composes its own placement with the current `transform_`, and drops
 * what could not be seen before the renderer is reached. Rectangles, circles, outlines and lines
 * all end in `fill_round_rect`. `transform_` is the state these calls share: the templates in the
 * header replace it while a callback runs and then put it back, so nested calls add up.
 */
#include "platform/engine/canvas.h"

namespace kiv {
namespace {

// A flat transform, such as one with an xscale of 0, covers no area, so it is skipped just as an
// alpha of 0 is.
bool shows(const Brush& brush)
{
    return brush.alpha > 0 && !brush.transform.flat();
}

/// Curves that overshoot take an alpha past 1.
double opacity(double alpha)
{
    // Only the upper end is cut. A negative alpha passes through and is turned away by `shows`.
    return std::min(alpha, 1.0);
}

int wrapped(int frame, const Picture& picture)
{
    // The remainder of a negative number is negative in C++, hence the second step: frame -1 of 4
    // gives -1, then 3, and 3 stays 3. `picture.frames` must not be 0.
    return (frame % picture.frames + picture.frames) % picture.frames;
}

} // namespace

// The canvas keeps references only, so all three must outlive it.
Canvas::Canvas(Renderer& renderer, const Catalogue& catalogue, Journal& journal)
    : renderer_{renderer}, catalogue_{catalogue}, journal_{journal}
{
}

const Picture* Canvas::picture(const Sprite& sprite) const
{
    // An empty sprite is a valid way to say "no picture", so it is not reported as missing.
    if (!sprite)
        return nullptr;
    const Picture* found = catalogue_.find(sprite);
    // `insert` yields true only for a hash not yet in the set, which keeps a sprite drawn in every
    // frame from filling the journal.
    if (!found && reported_missing_.insert(sprite.hash()).second)
        journal_.record(Journal::Kind::missing, sprite.name());
    return found;
}

Size Canvas::sprite_size(const Sprite& sprite) const
{
    const Picture* found = picture(sprite);
    return found ? found->size : Size{};
}

Size Canvas::text_size(std::string_view text, Font font, double scale) const
{
    const Size size = catalogue_.typeface(font).measure(text);
    return {size.width * scale, size.height * scale};
}

Brush Canvas::brush(double x, double y, const SpriteStyle& style) const
{
    // The right-hand transform applies first: the sprite is scaled and turned about its own
    // origin, and only then goes through the transform in force.
    return {transform_ * Transform::place(x, y, style.xscale, style.yscale, style.angle), style.color,
            opacity(style.alpha), style.blend};
}

// Draws a baked picture as one image and a figure limb by limb, calling itself for each limb.
// `frame` indexes the rig directly, so callers must wrap it first. The brush is a copy because its
// transform is rewritten on the way, while colour, alpha and blend reach every limb unchanged.
void Canvas::draw_picture(const Picture& picture, int frame, Brush brush)
{
    if (!shows(brush))
        return;
    const Transform whole = brush.transform;
    if (!picture.rig) {
        // Moves the picture's origin to (0, 0), so that scaling and turning pivot on it.
        brush.transform = whole * Transform::shift(-picture.origin.x, -picture.origin.y);
        renderer_.draw_image(picture, frame, Box::at({}, picture.size), brush);
        return;
    }
    for (const Rig::Limb& limb : picture.rig->frames[frame]) {
        // Starts from `whole` each time, or the limbs' placements would pile up on one another.
        // The shift by the limb's own origin follows in the nested call.
        brush.transform = whole * limb.placement;
        draw_picture(*picture.costume[limb.slot], 0, brush);
    }
}

void Canvas::draw_sprite(const Sprite& sprite, double x, double y, const SpriteStyle& style)
{
    if (const Picture* found = picture(sprite))
        draw_picture(*found, wrapped(style.frame, *found), brush(x, y, style));
}

void Canvas::draw_sprite_part(const Sprite& sprite, Box part, double x, double y, const SpriteStyle& style)
{
    // A figure has no single image to cut a part from, so it draws nothing here.
    const Picture* found = picture(sprite);
    if (!found || found->rig)
        return;
    Brush placed = brush(x, y, style);
    // Uses the corner as it was asked for, before the clipping below. With `part.left` at -10 and
    // x at 100, unscaled, the picture's left edge lands at 110, and clipping the part to 0 does
    // not move it.
    placed.transform = placed.transform * Transform::shift(-part.left, -part.top);
    part = {std::max(part.left, 0.0), std::max(part.top, 0.0), std::min(part.right, found->size.width),
            std::min(part.bottom, found->size.height)};
    if (shows(placed) && part.width() > 0 && part.height() > 0)
        renderer_.draw_image(*found, wrapped(style.frame, *found), part, placed);
}

void Canvas::draw_sprite_stretched(const Sprite& sprite, const Box& over, double alpha)
{
    if (const Picture* found = picture(sprite)) {
        const Size size = found->size;
        // The part's corner is placed, not the origin, so the picture fills `over` wherever its
        // origin lies. A picture 50 wide over a box 200 wide gets an xscale of 4.
        draw_sprite_part(sprite, Box::at({}, size), over.left, over.top,
                         {.xscale = over.width() / size.width, .yscale = over.height() / size.height, .alpha = alpha});
    }
}

void Canvas::fill_round_rect(const Box& box, double radius, Color color, double alpha)
{
    const Brush fill{transform_, color, opacity(alpha)};
    // The radius can be at most half the shorter side: 30 on a box of 100 by 20 becomes 10.
    if (shows(fill) && box.width() > 0 && box.height() > 0)
        renderer_.fill_box(box, std::min({radius, box.width() / 2, box.height() / 2}), fill);
}

void Canvas::fill_circle(Point centre, double radius, Color color, double alpha)
{
    fill_round_rect(Box::around(centre, {2 * radius, 2 * radius}), radius, color, alpha);
}

void Canvas::outline_rect(const Box& box, double thickness, Color color)
{
    // The frame lies inside `box`. The top and bottom strips take the corners, and the side strips
    // fill only the height between them.
    const Box inner = box.inset(thickness);
    fill_rect({box.left, box.top, box.right, inner.top}, color);
    fill_rect({box.left, inner.bottom, box.right, box.bottom}, color);
    fill_rect({box.left, inner.top, inner.left, inner.bottom}, color);
    fill_rect({inner.right, inner.top, box.right, inner.bottom}, color);
}

void Canvas::draw_line(Point from, Point to, double thickness, Color color)
{
    // y grows downwards but angles run anticlockwise, so the y difference is reversed: from (0, 0)
    // to (0, -10) gives 90 degrees, straight up. Dividing by `radians(1)` turns radians into
    // degrees.
    const double angle = std::atan2(from.y - to.y, to.x - from.x) / radians(1);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    transformed(Transform::place(from.x, from.y, 1, 1, angle), [&] {
        // The line is a box along the x axis, centred on it across its thickness, which the
        // transform swings into place. A line of length 0 has no width and is dropped.
        fill_rect({0, -thickness / 2, length, thickness / 2}, color);
    });
}

void Canvas::draw_text(double x, double y, std::string_view text, const TextStyle& style)
{
    const Brush ink = brush(x, y,
                            {.xscale = style.scale * style.xscale,
                             .yscale = style.scale * style.yscale,
                             .angle = style.angle,
                             .color = style.color,
                             .alpha = style.alpha});
    if (shows(ink) && !text.empty())
        renderer_.draw_text(text, style.font, style.halign, style.valign, ink);
}

void Canvas::draw_surface(const Surface& surface, const Transform& placement, double alpha)
{
    if (const Brush placed{transform_ * placement, WHITE, opacity(alpha)}; shows(placed))
        renderer_.draw_surface(surface, placed);
}

void Canvas::flush()
{
    renderer_.release_textures();
    ++generation_;
}

} // namespace kiv
