/*
 * Answers single keys that push an innings straight into a state which is slow to reach by play.
 * par_match_controller calls it on each step outside production, while the in-game layer exists.
 * The keys act through the same counters, events and end_innings as normal play, or set the
 * counters directly before having them checked.
 */
#include "match/flow/debug_keys.h"

#include "framework/events/generic_events.h"
#include "framework/ui/message_box.h"
#include "framework/util/profile.h"
#include "match/flow/challenge_check.h"
#include "match/flow/counters.h"
#include "match/flow/innings_end.h"
#include "match/hud/hud.h"
#include "match/minigames/obj_runout_minigame.h"
#include "match/table/decks.h"
#include "match/table/table.h"

namespace kiv {
namespace {

void list_batting_deck(World& world)
{
    std::string listing;
    for (const CardValue card : world.state<Decks>().deck_batsman)
        listing.append(card_face(card).name()) += " # ";
    show_message(world, listing);
}

} // namespace

void answer_debug_keys(World& world)
{
    Innings& state = innings(world);
    if (debug_key_pressed(world, 'B'))
        list_batting_deck(world);
    // The keys below change the course of play, so a decided innings ignores them; the listing
    // above only reads.
    if (state.decided)
        return;
    if (debug_key_pressed(world, 'R'))
        scr_inc_runs(world, 49);
    // The over number is 0 until the first eve_over_new has run, and there is no over to cut
    // before that.
    if (debug_key_pressed(world, 'O') && state.over > 0)
        cut_over_short(world);
    if (debug_key_pressed(world, 'H') && !current_innings(world).is20OB) {
        // One below the limit, so the next appeal reaches it.
        state.howzats = MAX_HOWZATS - 1;
        update_appeal_icons(world);
    }
    if (debug_key_pressed(world, 'F')) {
        scr_card_deactivate_all(world);
        mat_event_create<eve_create_object>(world, 10, QUEUED, object<obj_runout_minigame>);
        queue_wait_for<obj_runout_minigame>(world, 10);
    }
    if (debug_key_pressed(world, 'E')) {
        // Set before end_innings, which does not choose a way out itself.
        state.dismissal_method = world.random().pick({DISMISSAL_CAUGHT, DISMISSAL_RUN_OUT, DISMISSAL_BOWLED});
        end_innings(world, 10);
    }
    if (debug_key_pressed(world, 'C')) {
        state.runs = 200;
        state.over = 19;
        state.foursThisGame = state.sixesThisGame = 100;
        mat_event_create<eve_challenge_check_complete>(world, 1, UNQUEUED);
    }
}

} // namespace kiv
