/*
 * Keeps each text as a rendered image and redraws the letters only after a change. update() takes
 * over the wanted text and marks the change, and the next draw measures it, drops the old image
 * and renders a new one. Labels add placement beside another text and copy its alpha on each step.
 */
#include "framework/text/cached_text.h"

#include "framework/util/log.h"

namespace kiv {
namespace {

constexpr double SHADOW_OFFSET = 4;
/// Room for the lean of italic letters, in ems.
constexpr double OVERHANG = 0.15;

} // namespace

void par_text_local::update()
{
    if (myText == newText && !redrawEveryStep)
        return;
    myText = newText;
    mark_changed();
}

Box par_text_local::image_box() const
{
    const Size text = world().canvas().text_size(myText, font, scr_rararerov_font_size(fontSize));
    const double shadow = drawShadow ? SHADOW_OFFSET : 0;
    // The shadow falls to the right and below, so it adds to the size but not to the left or top.
    // The minimum of 1 keeps an empty text from having an image with no area.
    const Size size{std::max(1.0, text.width + shadow), std::max(1.0, text.height + shadow)};
    const std::array lefts{0.0, std::round(size.width / 2), size.width};
    const std::array tops{0.0, std::round(size.height / 2), size.height};
    // The alignments index these arrays, so their values must run left, centre, right and top,
    // middle, bottom. A centred text 104 wide starts at x - 52.
    return Box::at({x - lefts[static_cast<int>(halign)], y - tops[static_cast<int>(valign)]}, size);
}

void par_text_local::on_draw(Canvas& canvas)
{
    const double scale = scr_rararerov_font_size(fontSize);
    if (iHaveChanged) {
        iHaveChanged = false;
        const Box box = image_box();
        const double margin = std::ceil(OVERHANG * Typeface::EM * scale) + SHADOW_OFFSET;
        // Stored relative to the position, so a text can move without being rendered again. The
        // negative inset grows the box by the same margin on each side, which keeps its centre in
        // place.
        rendered_ = Box::at({box.left - x, box.top - y}, box.size()).inset(-margin);
        image_.invalidate();
    }
    const Size size = rendered_.size();
    image_.draw(canvas, size, Transform::shift(x + rendered_.left, y + rendered_.top), image_alpha, [&] {
        const Point centre{std::round(size.width / 2), std::round(size.height / 2)};
        if (drawShadow)
            canvas.draw_text(centre.x + SHADOW_OFFSET, centre.y + SHADOW_OFFSET, myText,
                             {.font = font, .scale = scale, .color = BLACK, .alpha = 0.8});
        canvas.draw_text(centre.x, centre.y, myText, {.font = font, .scale = scale, .color = color});
    });
}

void text_static::on_step()
{
    if (anchor)
        image_alpha = anchor->image_alpha;
}

void text_static::stand_beside(const Box& other)
{
    if (!position)
        return log(world(), "ERROR IN TEXT_STATIC");
    // One coordinate changes and the other stays as the creator set it. With other.right at 300
    // and xgap at 10, x becomes 310.
    switch (*position) {
    case Side::right: x = other.right + xgap; break;
    case Side::above: y = other.top - ygap; break;
    case Side::left: x = other.left - xgap; break;
    case Side::below: y = other.bottom + ygap; break;
    }
}

void text_static::update()
{
    // Without this the base class would replace the label with the empty newText. It also makes
    // the two equal, so a later change to myText is rendered through scr_text_redraw(), which
    // marks the change itself.
    newText = myText;
    if (anchor)
        stand_beside(anchor->image_box());
    par_text_local::update();
}

} // namespace kiv
