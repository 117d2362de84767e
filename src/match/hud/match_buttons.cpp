/*
 * Gives the round match buttons their shared pop-in and tap handling. The help and pause buttons
 * run the base tap first, which shuts the card panel, and then look for conflicting popups, so a
 * tap they refuse still closes the panel. The debugging button is polled on each step instead.
 */
#include "match/hud/match_buttons.h"

#include "framework/events/generic_events.h"
#include "framework/ui/ctr_pause.h"
#include "framework/ui/presets.h"
#include "framework/util/instances.h"
#include "match/flow/table_events.h"
#include "match/hud/layout.h"
#include "match/hud/obj_goal_reminder.h"
#include "match/hud/popups/milestone_popups.h"
#include "match/hud/popups/obj_popup_howzat.h"
#include "match/hud/popups/obj_popup_over_bowled.h"
#include "match/meters/meter_events.h"
#include "match/minigames/obj_runout_minigame.h"
#include "match/specials/special_row.h"
#include "match/table/table.h"

namespace kiv {

par_match_button::par_match_button(const Sprite& picture, Seconds wait) : wait_{wait}
{
    sprite_index = picture;
    depth = HUD_DEPTH;
}

void par_match_button::enter()
{
    // Taps are accepted once the wait and the pop are both over: with the help button's wait of
    // 0.5 s that is 1 s after it enters.
    constexpr Seconds POP = 0.5s;
    tween_pop_in(*this, POP, wait_);
    activate_after(wait_ + POP);
}

void par_match_button::on_click()
{
    par_button::on_click();
    close_card_panel(world());
}

void btn_game_help::on_click()
{
    par_match_button::on_click();
    // Testing for the reminder itself keeps a second tap from stacking another one on top.
    if (table(world()).firstCard || world().exists<obj_goal_reminder, obj_runout_minigame>())
        return;
    create<obj_goal_reminder>(world());
    mat_event_create<eve_cards_deactivate_all>(world(), 1, UNQUEUED);
    mat_event_create<eve_timers_pause>(world(), 1, UNQUEUED);
    queue_wait_for<obj_goal_reminder>(world(), 15).activateCards = true;
}

void btn_game_pause::on_click()
{
    par_match_button::on_click();
    if (world()
            .exists<obj_goal_reminder, obj_runout_minigame, obj_popup_howzat, obj_popup_over_bowled,
                    par_milestone_popup>())
        return;
    for (ctr_pause& pause : world().all<ctr_pause>())
        pause.pause();
}

btn_show_cards::btn_show_cards()
{
    sprite_index = "spr_btn_show_cards";
    depth = HUD_DEPTH;
}

void btn_show_cards::on_step()
{
    // Assigned on each step, so the faces are hidden again once the pointer leaves.
    table(world()).faces_shown = is_over;
}

} // namespace kiv
