/*
 * Classifies two turned cards, in either order, and names the result. Both tables are indexed by
 * enum number, so they must follow the order of CardValue and Outcome.
 */
#include "match/table/outcome.h"

namespace kiv {
namespace {

/// In the order of the card values.
constexpr std::array PAIRS{OUTCOME_1_RUN,  OUTCOME_2_RUNS,        OUTCOME_3_RUNS,        OUTCOME_4_RUNS,
                           OUTCOME_6_RUNS, OUTCOME_DOUBLE_HOWZAT, OUTCOME_DOUBLE_RUNOUT, OUTCOME_DOUBLE_BALL};

constexpr std::array LABELS{"1 Run",         "2 Runs",        "3 Runs",      "4 Runs",          "6 Runs",
                            "Double Howzat", "Double Runout", "Double Ball", "Ball and Howzat", "Runout Howzat",
                            "Single Runout", "Single Howzat", "Single Ball", "No Match"};

} // namespace

Outcome scr_determine_match_outcome(CardValue a, CardValue b)
{
    const auto has = [=](CardValue value) { return a == value || b == value; };
    // Two HOWZATs give 17 - 12 = 5, OUTCOME_DOUBLE_HOWZAT. Past this test the cards differ.
    if (a == b)
        return PAIRS[a - CARD_1];
    if (has(CARD_NO_BALL) && has(CARD_HOWZAT))
        return OUTCOME_BALL_AND_HOWZAT;
    // Tested before a lone NO BALL, so RUN OUT with NO BALL is a single runout.
    if (has(CARD_RUN_OUT))
        return has(CARD_HOWZAT) ? OUTCOME_RUNOUT_HOWZAT : OUTCOME_SINGLE_RUNOUT;
    if (has(CARD_HOWZAT))
        return OUTCOME_SINGLE_HOWZAT;
    return has(CARD_NO_BALL) ? OUTCOME_SINGLE_BALL : OUTCOME_NO_MATCH;
}

std::string_view outcome_label(Outcome outcome)
{
    return LABELS[outcome];
}

} // namespace kiv
