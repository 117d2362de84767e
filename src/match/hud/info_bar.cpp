/*
 * Shows this over's balls and the run rate as two labelled lines on a panel. The values end at the
 * bar's x and grow to the left, and each label is anchored to the left of its value. Updating a
 * value makes the bar measure its labels and stretch the panel to the longest line.
 */
#include "match/hud/info_bar.h"

#include "framework/events/generic_events.h"
#include "framework/util/colors.h"
#include "framework/util/strings.h"
#include "match/hud/figures.h"
#include "match/hud/layout.h"

namespace kiv {
namespace {

constexpr double POINTS = 30;
constexpr double LINE_PITCH = 53;
constexpr double LABEL_GAP = 32;
/// The room for a line on the panel as it is drawn.
constexpr double WIDEST_LINE = 376;

} // namespace

void par_info_text::update()
{
    show(wanted());
    // The width of a value decides where its label sits, so the panel is fitted again after the
    // text has changed.
    for (obj_ui_info_bar& bar : world().all<obj_ui_info_bar>())
        bar.fit_labels();
}

std::string text_runs_this_over::wanted() const
{
    return balls_of_over(innings(world()));
}

std::string text_run_rate::wanted() const
{
    return number_text(shown_run_rate(innings(world()), current_challenge(world())));
}

template <class Text>
void obj_ui_info_bar::add_line(double line_y, std::string label)
{
    // The value comes first because the label is anchored to it.
    Text& value = scr_text_create_ext<Text>(world(), x, line_y, fnt_display, POINTS, HAlign::right, VAlign::top);
    auto& text = scr_text_create_ext<text_static>(world(), x, line_y, fnt_display, POINTS, HAlign::right, VAlign::top);
    text.myText = std::move(label);
    text.color = YELLOW;
    text.anchor = value;
    text.position = text_static::Side::left;
    text.xgap = LABEL_GAP;
    labels_.emplace_back(text);
}

void obj_ui_info_bar::on_create()
{
    // The panel has to exist before fit_labels runs, which sets its scale.
    back_ = mat_tweener_create(*this, x, y, "spr_hud_info_bar");
    back_->depth = HUD_DEPTH;
    add_line<text_runs_this_over>(y, "THIS OVER:");
    add_line<text_run_rate>(y + LINE_PITCH, "RUN RATE:");
    fit_labels();
    after(1_frames, [this] { mat_event_create<eve_text_redraw_all>(world(), 0, UNQUEUED); });
}

void obj_ui_info_bar::fit_labels()
{
    // Starting from the drawn width keeps the scale at 1 or more, so short lines never shrink the
    // panel.
    double widest = WIDEST_LINE;
    for (const Handle<text_static>& label : labels_) {
        // The label is redrawn before it is measured, so that its box matches the value's present
        // width.
        scr_text_redraw(*label);
        widest = std::max(widest, x - label->image_box().left);
    }
    // A label that starts 470 to the left of x gives 470 / 376 = 1.25.
    back_->image_xscale = widest / WIDEST_LINE;
}

} // namespace kiv
