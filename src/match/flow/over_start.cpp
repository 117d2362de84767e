/*
 * Opens an over, from clean counters to cards lying face down and ready to be picked. eve_over_new
 * resets what belongs to one over, builds its deck and queues the steps: an introduction or a
 * short sleep, the deal, the wait for a tap, the shuffle and a challenge check. The later events
 * do those steps, and the deal draws from the deck stored here, so the deck must be built first.
 * The first over differs in its introduction and lessons.
 */
#include "match/flow/over_start.h"

#include "career/innings.h"
#include "career/series/series.h"
#include "framework/sound/sound.h"
#include "framework/text/cached_text.h"
#include "framework/ui/tooltip.h"
#include "framework/ui/touch.h"
#include "framework/util/drawing.h"
#include "framework/util/log.h"
#include "match/batsman/batsman.h"
#include "match/flow/challenge_check.h"
#include "match/flow/challenge_clock.h"
#include "match/flow/table_events.h"
#include "match/hud/hud.h"
#include "match/hud/obj_goal_reminder.h"
#include "match/hud/popups/obj_popup_tap_shuffle.h"
#include "match/hud/tutorial/tutorial.h"
#include "match/meters/meter_events.h"
#include "match/meters/obj_ui_meter.h"
#include "match/specials/obj_game_intro_popup.h"
#include "match/specials/special_row.h"
#include "match/table/decks.h"
#include "match/table/table.h"
#include "services/analytics/career_events.h"

namespace kiv {

/// The last over's cards must have dissolved, or the deal would find their places taken.
bool eve_over_new::must_wait() const
{
    // A decided innings does not wait at all: the event runs, finds it decided and removes itself.
    return !innings(world()).decided && (par_over_step::must_wait() || world().exists<obj_card>());
}

void eve_over_new::run()
{
    Innings& state = innings(world());
    if (state.decided)
        return destroy();
    log(world(), "Starting new over");
    for (par_tooltip& tooltip : world().all<par_tooltip>())
        tooltip.close();

    // Taken before the over number is raised below, as it is 0 only until then.
    const bool first_over = state.over == 0;
    state.bowls = state.runsThisOver = state.sixesThisOver = 0;
    state.hitsThisOver.clear();
    // The first over keeps the bowler number the innings began with.
    if (!first_over)
        ++state.bowlerNumber;
    world().state<Decks>().deck_over = scr_deck_create_over(world());
    queue_steps(first_over);
    ++state.over;

    scr_text_redraw<par_text_local>(world());
    // The meter is replaced by a new one, so nothing of the last over's carries on.
    world().destroy<obj_ui_meter>();
    create<obj_ui_meter>(world());
    scr_player_anim_reset(world());
    update_balls_left(world());
    flush(world());
    destroy();
}

// Queues the over's steps in the order they are to happen; moving a line moves that step in play.
void eve_over_new::queue_steps(bool first_over)
{
    if (first_over)
        introduce_innings();
    else
        mat_event_create<eve_sleep>(world(), 1, QUEUED, 5_frames);
    mat_event_create<eve_deal_cards>(world(), 5, QUEUED);
    if (first_over && current_innings(world()).is20OB) {
        world().create<obj_game_intro_popup>(0, -500);
        queue_wait_for<obj_game_intro_popup>(world(), 10);
    }
    // Unqueued, so its delay of 210 runs beside the wait for the tap. The hint thus appears only
    // to a player who has not tapped by then.
    mat_event_create<eve_create_object>(world(), 210, UNQUEUED, object<obj_popup_tap_shuffle>);
    mat_event_create<eve_wait_for_screen_tap>(world(), 2, QUEUED);
    mat_event_create<eve_shuffle_cards>(world(), 2, QUEUED);
    if (first_over && scr_is_third_hardcoded_challenge(save_store(world())))
        queue_reveal_lesson();
    mat_event_create<eve_challenge_check_complete>(world(), 1, QUEUED);
    mat_event_create<eve_timers_reset>(world(), 1, QUEUED);
}

void eve_over_new::introduce_innings()
{
    create<obj_goal_reminder>(world());
    send_challenge_intro(world());
    queue_wait_for<obj_goal_reminder>(world(), 10);
}

void eve_over_new::queue_reveal_lesson()
{
    // The lesson needs the reveal card, which is added only if missing, so it is not held twice.
    // This is queued ahead of the deal, but the card is added at once, before deal_special_cards
    // runs.
    if (!scr_slot_has_special_card(world(), SPECIAL_REVEAL))
        current_innings(world()).specialCardsChosen.push_back(SPECIAL_REVEAL);
    mat_event_create<eve_create_tut>(world(), 1, QUEUED, TUT_PLAY_REVEAL);
    queue_wait_for<obj_tooltip_tutorial>(world(), 5);
}

void eve_deal_cards::run()
{
    mat_sound_play(world(), SND_DEAL);
    deal_next();
}

// Fills the first empty holder and calls itself again after a pause of 2, so the cards land one by
// one. With no empty holder left, the loop falls through to the special cards and the end.
void eve_deal_cards::deal_next()
{
    for (obj_card_holder& holder : world().all<obj_card_holder>()) {
        if (holder.myCard)
            continue;
        std::optional<CardValue> value = scr_deck_remove_top_card(world(), world().state<Decks>().deck_over);
        if (!value) {
            log(world(), "ERROR SPRITE NOT VALID WHEN DEALING");
            // With the deck run out, a random run card takes the place, as an empty holder would
            // make this repeat without end.
            value = world().random().pick(RUN_CARDS);
        }
        holder.myCard = world().create<obj_card>(holder.x, holder.y, *value);
        holder.myCard->scr_card_flip_to_front();
        return after(rs_alarm(2), [this] { deal_next(); });
    }
    deal_special_cards(world());
    end_after(rs_alarm(15));
}

void eve_wait_for_screen_tap::on_step()
{
    if (!listening_ || !screen_is_tapped(world()))
        return;
    // Stops a hint that has not appeared yet. The comparison of myObject spares pending events
    // that create something else.
    for (eve_create_object& pending : world().all<eve_create_object>())
        if (pending.myObject == &object<obj_popup_tap_shuffle>)
            pending.destroy();
    // The hint may already be on screen, in which case there is no pending event to stop.
    for (obj_popup_tap_shuffle& popup : world().all<obj_popup_tap_shuffle>())
        popup.close();
    sweep_new_over(world());
    destroy();
}

// Turns, gathers and scatters the cards as a chain of timers, each started when the one before has
// run out. Before scaling it lasts the flip time plus 16 + 35 + 51, which is 102 more than the
// flip.
void eve_shuffle_cards::run()
{
    constexpr double TURNED = anim_speed_card_flip + 1 + 15;
    constexpr double GATHERED = 35;
    constexpr double HOME = 51;
    // Locks the cards first, so none can be picked while they move.
    mat_event_create<eve_cards_deactivate_all>(world(), 0, UNQUEUED);
    flip_all_to_back(world());
    // Each wait is scaled on its own, as the cards' timers are at the other room speed.
    after(rs_alarm(TURNED), [this] {
        gather_cards(world(), 5.0s / 60);
        after(rs_alarm(GATHERED), [this] {
            scatter_cards(world(), Ease::in_out_cubic);
            after(rs_alarm(HOME), [this] {
                // The challenge clock is switched on only when the cards are home, so the shuffle
                // costs the player no time.
                for (obj_challenge_timer& clock : world().all<obj_challenge_timer>())
                    clock.on = true;
                destroy();
            });
        });
    });
}

} // namespace kiv
