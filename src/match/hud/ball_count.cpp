/*
 * Shows the overs or the balls left on a plate that doubles as the button to swap them. Both texts
 * exist throughout; one starts hidden and a tap inverts both flags, so one of them is chosen at a
 * time. The chosen text sets the plate's width, and the button hides itself and both texts while
 * the free-hit tab overlaps it.
 */
#include "match/hud/ball_count.h"

#include "framework/util/log.h"
#include "match/hud/figures.h"
#include "match/hud/layout.h"
#include "match/hud/popups/obj_popup_free_hit.h"

#include <fmt/format.h>

namespace kiv {
namespace {

constexpr Point TOGGLE{rightX + 16, 454};
constexpr double PLATE_HEIGHT = 64;
constexpr double PLATE_MARGIN = 18;
constexpr double POINTS = 38;
/// A text is centred together with its shadow.
constexpr double TEXT_Y = TOGGLE.y + PLATE_HEIGHT / 2 + 2;

} // namespace

void par_ball_count::update()
{
    show(wanted());
    // The width is read after the new text is set. A hidden count must not touch the plate, which
    // has to fit the other one.
    if (btn_ui_over_change* toggle = world().first<btn_ui_over_change>(); toggle && visible)
        toggle->image_xscale = width();
}

std::string text_balls_left::wanted() const
{
    return fmt::format("{} BALLS LEFT", shown_balls_left(innings(world()), current_challenge(world())));
}

std::string text_over::wanted() const
{
    const Innings& book = innings(world());
    return fmt::format("{}.{} OVERS", shown_over(book, current_challenge(world())), book.bowls);
}

void btn_ui_over_change::on_create()
{
    par_button::on_create();
    use_tweening = false;
    depth = HUD_DEPTH;
}

Box btn_ui_over_change::hit_box() const
{
    // Here image_xscale is the text's width, not a factor. A text 200 wide gives a box from rightX
    // - 218 to rightX + 16.
    return {rightX - image_xscale - PLATE_MARGIN, y, x, y + PLATE_HEIGHT};
}

void btn_ui_over_change::on_click()
{
    par_button::on_click();
    log(world(), "Changing label");
    for (par_ball_count& count : world().all<par_ball_count>()) {
        // The flag is flipped before the update, so the count that has just appeared is the one
        // that sizes the plate.
        count.visible = !count.visible;
        count.update();
    }
}

/// On all but the tallest displays the free-hit tab slides in just here, so the count makes way for it.
void btn_ui_over_change::on_end_step()
{
    const obj_popup_free_hit* tab = world().first<obj_popup_free_hit>();
    const bool uncovered = !tab || !tab->hit_box().overlaps(hit_box());
    if (uncovered == visible)
        return;
    visible = uncovered;
    // The texts are hidden by alpha because their visible flags hold the player's choice, which
    // must survive until the tab has gone.
    for (par_ball_count& count : world().all<par_ball_count>())
        count.image_alpha = uncovered ? 1 : 0;
}

void btn_ui_over_change::on_draw(Canvas& canvas)
{
    canvas.fill_round_rect(hit_box(), PLATE_HEIGHT, PLATE_COLOUR, TAB_OPACITY * image_alpha);
}

void create_ball_count(World& world)
{
    mat_button_create<btn_ui_over_change>(world, TOGGLE.x, TOGGLE.y);
    // The left-hand tab has the balls left already, so the overs come first.
    scr_text_create_ext<text_balls_left>(world, rightX, TEXT_Y, fnt_display, POINTS, HAlign::right, VAlign::middle)
        .visible = false;
    scr_text_create_ext<text_over>(world, rightX, TEXT_Y, fnt_display, POINTS, HAlign::right, VAlign::middle);
}

} // namespace kiv
