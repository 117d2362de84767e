/*
 * Takes an innings from its decision to the opening of the summary. In normal play end_innings
 * locks the table and queues eve_end_game, which waits for popups, counts the innings and queues
 * eve_go_to_game_summary, which waits for the batsman. Retiring skips both waits and does the same
 * work at once. Flags in the innings (decided, judged, counted) keep each stage from being done
 * twice when these paths meet.
 */
#include "match/flow/innings_end.h"

#include "career/progression/statistics.h"
#include "framework/ui/ctr_pause.h"
#include "framework/ui/transition.h"
#include "framework/util/log.h"
#include "match/batsman/batsman.h"
#include "match/flow/challenge_check.h"
#include "match/flow/ctr_game_gui.h"
#include "match/flow/over_start.h"
#include "match/flow/roles.h"
#include "match/meters/meter_events.h"
#include "match/specials/special_row.h"
#include "match/table/table.h"

namespace kiv {
namespace {

// Adds the innings to the statistics once. Retiring after eve_end_game has already counted it
// finds the flag set and adds nothing.
void count_innings(World& world)
{
    Innings& state = innings(world);
    if (state.counted)
        return;
    state.counted = state.judged = true;
    log(world, "eve_end_game complete");
    add_innings_to_statistics(save_store(world), state, current_innings(world).is20OB);
}

void resume_play(World& world)
{
    for (ctr_pause& pause : world.all<ctr_pause>())
        pause.resume();
}

} // namespace

void end_innings(World& world, double delay)
{
    Innings& state = innings(world);
    if (state.decided)
        return;
    state.decided = true;
    // From here to the summary's write, the end of the innings is one step for the save file.
    save_store(world).hold_for_innings_end();
    scr_card_deactivate_all(world);
    mat_event_create<eve_timers_pause>(world, 0, UNQUEUED);
    // Queued, so that entries already ahead of it get their turn first.
    mat_event_create<eve_end_game>(world, delay, QUEUED);
}

// Marks the innings as judged and writes to the slot in current_innings, which must still be that
// of this innings.
void record_result(World& world, ChallengeStatus status, int score)
{
    innings(world).judged = true;
    save_store(world).hold_for_innings_end();
    const int slot = current_innings(world).challengeCurrent;
    scr_challenge_set_status(save_store(world), slot, status);
    scr_challenge_set_score(save_store(world), slot, score);
}

void retire_hurt(World& world)
{
    resume_play(world);
    Innings& state = innings(world);
    // The last ball's check may still be a frame or two away.
    judge_challenge(world);
    // Skipped if the innings is decided, so its result stands.
    if (!state.decided) {
        state.decided = state.playerRetired = true;
        // Retiring wins only a career bash with runs on the board: 12 runs win with a score of 12,
        // while 0 runs fail.
        const bool won = state.runs > 0 && is_career_bash(current_challenge(world).type);
        record_result(world, won ? CHALLENGE_WON : CHALLENGE_FAILED, state.runs);
    }
    count_innings(world);
    scr_go_to_game_summary(world);
}

void scr_go_to_game_summary(World& world)
{
    // The in-game layer doubles as the guard: it is destroyed below, so a second call stops here.
    if (!world.exists<ctr_game_gui>())
        return;
    use_up_overthrows(world);
    current_innings(world).specialCardsChosen.clear();
    // Its on_destroy clears the rest of the innings away, which must be done before the signal
    // lets the summary open.
    world.destroy<ctr_game_gui>();
    scr_bg_overlay_enabled(world, true);
    world.state<MatchSignals>().innings_finished();
}

void eve_end_game::on_fire()
{
    par_event::on_fire();
    after(1_frames, [this] { poll(); });
}

void eve_end_game::poll()
{
    log(world(), "Can I end game yet?");
    // Tries again after a short pause as long as something holds the ending, or a sleep or wait
    // ahead of this entry is unfinished.
    if (world().exists<HoldsEnding>() || follows_unfinished<eve_sleep, eve_wait_object_not_exist>(*this))
        return after(rs_alarm(5), [this] { poll(); });
    // An over or a timer reset still waiting would carry play on after the end.
    mat_event_destroy<eve_over_new>(world());
    mat_event_destroy<eve_timers_reset>(world());
    count_innings(world());
    mat_event_create<eve_go_to_game_summary>(world(), 20, QUEUED);
    destroy();
}

void eve_go_to_game_summary::on_fire()
{
    par_event::on_fire();
    after(1_frames, [this] { poll(); });
}

void eve_go_to_game_summary::poll()
{
    if (!scr_player_anim_at_idle(world()))
        return after(rs_alarm(5), [this] { poll(); });
    // Once the batsman is idle, a further pause of 10 leaves his last pose on view.
    after(rs_alarm(10), [this] {
        scr_go_to_game_summary(world());
        destroy();
    });
}

} // namespace kiv
