/*
 * Lists the results of a turn, the eight equal pairs first in card order and then the mixed ones;
 * the label table follows the same numbering.
 */
#pragma once

#include "match/table/card_value.h"

namespace kiv {

/// What a turned pair means.
enum Outcome {
    OUTCOME_1_RUN,
    OUTCOME_2_RUNS,
    OUTCOME_3_RUNS,
    OUTCOME_4_RUNS,
    OUTCOME_6_RUNS,
    OUTCOME_DOUBLE_HOWZAT,
    OUTCOME_DOUBLE_RUNOUT,
    OUTCOME_DOUBLE_BALL,
    OUTCOME_BALL_AND_HOWZAT,
    OUTCOME_RUNOUT_HOWZAT,
    OUTCOME_SINGLE_RUNOUT,
    OUTCOME_SINGLE_HOWZAT,
    OUTCOME_SINGLE_BALL,
    OUTCOME_NO_MATCH,
};

Outcome scr_determine_match_outcome(CardValue a, CardValue b);
std::string_view outcome_label(Outcome outcome);

} // namespace kiv
