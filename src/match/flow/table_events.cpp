/*
 * Decides when the table can be tapped. An activation event replaces itself with a queued
 * successor for as long as something holds the table, cuts the over short when no pair is left,
 * and otherwise activates the cards. Flipping to the back clears the picks and asks for that
 * activation, which is how the next turn opens.
 */
#include "match/flow/table_events.h"

#include "framework/events/generic_events.h"
#include "framework/util/log.h"
#include "match/flow/challenge_clock.h"
#include "match/flow/counters.h"
#include "match/flow/over_step.h"
#include "match/flow/roles.h"
#include "match/hud/popups/milestone_popups.h"
#include "match/minigames/obj_drs_minigame.h"
#include "match/minigames/obj_runout_minigame.h"
#include "match/table/table.h"

namespace kiv {
namespace {

/// A minigame or a milestone is on its way or on screen. A first card would clear its events.
bool interlude_is_awaited(World& world)
{
    // Only waits on these four objects count here. A wait on some other object does not hold the
    // table through this check.
    constexpr std::array INTERLUDES{&object<obj_drs_minigame>, &object<obj_runout_minigame>, &object<obj_popup_50>,
                                    &object<obj_popup_100>};
    for (const eve_wait_object_not_exist& wait : world.all<eve_wait_object_not_exist>()) {
        if (std::ranges::count(INTERLUDES, wait.myObject) > 0) {
            log(world, "eve_cards_activate_all cannot activate");
            return true;
        }
    }
    return false;
}

bool table_is_held(World& world)
{
    const Innings& state = innings(world);
    // One reason is enough to hold the table. The interludes are checked first, so their log line
    // is written even when another reason applies too.
    return interlude_is_awaited(world) || std::ranges::any_of(world.all<HoldsTable>(), &HoldsTable::holds_table) ||
           world.exists<eve_sleep, par_over_step>() || scr_over_is_over(state) || state.howzats >= MAX_HOWZATS ||
           time_is_up(world);
}

} // namespace

void eve_cards_activate_all::on_fire()
{
    // This comes before the check for a held table, so a decided innings ends the chain of
    // retries.
    if (innings(world()).decided)
        return destroy();
    if (table_is_held(world())) {
        log(world(), "Cards cannot activate, trying again in 2 steps");
        // The successor is queued behind the events already waiting, so they get their turn before
        // the next try.
        mat_event_create<eve_cards_activate_all>(world(), 2, QUEUED);
    } else if (!a_pair_is_left(world())) {
        cut_over_short(world());
    } else {
        par_event::on_fire();
        scr_card_activate_all(world());
    }
    destroy();
}

void eve_cards_deactivate_all::on_fire()
{
    par_event::on_fire();
    scr_card_deactivate_all(world());
    destroy();
}

void eve_cards_flip_to_back::on_fire()
{
    par_event::on_fire();
    scr_card_reset_memory(world());
    request_activation(world(), 1);
    destroy();
}

void eve_cards_flip_to_front::on_fire()
{
    par_event::on_fire();
    flip_all_to_front(world());
    end_after(rs_alarm(15));
}

void request_activation(World& world, double delay)
{
    // A pending activation, retries included, serves this request as well, and the delay asked for
    // here is then dropped.
    if (!mat_event_exists<eve_cards_activate_all>(world))
        mat_event_create<eve_cards_activate_all>(world, delay, QUEUED);
}

} // namespace kiv
