/*
 * Decides whether the challenge is won, failed or still open, and what happens next. verdict_on
 * only reads the innings and the save; judge_challenge acts on its answer by recording the result
 * and ending the innings. The event judges first and then, if the innings is undecided, ends it
 * for want of overs, closes the over or readies the cards for the next pair.
 */
#include "match/flow/challenge_check.h"

#include "career/progression/statistics.h"
#include "framework/util/log.h"
#include "match/flow/counters.h"
#include "match/flow/innings_end.h"
#include "match/flow/table_events.h"
#include "services/achievements/achievements.h"

namespace kiv {
namespace {

struct Verdict {
    ChallengeStatus status = CHALLENGE_OPEN;
    int score = 0;
};

// Not won means still open. A challenge that can be lost has to return FAILED itself.
Verdict won_if(bool won, int score = 0)
{
    return {won ? CHALLENGE_WON : CHALLENGE_OPEN, score};
}

// Its score stays 0, so a failure is recorded with 0 whatever was made.
constexpr Verdict FAILED{CHALLENGE_FAILED};

void log_challenge(World& world, std::optional<ChallengeType> type)
{
    if (!type)
        log(world, "ERROR Unknown challenge type!");
    else if (type == CHAL_AVG)
        log(world, "Is ", innings(world).runs, " higher than ", innings(world).averageToBeat, "?");
    else if (type == CHAL_SIXES_IN_SAME_OVER || type == CHAL_PREVIOUS_INNINGS || type == CHAL_TARGET_TIMED)
        log(world, scr_get_challenge_name(type));
    else
        log(world, "Challenge is ", type == CHAL_BASH_20 ? "CHAL_BASH_20" : scr_get_challenge_name(type));
}

Verdict verdict_on(const Challenge& challenge, const Innings& state, const SaveStore& save)
{
    // Without a known type the challenge stays open.
    if (!challenge.type)
        return {};
    const int runs = state.runs;
    const double target = challenge.target;
    const bool over_complete = scr_over_is_over(state);
    switch (*challenge.type) {
    // Reaching the target after the limit's last over leaves this open, not failed.
    case CHAL_TARGET: return won_if(runs >= target && state.over <= challenge.limit, runs);
    case CHAL_SIXES: return won_if(state.sixesThisGame >= target);
    case CHAL_FOURS: return won_if(state.foursThisGame >= target);
    case CHAL_BOUNDRIES: return won_if(state.foursThisGame + state.sixesThisGame >= target);
    case CHAL_50: return won_if(runs >= 50, runs);
    case CHAL_100: return won_if(runs >= 100, runs);
    // Drawing level is not enough: an average of 30 needs 31.
    case CHAL_AVG: return won_if(runs > state.averageToBeat);
    case CHAL_HIGHSCORE: return won_if(runs > scr_get_player_highscore(save, SECTION_PROFILE), runs);
    case CHAL_PREVIOUS_INNINGS: return won_if(runs > target, runs);
    // Waits for the end of the over, even if the target is reached on its second ball.
    case CHAL_RUNS_IN_OVER: return won_if(over_complete && state.runsThisOver >= target);
    case CHAL_SIXES_IN_SAME_OVER: return won_if(over_complete && state.sixesThisOver >= target, state.sixesThisOver);
    // A revealed howzat fails this before the runs are looked at.
    case CHAL_RUNS_WITHOUT_HOWZAT: return state.howzatRevealedThisGame ? FAILED : won_if(runs >= target, runs);
    case CHAL_BALLS:
        // With a target of 20, 19 runs fail once no balls remain, but 20 runs on the last ball
        // win.
        return runs < target && scr_get_balls_remaining(state, challenge) <= 0 ? FAILED : won_if(runs >= target);
    case CHAL_TARGET_TIMED: return runs < target && state.challengeSeconds <= 0 ? FAILED : won_if(runs >= target, runs);
    case CHAL_BASH_5:
    case CHAL_BASH_10:
    case CHAL_BASH_15:
    case CHAL_BASH_20: break;
    }
    // Reached by the bash challenges alone. They are settled when the last over is complete: any
    // runs win, none fails.
    const bool batted_through = over_complete && state.over >= scr_get_total_overs(challenge.type);
    return batted_through && runs == 0 ? FAILED : won_if(batted_through, runs);
}

} // namespace

void judge_challenge(World& world)
{
    Innings& state = innings(world);
    // Both a lost turn and the queued check can ask, so a verdict already given must stand.
    if (state.judged)
        return;
    SaveStore& save = save_store(world);
    const Challenge challenge = current_challenge(world);
    log_challenge(world, challenge.type);
    const Verdict verdict = verdict_on(challenge, state, save);
    if (verdict.status == CHALLENGE_OPEN)
        return log(world, "Challenge NOT complete");

    log(world, "Challnge COMPLETE");
    // A failure needs no balls remaining, so one remaining means the chase was won.
    if (challenge.type == CHAL_BALLS && scr_get_balls_remaining(state, challenge) == 1)
        mat_achievement_unlock(world, ach_runs_chase_last_ball);
    record_result(world, verdict.status, verdict.score);
    mat_event_create<eve_cards_deactivate_all>(world, 1, QUEUED);
    end_innings(world, 5);
}

void eve_challenge_check_complete::on_fire()
{
    par_event::on_fire();
    judge_challenge(world());
    // Read after the judging, so that a verdict just reached also stops play.
    if (!innings(world()).decided)
        play_on();
    destroy();
}

void eve_challenge_check_complete::play_on()
{
    // The overs can run out with the challenge still open, and the innings must end all the same.
    if (scr_game_is_over(world())) {
        end_innings(world(), 5);
    } else if (scr_over_is_over(innings(world()))) {
        // No activation is requested here, as the over is complete; in mid-over the cards are
        // turned to the back first and then activated.
        mat_event_create<eve_cards_flip_to_front>(world(), 1, QUEUED);
    } else {
        mat_event_create<eve_cards_flip_to_back>(world(), 1, QUEUED);
        request_activation(world(), 2);
    }
}

} // namespace kiv
