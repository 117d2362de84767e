/*
 * Lays out the mode screen when it is created: a header that drops in, a back button and three
 * panels. The panels start left of the view and bring in their own pieces. Positions are taken
 * from the view's edges, so the layout follows the view's top and right side.
 */
#include "screens/modes/ctr_game_mode.h"

#include "framework/screen/anchors.h"
#include "framework/ui/transition.h"
#include "framework/ui/tweener.h"
#include "screens/modes/mode_panels.h"
#include "screens/store/unopened_packs.h"

namespace kiv {

void ctr_game_mode::on_create()
{
    constexpr Sprite HEADER = "spr_choose_game_mode";
    const Anchors& view = anchors(world());
    const Size size = world().canvas().sprite_size(HEADER);

    // Starts one header height above its resting place, so that it slides down into view.
    obj_tweener& header = mat_tweener_create(*this, XC - size.width / 2, view.VY1 - size.height, HEADER);
    header.depth = -401;
    header.animate_to(header.y, view.VY1, 0.5s, Ease::out_cubic);
    mat_button_create<btn_choose_mode_back>(world(), view.VX2 - 84, view.VY1 + size.height / 2);

    world().create<obj_btn_select_career_mode>(MODE_PANEL_START_X, view.VY1 + 566);
    world().create<obj_btn_select_20OB_mode>(MODE_PANEL_START_X, view.VY1 + 1092);
    world().create<obj_btn_goto_shop>(MODE_PANEL_START_X, view.VY1 + 1602);
    show_next_pack(world());
}

void btn_choose_mode_back::on_create()
{
    sprite_index = "spr_btn_back";
    par_button::on_create();
}

void btn_choose_mode_back::on_click()
{
    par_button::on_click();
    scr_transition_to(world(), rm_startscreen);
}

} // namespace kiv
