/*
 * Passes taps on the back, start and skip buttons to the menu, after closing any open tooltip.
 * Start alone has state: its timer arms it, and until then it refuses activation.
 */
#include "screens/pregame/pregame_buttons.h"

#include "framework/ui/presets.h"
#include "screens/pregame/menu_pregame.h"
#include "screens/pregame/obj_tooltip_pregame.h"

namespace kiv {

void btn_pregame_back::on_create()
{
    sprite_index = "spr_btn_back";
    activate();
}

void btn_pregame_back::on_click()
{
    par_button::on_click();
    close_pregame_tooltip(world());
    for (menu_pregame& menu : world().all<menu_pregame>())
        menu.go_back();
}

void btn_pregame_start::on_create()
{
    sprite_index = "spr_btn_start_innings";
}

void btn_pregame_start::activate()
{
    // Closing the store activates start along with the other controls; without this check it could
    // be tapped with no challenge chosen.
    if (armed_)
        par_button::activate();
}

void btn_pregame_start::arm()
{
    // Comes before activate(), which would otherwise do nothing.
    armed_ = true;
    activate();
    sprite_index = "spr_btn_start_innings_active";
    tween_from(*this, own_scale(), 0.75, 1, 0.2s, Ease::out_back);
    tween_dissolve_in(*this, 0.2s);
}

void btn_pregame_start::disarm()
{
    armed_ = false;
    // A timer left running would arm the button again.
    arm_timer_.cancel();
    deactivate();
}

void btn_pregame_start::on_click()
{
    par_button::on_click();
    close_pregame_tooltip(world());
    // Done before the menu starts the innings, so a second tap cannot start it twice.
    disarm();
    for (menu_pregame& menu : world().all<menu_pregame>())
        menu.start_innings();
}

void btn_inc_series::on_create()
{
    sprite_index = "spr_btn_back";
    image_alpha = 0;
    par_button::on_create();
}

void btn_inc_series::on_click()
{
    close_pregame_tooltip(world());
    for (menu_pregame& menu : world().all<menu_pregame>())
        menu.skip_series();
}

} // namespace kiv
