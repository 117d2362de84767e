#include "match/flow/challenge_clock.h"

#include "career/innings.h"
#include "match/flow/challenge_check.h"
#include "match/flow/table_events.h"
#include "match/hud/popups/obj_popup_howzat.h"
#include "match/hud/popups/obj_popup_over_bowled.h"
#include "match/meters/meter_events.h"
#include "match/table/table.h"

namespace kiv {

void obj_challenge_timer::on_step()
{
    if (!on || innings(world()).decided || time_is_up(world()))
        return;
    if (--secondTimer <= 0 && !mat_event_exists<eve_second_tick>(world())) {
        secondTimer = world().room_speed();
        mat_event_create<eve_second_tick>(world(), 0, UNQUEUED);
    }
}

void eve_second_tick::on_fire()
{
    par_event::on_fire();
    if (innings(world()).decided)
        return destroy();
    const bool waiting_for_table =
        mat_event_exists<eve_cards_activate_all>(world()) && !world().exists<obj_popup_howzat>();
    if (waiting_for_table || world().exists<obj_popup_over_bowled>())
        return after(2_frames, [this] { on_fire(); });
    --innings(world()).challengeSeconds;
    if (time_is_up(world()))
        call_time();
    destroy();
}

void eve_second_tick::call_time()
{
    // At once: a first card would clear the check, and the bar must not go on to run out.
    scr_card_deactivate_all(world());
    mat_event_create<eve_timers_pause>(world(), 0, UNQUEUED);
    mat_event_create<eve_cards_deactivate_all>(world(), 1, QUEUED);
    mat_event_create<eve_challenge_check_complete>(world(), 1, QUEUED);
    // Made beside the queue, the check would otherwise wait for the queue to move while the player chooses cards.
    if (!mat_event_queue_is_running(world()))
        mat_event_queue_kick(world());
}

bool time_is_up(World& world)
{
    return world.exists<obj_challenge_timer>() && innings(world).challengeSeconds <= 0;
}

} // namespace kiv
