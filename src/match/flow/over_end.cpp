/*
 * Closes an over and chooses between a last challenge check and another over. The table is judged
 * and shown in either case; then the popup, the clearing of the cards and eve_over_new are queued
 * in that order. An innings already decided gets no further over.
 */
#include "match/flow/over_end.h"

#include "career/progression/statistics.h"
#include "framework/util/log.h"
#include "match/flow/challenge_check.h"
#include "match/flow/over_start.h"
#include "match/flow/table_events.h"
#include "match/hud/hud.h"
#include "match/hud/popups/obj_popup_over_bowled.h"
#include "match/table/table.h"

namespace kiv {

void eve_over_end::run()
{
    Innings& state = innings(world());
    log(world(), "The over is over!");
    // A ball that ended in a minigame, or in no pair at all, has had no check yet.
    judge_challenge(world());
    scr_card_reset_memory(world());
    mat_event_create<eve_cards_deactivate_all>(world(), 1, UNQUEUED);
    mat_event_create<eve_cards_flip_to_front>(world(), 1, UNQUEUED);
    state.missedInARow = 0;

    // The over number counts overs started. In a game of 5 it is 5 when the fifth ends, and the
    // step to 6 tells the last check that no over is left.
    if (state.over >= scr_get_total_overs(current_challenge(world()).type)) {
        ++state.over;
        mat_event_create<eve_challenge_check_complete>(world(), 30, QUEUED);
    } else if (!state.decided) {
        create<obj_popup_over_bowled>(world());
        queue_wait_for<obj_popup_over_bowled>(world(), 10);
        mat_event_create<eve_cards_destroy>(world(), 15, QUEUED);
        mat_event_create<eve_over_new>(world(), 30, QUEUED);
        update_balls_left(world());
    }
    destroy();
}

void eve_cards_destroy::run()
{
    // The cards leave by their own exit and may still exist when this entry is gone; eve_over_new
    // waits until none is left.
    for (obj_card& card : world().all<obj_card>())
        card.exit();
    destroy();
}

} // namespace kiv
