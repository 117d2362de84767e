/*
 * Drives the meters from the event system. Each handler runs the base handler, acts on the meters
 * in the world, and then ends at once or after a delay. The drinks break also creates a reset
 * event, whose refill() reads the appeals standing when it fires.
 */
#include "match/meters/meter_events.h"

#include "match/flow/challenge_clock.h"
#include "match/flow/counters.h"
#include "match/flow/over_step.h"
#include "match/hud/tutorial/tutorial.h"
#include "match/meters/obj_ui_meter.h"
#include "match/table/table.h"

namespace kiv {

void eve_timers_start::on_fire()
{
    par_event::on_fire();
    // The turn may be over already: a quick second card, or the clock.
    const bool turn_is_open = table(world()).firstCard && !table(world()).secondCard && !time_is_up(world());
    for (obj_ui_meter& meter : world().all<obj_ui_meter>())
        meter.timer_on = turn_is_open;
    destroy();
}

void eve_timers_pause::on_fire()
{
    par_event::on_fire();
    for (obj_ui_meter& meter : world().all<obj_ui_meter>())
        meter.timer_on = false;
    destroy();
}

void eve_timers_reset::on_fire()
{
    // The reset that opens an over must not bring a tutorial page up over its deal.
    if (queued() && follows_unfinished<par_over_step>(*this))
        return after(1_frames, [this] { on_fire(); });
    // A postponed reset returns before this point, so the base handler runs only on the attempt
    // that goes through.
    par_event::on_fire();
    if (!innings(world()).decided)
        show_tutorial_for_meter(world());
    for (obj_ui_meter& meter : world().all<obj_ui_meter>())
        meter.refill();
    end_after(rs_alarm(6));
}

void eve_update_meters::on_fire()
{
    par_event::on_fire();
    for (obj_ui_meter& meter : world().all<obj_ui_meter>())
        meter.show_appeal_change(incAmount);
    // Against spin an appeal changes the width of the sweet spot, not the length of a bar.
    if (!scr_is_fast_bowler(world()))
        mat_event_create<eve_update_sweet_spot>(world(), 0, UNQUEUED);
    end_after(rs_alarm(40));
}

void eve_update_sweet_spot::on_fire()
{
    par_event::on_fire();
    obj_ui_meter* meter = world().first<obj_ui_meter>();
    // Without a meter, or against pace, there is no spot to resize, so the event ends a frame
    // later.
    if (!meter || is_pace(meter->bowlerType))
        return end_after(1_frames);
    meter->update_sweet_spot();
    end_after(rs_alarm(5));
}

void eve_meter_drinks_break_refill::on_fire()
{
    par_event::on_fire();
    // Blue depends on the appeals standing before some are forgiven below, so this has to come
    // first.
    for (obj_ui_meter& meter : world().all<obj_ui_meter>())
        meter.show_drinks_for(rs_alarm(38), innings(world()).howzats > 0);
    mat_event_create<eve_timers_reset>(world(), 1, UNQUEUED);
    scr_inc_howzats(world(), -appeals_forgiven_, UpdateMeter::yes);
    end_after(rs_alarm(90));
}

} // namespace kiv
