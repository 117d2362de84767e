/*
 * Judges the two picked cards as one ball and carries out all that follows from it. The event
 * reads the picks from the table, has play_ball turn them into a Ball, and then applies that to
 * the counters, the cards, the texts and the batsman, in that order. What comes next is queued on
 * the way: the minigame, or the ball count and the challenge check. A pair with a card gone still
 * uses up a ball, and a decided innings is left alone.
 */
#include "match/flow/eve_check_match.h"

#include "framework/events/generic_events.h"
#include "framework/screen/screenshake.h"
#include "framework/sound/sound.h"
#include "framework/util/log.h"
#include "match/batsman/batsman.h"
#include "match/flow/challenge_check.h"
#include "match/flow/counters.h"
#include "match/flow/dismissal.h"
#include "match/flow/floating_texts.h"
#include "match/flow/table_events.h"
#include "match/hud/hud.h"
#include "match/hud/popups/obj_popup_free_hit.h"
#include "match/hud/popups/obj_popup_howzat.h"
#include "match/meters/meter_events.h"
#include "match/meters/obj_ui_meter.h"
#include "match/minigames/obj_runout_minigame.h"
#include "match/specials/special_row.h"
#include "match/table/table.h"

namespace kiv {
namespace {

// The first and second miss in a row play one sound; from the third on (3 > 2) a streak sound is
// added. Another outcome, or the over's end, sets the streak back to 0.
void miss(World& world)
{
    Random& random = world.random();
    mat_sound_play(world, random.pick({SND_NO_MATCH_1, SND_NO_MATCH_2}));
    if (++innings(world).missedInARow > 2)
        mat_sound_play(world, random.pick({SND_MISSED_STREAK_1, SND_MISSED_STREAK_2}));
}

// Fours and sixes go by bat_runs, while the total grows by runs(). Each comparison adds 1 or 0.
void score(World& world, const Ball& ball)
{
    Innings& state = innings(world);
    state.foursThisGame += ball.bat_runs == 4;
    state.sixesThisGame += ball.bat_runs == 6;
    state.sixesThisOver += ball.bat_runs == 6;
    scr_inc_runs(world, ball.runs());
    if (ball.no_ball)
        state.nextBowlFreeHit = true;
    if (ball.outcome == OUTCOME_SINGLE_BALL) {
        mat_event_create<eve_cards_deactivate_all>(world, 1, QUEUED);
        mat_event_create<eve_create_object>(world, 1, QUEUED, object<obj_popup_free_hit>);
    } else if (ball.outcome == OUTCOME_BALL_AND_HOWZAT) {
        queue_sound_after(world, SND_VO_NO_BALL_HOWZAT, world.rs_alarm(30));
    }
}

// Changes nothing in the innings: on a free hit the danger is only logged.
void survive_on_free_hit(World& world, Outcome outcome)
{
    if (outcome == OUTCOME_SINGLE_HOWZAT)
        log(world, "Player cannot be howzat-ed on a free hit");
    else if (outcome == OUTCOME_SINGLE_RUNOUT || outcome == OUTCOME_RUNOUT_HOWZAT)
        log(world, "Player cannot trigger mini-game on a free hit");
    else
        log(world, "Player cannot be dismissed on a free hit");
}

// Reached only by a ball without runs that is not on a free hit. An outcome not named here passes
// without effect.
void face_danger(World& world, Outcome outcome)
{
    if (outcome == OUTCOME_SINGLE_HOWZAT) {
        scr_inc_howzats(world, 1, UpdateMeter::yes);
        mat_screenshake(world, APPEAL_SHAKE);
        mat_event_create<eve_timers_reset>(world, 1, QUEUED);
    } else if (outcome == OUTCOME_RUNOUT_HOWZAT) {
        mat_screenshake(world, APPEAL_SHAKE);
        // apply_outcome clears this for each pair, so it holds only for the ball that set it.
        innings(world).miniGameExtraRunout = true;
    } else if (outcome == OUTCOME_DOUBLE_HOWZAT) {
        mat_screenshake(world, APPEAL_SHAKE);
        mat_event_create<eve_cards_deactivate_all>(world, 1, QUEUED);
        create<obj_popup_howzat>(world, true);
        // The wait is queued before give_out adds its own entries, so the review or the end comes
        // behind the popup.
        queue_wait_for<obj_popup_howzat>(world, 10);
        give_out(world, DrsTrigger::double_howzat);
    } else if (outcome == OUTCOME_DOUBLE_RUNOUT) {
        innings(world).dismissal_method = DISMISSAL_RUN_OUT;
    }
}

// Sorts the ball by precedence: no match first, then runs, then the free hit, and danger last. A
// ball that scores therefore never reaches face_danger, whatever its outcome.
void apply_outcome(World& world, const Ball& ball)
{
    Innings& state = innings(world);
    state.miniGameExtraRunout = false;
    ++state.ballsFaced;
    log(world, "Outcome = ", outcome_label(ball.outcome));
    if (ball.outcome != OUTCOME_DOUBLE_HOWZAT)
        mat_event_create<eve_timers_reset>(world, 0, UNQUEUED);
    if (ball.outcome == OUTCOME_NO_MATCH)
        return miss(world);
    state.missedInARow = 0;
    if (ball.runs() > 0)
        score(world, ball);
    else if (state.nextBowlFreeHit)
        survive_on_free_hit(world, ball.outcome);
    else
        face_danger(world, ball.outcome);
}

void clear_away(const Ball& ball, obj_card& card)
{
    if (ball.removes == Ball::Removes::both ||
        (ball.removes == Ball::Removes::the_howzat && card.faceValue == CARD_HOWZAT))
        card.destroy();
}

void move_on(World& world, const Ball& ball, obj_card& first, obj_card& second)
{
    // Neither a counted ball nor a no ball means a run-out chance. It returns early, without
    // counting the ball, turning the cards back or queuing a check; eve_over_end judges the
    // challenge again for such balls.
    if (!ball.counts && !ball.no_ball) {
        mat_event_create<eve_create_object>(world, 10, QUEUED, object<obj_runout_minigame>);
        queue_wait_for<obj_runout_minigame>(world, 10);
        return;
    }
    // Must precede the test below, which reads the count that this raises.
    if (ball.counts)
        scr_inc_bowls(world);
    request_activation(world, 2);
    // After the over's last ball the cards stay up, as eve_over_end is about to show the whole
    // table.
    if (!scr_over_is_over(innings(world))) {
        first.scr_card_flip_to_back();
        second.scr_card_flip_to_back();
    }
    mat_event_create<eve_challenge_check_complete>(world, 1, UNQUEUED);
}

// Plays the pair through from outcome to sound. The texts are placed by the cards' positions, so
// they are made before clear_away may destroy a card.
void judge_pair(World& world, obj_card& first, obj_card& second, bool in_sweet_spot)
{
    // The free hit flag is read here, before apply_outcome may set it, so a no ball grants the
    // free hit to a later pair and not to itself.
    const Ball ball = play_ball(first.faceValue, second.faceValue,
                                {.free_hit = innings(world).nextBowlFreeHit,
                                 .in_sweet_spot = in_sweet_spot,
                                 .overthrows = scr_slot_has_special_card(world, SPECIAL_OVERTHROWS)});
    apply_outcome(world, ball);
    show_floating_texts(ball, first, second);
    clear_away(ball, first);
    clear_away(ball, second);
    if (!ball.label.empty())
        innings(world).hitsThisOver.push_back(ball.label);
    move_on(world, ball, first, second);
    redraw_info_texts(world);
    if (ball.overthrow)
        show_overthrow_run(world);
    play_shot(world, ball.runs());
    // A shot outside the sweet spot that still scores gets this sound; one without runs does not.
    if (ball.runs() > 0 && !in_sweet_spot)
        mat_sound_play(world, SND_MISTIMED_SHOT);
}

/// A special card has removed one of the two since it was turned.
void count_broken_pair(World& world, std::initializer_list<obj_card*> picks)
{
    log(world, "--ERROR. eve_check_match, c1 or c2 was null");
    mat_event_create<eve_challenge_check_complete>(world, 1, UNQUEUED);
    // The ball is used up although nothing was scored or risked.
    scr_inc_bowls(world);
    // One or both entries may be null; a card that is left goes face down again.
    for (obj_card* card : picks)
        if (card)
            card->scr_card_flip_to_back();
}

} // namespace

void eve_check_match::on_fire()
{
    par_event::on_fire();
    if (innings(world()).decided)
        return destroy();
    log(world(), "Checking for match");
    // Read once, before the ball changes anything, so that play_ball and the mistimed sound agree.
    const bool in_sweet_spot = scr_spin_meter_in_sweet_spot(world());
    // An empty pick becomes an empty handle, so no pick and a removed card both end as null.
    obj_card* first = table(world()).firstCard.value_or(Handle<obj_card>{}).get();
    obj_card* second = table(world()).secondCard.value_or(Handle<obj_card>{}).get();
    if (first && second)
        judge_pair(world(), *first, *second, in_sweet_spot);
    else
        count_broken_pair(world(), {first, second});
    // Forgets the picks only after judging, which still needed them.
    scr_card_reset_memory(world());
    destroy();
}

} // namespace kiv
