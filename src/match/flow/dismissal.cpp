/*
 * Decides what follows once the batsman would be out: one review per innings, if the challenge
 * allows it, or the end of the innings. Both paths take their delays from the same table row,
 * picked by the trigger.
 */
#include "match/flow/dismissal.h"

#include "career/series/challenge_slots.h"
#include "framework/events/generic_events.h"
#include "match/flow/innings_end.h"
#include "match/minigames/obj_drs_minigame.h"
#include "services/ads/ctr_ads.h"

namespace kiv {
namespace {

struct WayOut {
    // Delay of the wait entry queued behind the review; end_delay is used only when there is no
    // review.
    double review_wait_delay;
    Dismissal without_review;
    double end_delay;
};

/// In the order of DrsTrigger.
constexpr WayOut WAYS_OUT[] = {{60, DISMISSAL_CAUGHT, 10}, {120, DISMISSAL_BOWLED, 20}, {60, DISMISSAL_RUN_OUT, 30}};

} // namespace

bool scr_drs_can_show(World& world)
{
    // An empty type differs from both types named below, so it does not rule a review out.
    const std::optional<ChallengeType> type = current_challenge(world).type;
    return !innings(world).drsAlreadyUsedThisGame && type != CHAL_TARGET_TIMED && type != CHAL_RUNS_WITHOUT_HOWZAT &&
           review_video_available(world);
}

void give_out(World& world, DrsTrigger trigger)
{
    Innings& state = innings(world);
    const WayOut& way = WAYS_OUT[static_cast<int>(trigger)];
    if (scr_drs_can_show(world)) {
        // Spent as soon as the review is queued, so a later call goes straight to the end of the
        // innings.
        state.drsAlreadyUsedThisGame = true;
        state.drsTrigger = trigger;
        mat_event_create<eve_create_object>(world, 1, QUEUED, object<obj_drs_minigame>);
        queue_wait_for<obj_drs_minigame>(world, way.review_wait_delay);
    } else {
        state.dismissal_method = way.without_review;
        end_innings(world, way.end_delay);
    }
}

} // namespace kiv
