/*
 * Applies what happens in play to the innings, and starts the redraws, sounds, achievements and
 * events that follow. The counters lead into one another: confidence that runs out costs an appeal
 * and a ball, and the ball that completes an over queues its end. They share the one Innings and
 * the event queue, so the order in which events are made or destroyed is the order the player
 * sees.
 */
#include "match/flow/counters.h"

#include "career/progression/statistics.h"
#include "framework/screen/screenshake.h"
#include "framework/sound/sound.h"
#include "framework/text/cached_text.h"
#include "framework/util/log.h"
#include "match/batsman/batsman.h"
#include "match/flow/challenge_check.h"
#include "match/flow/dismissal.h"
#include "match/flow/over_end.h"
#include "match/flow/table_events.h"
#include "match/hud/hud.h"
#include "match/hud/popups/milestone_popups.h"
#include "match/hud/popups/obj_popup_howzat.h"
#include "match/meters/meter_events.h"
#include "match/meters/obj_ui_meter.h"
#include "match/table/table.h"
#include "services/achievements/achievements.h"

namespace kiv {
namespace {

struct Milestone {
    Sound cheer;
    Sound commentary;
    const ObjectType& popup;
    // Delay of the drinks break event, which also receives the appeals to forgive.
    double refill_delay;
    int appeals_forgiven;
};

constexpr Milestone FIFTY{SND_FIFTY, SND_VO_FIFTY, object<obj_popup_50>, 5, 1};
constexpr Milestone HUNDRED{SND_HUNDRED, SND_VO_HUNDRED, object<obj_popup_100>, 10, MAX_HOWZATS};

void celebrate(World& world, const Milestone& milestone)
{
    // Has to be set before the ball's hit, which is where the flag is read.
    hold_back_shot_commentary(world);
    mat_sound_play(world, milestone.cheer);
    queue_sound_after(world, milestone.commentary, world.rs_alarm(30));
    mat_event_create<eve_cards_deactivate_all>(world, 1, QUEUED);
    mat_event_create<eve_create_object>(world, 1, QUEUED, milestone.popup);
    // Holds the queue until the popup has gone, so the refill is not hidden behind it.
    mat_event_create<eve_wait_object_not_exist>(world, 5, QUEUED, milestone.popup);
    mat_event_create<eve_meter_drinks_break_refill>(world, milestone.refill_delay, QUEUED, milestone.appeals_forgiven);
}

void lose_the_turn(World& world)
{
    log(world, "ran out of confidence");
    // Done before the memory is reset, while both picks can still be read. A chosen howzat goes; a
    // run card stays on the table.
    for (const auto& pick : {table(world).firstCard, table(world).secondCard})
        if (pick && *pick && (*pick)->faceValue == CARD_HOWZAT)
            pick->destroy();
    mat_screenshake(world, APPEAL_SHAKE);
    scr_card_reset_memory(world);
    scr_inc_howzats(world, 1, UpdateMeter::yes);
    scr_inc_bowls(world);
    flip_all_to_back(world);
    mat_event_create<eve_timers_reset>(world, 1, QUEUED);
    // The lost turn shows as a dot, added before the redraw.
    innings(world).hitsThisOver.emplace_back(".");
    redraw_info_texts(world);
    // The appeal may have lost the challenge, as its popup is about to say with "out!". Judged now, so that no pair
    // is played, and no run counted, after the batsman has been given out.
    judge_challenge(world);
}

} // namespace

void scr_inc_runs(World& world, int runs)
{
    Innings& state = innings(world);
    state.runs += runs;
    state.runsThisOver += runs;
    // True only for the addition that crosses the mark: 47 to 53 passes 50, but 50 to 54 does not.
    const auto passed = [&](int mark) { return state.runs >= mark && state.runs - runs < mark; };
    scr_text_redraw<par_text_local>(world);
    if (state.runsThisOver >= 28)
        mat_achievement_unlock(world, ach_hit_28_in_over);
    if (passed(50)) {
        celebrate(world, FIFTY);
    } else if (passed(100)) {
        mat_achievement_unlock(world, ach_score_first_hundred);
        celebrate(world, HUNDRED);
    }
    if (passed(200))
        mat_achievement_unlock(world, ach_score_200);
}

void scr_inc_bowls(World& world)
{
    Innings& state = innings(world);
    // A complete over takes no more balls, so its end is not queued twice.
    if (scr_over_is_over(state))
        return;
    // A ball counted here uses up the free hit.
    state.nextBowlFreeHit = false;
    ++state.bowls;
    update_balls_left(world);
    redraw_ball_count(world);
    // Asked again, since this ball may have been the last.
    if (scr_over_is_over(state)) {
        mat_event_create<eve_cards_deactivate_all>(world, 1, UNQUEUED);
        mat_event_create<eve_over_end>(world, 5, QUEUED);
    }
}

void cut_over_short(World& world)
{
    Innings& state = innings(world);
    // Leaves one ball for scr_inc_bowls to add, so the over ends in the usual way. If an over had
    // 6 balls, 2 would become 5 and then 6; a complete over stays as it is.
    state.bowls = std::max(state.bowls, BALLS_PER_OVER - 1);
    mat_event_create<eve_timers_pause>(world, 0, UNQUEUED);
    scr_inc_bowls(world);
}

void scr_inc_howzats(World& world, int amount, UpdateMeter update_meter)
{
    Innings& state = innings(world);
    log(world, "Increasing howzats by ", amount);
    if (amount > 0)
        mat_event_create<eve_timers_pause>(world, 0, UNQUEUED);
    mat_event_create<eve_cards_deactivate_all>(world, 0, UNQUEUED);
    // A negative amount forgives appeals and stops at 0.
    state.howzats = std::clamp(state.howzats + amount, 0, MAX_HOWZATS);
    // Confidence is full again whether appeals were added or forgiven.
    state.confidence = scr_get_max_confidence(world);

    // Only an added appeal can give him out.
    const bool out = amount > 0 && state.howzats == MAX_HOWZATS;
    // Before the wait is queued: destroying an event starts the next, and the review would cover the verdict.
    if (out)
        mat_event_destroy<eve_cards_activate_all>(world);
    if (amount > 0) {
        for (obj_ui_meter& meter : world.all<obj_ui_meter>())
            meter.animationHowzat = true;
        state.howzatRevealedThisGame = true;
        create<obj_popup_howzat>(world, out);
        queue_wait_for<obj_popup_howzat>(world, 5);
    }
    if (out)
        give_out(world, DrsTrigger::five_howzats);
    update_appeal_icons(world);

    if (update_meter == UpdateMeter::yes) {
        // A pending activation is dropped, so that the cards do not become playable before the
        // meters have moved.
        mat_event_destroy<eve_cards_activate_all>(world);
        mat_event_create<eve_update_meters>(world, 2, QUEUED, amount);
        queue_wait_for<eve_update_meters>(world, 5);
    }
    mat_event_create<eve_cards_flip_to_back>(world, 1, UNQUEUED);
}

void scr_dec_confidence(World& world, double amount)
{
    Innings& state = innings(world);
    // Leaves before the subtraction, so a free hit costs neither confidence nor an appeal.
    if (state.nextBowlFreeHit)
        return log(world, "Player did not lose confidence as they had a free hit");
    state.confidence -= amount;
    // Exactly 0 counts as run out. The appeal that follows fills it up again.
    if (state.confidence <= 0)
        lose_the_turn(world);
}

bool scr_game_is_over(World& world)
{
    // The last over is still to be played: with 5 in all, over 5 goes on and 6 ends the game.
    return innings(world).over > scr_get_total_overs(current_challenge(world).type);
}

} // namespace kiv
