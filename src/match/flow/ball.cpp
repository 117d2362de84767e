/*
 * Works out what a pair of cards is worth and returns it as a value, without touching the match.
 * The outcome picks the case, and each case sets only what differs from Ball's defaults: no runs,
 * a counted ball, both cards removed.
 */
#include "match/flow/ball.h"

namespace kiv {
namespace {

using enum Ball::Removes;

constexpr const char* DOT = ".";

Ball run_pair(Outcome outcome, CardValue card, const Delivery& delivery)
{
    // Outside the sweet spot a pair earns the runs of the card one lower; CARD_1 has none below it
    // and keeps its own.
    const CardValue hit = delivery.in_sweet_spot || card == CARD_1 ? card : static_cast<CardValue>(card - 1);
    // The overthrow goes by the card played, so a mistimed CARD_4 gets none.
    Ball ball{
        .outcome = outcome, .bat_runs = scr_card_get_runs(hit), .overthrow = delivery.overthrows && card < CARD_4};
    ball.label = std::to_string(ball.runs());
    return ball;
}

Ball no_ball(Outcome outcome, int bat_runs, std::string label)
{
    return {.outcome = outcome, .bat_runs = bat_runs, .no_ball = true, .counts = false, .label = std::move(label)};
}

} // namespace

Ball play_ball(CardValue a, CardValue b, const Delivery& delivery)
{
    const Outcome outcome = scr_determine_match_outcome(a, b);
    const bool free_hit = delivery.free_hit;
    switch (outcome) {
    case OUTCOME_NO_MATCH: return {.outcome = outcome, .label = DOT, .removes = nothing};
    case OUTCOME_SINGLE_BALL: {
        const int runs = scr_card_get_runs(a) + scr_card_get_runs(b);
        // The label leaves out the extra: 3 off the bat reads "3NB", while runs() gives 4.
        return no_ball(outcome, runs, std::to_string(runs) + "NB");
    }
    case OUTCOME_BALL_AND_HOWZAT: return no_ball(outcome, 0, "NB");
    case OUTCOME_DOUBLE_BALL: return no_ball(outcome, 0, "");
    case OUTCOME_SINGLE_HOWZAT: return {.outcome = outcome, .label = free_hit ? "" : DOT, .removes = the_howzat};
    case OUTCOME_SINGLE_RUNOUT: return {.outcome = outcome, .counts = free_hit};
    case OUTCOME_RUNOUT_HOWZAT:
        // A free hit makes this a counted dot and leaves both cards on the table.
        return {
            .outcome = outcome, .counts = free_hit, .label = free_hit ? DOT : "", .removes = free_hit ? nothing : both};
    case OUTCOME_DOUBLE_HOWZAT:
    case OUTCOME_DOUBLE_RUNOUT: return {.outcome = outcome, .label = free_hit ? DOT : ""};
    default: return run_pair(outcome, a, delivery);
    }
}

} // namespace kiv
