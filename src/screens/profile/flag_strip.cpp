/*
 * Lays the offered sides' flags in a row and moves them as one. The strip object creates the
 * flags, and in each step it runs DragStrip and then places the flags from scroll_x. A tapped flag
 * reports its side to the menu, which calls select() on the flags in turn.
 */
#include "screens/profile/flag_strip.h"

#include "career/teams/teams.h"
#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/colors.h"
#include "framework/util/strings.h"
#include "screens/profile/choice_tick.h"

namespace kiv {
namespace {

constexpr std::array TEAMS_OFFERED{TEAM_AUSTRALIA, TEAM_BANGLADESH,  TEAM_ENGLAND,  TEAM_INDIA,
                                   TEAM_IRELAND,   TEAM_NEW_ZEALAND, TEAM_PAKISTAN, TEAM_SOUTH_AFRICA,
                                   TEAM_SRI_LANKA, TEAM_WEST_INDIES};

constexpr double FLAG_SCALE = 19.0 / 14;
constexpr double FLAG_SPACING = 220;
constexpr double END_MARGIN = 70;
constexpr double DIMMED = 0.5;
constexpr double TITLE_DROP = 80;
constexpr double TICK_INSET = 4;

// From the view's top left corner.
constexpr Point FIRST_FLAG{375, 1365};
constexpr double DRAG_TOP = 1060;
constexpr double DRAG_BOTTOM = 1640;

} // namespace

obj_flag_scroll::obj_flag_scroll(menu_profile_create& menu, Team side)
    : team{side}, title{casify(scr_team_get_name(side))}, menu_{menu}
{
    sprite_index = scr_team_get_card_back_flag(side);
    image_xscale = image_yscale = scale_normal = FLAG_SCALE;
}

void obj_flag_scroll::on_create()
{
    par_button::on_create();
    tween_dissolve_in(*this, 0.2s, 0.2s);
}

void obj_flag_scroll::select(bool chosen)
{
    selected = chosen;
    animate_to(image_alpha, chosen ? 1 : DIMMED, 0.25s);
}

void obj_flag_scroll::on_click()
{
    // A drag that ends on a flag must not choose it, so this comes before the press is handled.
    if (was_dragged() || !menu_)
        return;
    par_button::on_click();
    menu_->choose_team(team);
}

void obj_flag_scroll::on_draw(Canvas& canvas)
{
    par_button::on_draw(canvas);
    const Box flag = hit_box();
    // The title changes colour and alpha at once, while the flag takes 0.25 s to fade.
    canvas.draw_text(
        x, flag.bottom + TITLE_DROP, title,
        {.scale = scr_rararerov_font_size(32), .color = selected ? YELLOW : WHITE, .alpha = selected ? 1 : DIMMED});
    if (selected)
        draw_choice_tick(canvas, flag.right - TICK_INSET, flag.top + TICK_INSET);
}

void obj_create_char_flag_scroll::on_create()
{
    const Anchors& view = anchors(world());
    // Ten sides give 10 * 220 + 2 * 70 = 2340, from which the right limit of the scroll follows.
    const double length = TEAMS_OFFERED.size() * FLAG_SPACING + 2 * END_MARGIN;
    rules_ = {.top_boundry = view.VY1 + DRAG_TOP,
              .bottom_boundry = view.VY1 + DRAG_BOTTOM,
              .left = view.VX1,
              .right = view.VX1 + length - view.VW + 2 * (view.VX2 - X2)};
    strip_.scroll_x = view.VX1;

    double flag_x = view.VX1 + FIRST_FLAG.x;
    for (const Team team : TEAMS_OFFERED) {
        mat_button_create<obj_flag_scroll>(world(), flag_x, view.VY1 + FIRST_FLAG.y, *menu_, team);
        flag_x += FLAG_SPACING;
    }
    // The strip's own x slides in from the right edge, and place_flags() passes that shift on to
    // the flags.
    tween_from(*this, x, view.VX2, view.VX1, 0.2s, Ease::linear, 0.7s);
    place_flags();
}

void obj_create_char_flag_scroll::on_step()
{
    strip_.step(*this, rules_);
    place_flags();
}

// Works from the fixed xstart and not from the last x, so no error adds up over the steps. With
// the strip at its xstart, a flag created at 595 stands at 375 when scroll_x is 220.
void obj_create_char_flag_scroll::place_flags()
{
    for (obj_flag_scroll& flag : world().all<obj_flag_scroll>())
        flag.x = flag.xstart - strip_.scroll_x + (x - xstart);
}

} // namespace kiv
