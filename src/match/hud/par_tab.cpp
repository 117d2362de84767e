/*
 * Fits a line of words on a long back and places the tab so that the text shows at one side of the
 * view. Setting the line measures, squeezes and positions it and makes the cached image stale;
 * painting then walks the same words with the same squeeze, so both must measure alike.
 */
#include "match/hud/par_tab.h"

#include "framework/util/strings.h"
#include "match/hud/layout.h"

namespace kiv {
namespace {

constexpr Sprite BACK = "spr_hud_tab";
constexpr Size BACK_SIZE{1000, 72};
constexpr double MARGIN = 20;
/// Half the width of a score of three figures, and a little air.
constexpr double SCORE_CLEARANCE = 120;
/// The left tab is enlarged about the middle of its text, and this brings that back into view.
constexpr double BIG_SCREEN_NUDGE = 24;

} // namespace

par_tab::par_tab(Edge edge) : back_opacity{TAB_OPACITY}, edge_{edge}
{
    depth = HUD_DEPTH;
}

double par_tab::width_of(const Words& words) const
{
    return world().canvas().text_size(words.text, fnt_display, scr_rararerov_font_size(words.points)).width;
}

void par_tab::set_line(std::vector<Words> line)
{
    line_ = std::move(line);
    image_.invalidate();
    scale_ = tab_scale(world());

    double width = 0;
    for (const Words& words : line_)
        width += width_of(words);
    const Anchors& view = anchors(world());
    // The room is half the view less the score's clearance, in the tab's own units, less two
    // margins. For a view 1000 wide at scale 1 that is 340, so a line of 425 is squeezed to 0.8.
    squeeze_ = std::min(1.0, ((view.VW / 2 - SCORE_CLEARANCE) / scale_ - 2 * MARGIN) / width);
    width *= squeeze_;

    if (edge_ == Edge::right) {
        text_x_ = MARGIN;
        x = std::round(view.VX2 - (width + 2 * MARGIN) * scale_);
    } else {
        text_x_ = BACK_SIZE.width - MARGIN - width;
        const double nudge = mat_screen_is_big(world()) ? BIG_SCREEN_NUDGE : 0;
        // Scaling is about the text's middle. At scale 1, with the view's left at 0 and a width of
        // 340, text_x_ is 640 and x is -620, so the text starts at 20.
        x = std::round(view.VX1 + MARGIN + width / 2 + nudge - (text_x_ + width / 2) * scale_);
    }
}

void par_tab::set_text_hidden(bool hidden)
{
    text_hidden_ = hidden;
    image_.invalidate();
}

void par_tab::on_draw(Canvas& canvas)
{
    const Size size{std::ceil(BACK_SIZE.width * scale_), std::ceil(BACK_SIZE.height * scale_)};
    image_.draw(canvas, size, Transform::shift(x, y), 1,
                [&] { canvas.transformed(Transform::place(0, 0, scale_, scale_), [&] { paint(canvas); }); });
}

void par_tab::paint(Canvas& canvas) const
{
    canvas.draw_sprite(BACK, 0, 0, {.alpha = back_opacity});
    if (text_hidden_)
        return;
    // Words of different sizes share the baseline of a default-sized word centred on text_y.
    const double baseline = text_y + Typeface::CAP_HEIGHT / 2 * scr_rararerov_font_size(Words{}.points);
    double pen = text_x_;
    for (const Words& words : line_) {
        const double scale = scr_rararerov_font_size(words.points);
        canvas.draw_text(pen, baseline - Typeface::CAP_HEIGHT / 2 * scale, words.text,
                         {.scale = scale, .color = words.color, .halign = HAlign::left, .xscale = squeeze_});
        pen += width_of(words) * squeeze_;
    }
}

} // namespace kiv
