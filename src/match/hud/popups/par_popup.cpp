#include "match/hud/popups/par_popup.h"

#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/strings.h"

namespace kiv {
namespace {

/// The view may be shaking.
constexpr double BAND_OVERHANG = 200;

} // namespace

par_popup::par_popup(const Band& band) : band_{band}
{
    depth = POPUP_DEPTH;
    image_alpha = 0;
}

void par_popup::on_destroy()
{
    for (const Handle<obj_tweener>& element : elements_)
        element.destroy();
}

void par_popup::on_draw(Canvas& canvas)
{
    const Anchors& view = anchors(world());
    canvas.fill_rect({view.VX1 - BAND_OVERHANG, band_.top, view.VX2 + BAND_OVERHANG, band_.bottom}, BLACK,
                     band_.opacity * image_alpha);
}

void par_popup::fade_away(double frames)
{
    animate(image_alpha, 1, 0, 0.1s, Ease::linear, 0.2s);
    after(rs_alarm(frames), [this] { destroy(); });
}

obj_tweener& par_popup::adopt(obj_tweener& element, Depth in_front_by)
{
    element.depth = depth - in_front_by;
    // Unlike the match's other animated elements, a popup's elements sleep through a pause: they stand in front of the
    // pause menu, where they would run over the settings, and would play on while the popup that times them waits.
    element.runs_while_paused = false;
    elements_.emplace_back(element);
    return element;
}

obj_tweener& par_popup::add_picture(Point at, const Sprite& picture)
{
    return adopt(mat_tweener_create(*this, at.x, at.y, picture), 1);
}

obj_tweener& par_popup::add_text(Point at, std::string_view text, double points, Color color)
{
    return adopt(create_text_element(*this, at.x, at.y, casify(text), points, color), 2);
}

obj_tweener& par_popup::grow_text(Point at, std::string_view text, double points, Seconds delay, Color color)
{
    obj_tweener& element = add_text(at, text, points, color);
    tween_from(element, element.image_scale(), 0, element.image_xscale, 0.3s, Ease::out_back, delay);
    return element;
}

void par_popup::shrink(const Handle<obj_tweener>& text, Ease ease, Seconds delay)
{
    if (text)
        tween_from(*text, text->image_xscale, text->image_xscale, 0, 0.1s, ease, delay);
}

} // namespace kiv
