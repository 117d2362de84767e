/*
 * Places the HUD's parts around the table and forwards requests to refresh them. The score and the
 * side tabs are placed from the view's anchors, while the buttons, the captions and the info bar
 * have fixed heights. The left and right tabs are laid out from the same two row offsets.
 */
#include "match/hud/hud.h"

#include "framework/util/profile.h"
#include "match/hud/ball_count.h"
#include "match/hud/bowler_caption.h"
#include "match/hud/challenge_tabs.h"
#include "match/hud/info_bar.h"
#include "match/hud/layout.h"
#include "match/hud/match_buttons.h"
#include "match/hud/obj_slideout_over_balls_left.h"
#include "match/hud/obj_ui_howzats.h"
#include "match/hud/text_runs.h"

namespace kiv {
namespace {

constexpr double BUTTONS_Y = 2036;
/// Under the free-hit tab on every display, and clear of the batsman's head.
constexpr double INFO_BAR_Y = 550;

} // namespace

void create_hud(World& world)
{
    const Anchors& view = anchors(world);
    mat_button_create<btn_game_help>(world, 1020, BUTTONS_Y);
    mat_button_create<btn_game_pause>(world, 1190, BUTTONS_Y);
    // This button is created only outside production, so code that looks for it must cope with its
    // absence.
    if (!mat_is_production(world))
        mat_button_create<btn_show_cards>(world, XC + 50, Y2 - 100);
    scr_text_create_ext<text_runs>(world, XC, view.VY1 + 82, fnt_display, 140, HAlign::centre, VAlign::middle);
    create_bowler_caption(world);
    create_ball_count(world);
    world.create<obj_slideout_over_balls_left>(view.VX1, view.VY1 + FIRST_ROW);
    world.create<obj_ui_howzats>(view.VX1, view.VY1 + SECOND_ROW);
    create_challenge_tabs(world);
    world.create<obj_ui_info_bar>(rightX, INFO_BAR_Y);
}

void update_balls_left(World& world)
{
    // The loop makes this harmless when no such tab exists, as before create_hud has run.
    for (obj_slideout_over_balls_left& tab : world.all<obj_slideout_over_balls_left>())
        tab.update();
}

void update_appeal_icons(World& world)
{
    for (obj_ui_howzat_icon& icon : world.all<obj_ui_howzat_icon>())
        icon.update();
}

void redraw_ball_count(World& world)
{
    // Naming the base class covers the overs and the balls left in one call, so callers need not
    // know which is shown.
    scr_text_redraw<par_ball_count>(world);
}

void redraw_info_texts(World& world)
{
    // Both lines of the info bar derive from this class, and their update also refits the panel
    // behind them.
    scr_text_redraw<par_info_text>(world);
}

} // namespace kiv
