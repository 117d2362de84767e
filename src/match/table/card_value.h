/*
 * Numbers the cards consecutively from 12, so that value - CARD_1 is the index into the tables of
 * runs and pictures, which must keep the enum's order.
 */
#pragma once

#include "platform/engine/sprite.h"

namespace kiv {

enum CardValue { CARD_1 = 12, CARD_2, CARD_3, CARD_4, CARD_6, CARD_HOWZAT, CARD_RUN_OUT, CARD_NO_BALL };

inline constexpr std::array ALL_CARDS{CARD_1, CARD_2, CARD_3, CARD_4, CARD_6, CARD_HOWZAT, CARD_RUN_OUT, CARD_NO_BALL};
inline constexpr std::array RUN_CARDS{CARD_1, CARD_2, CARD_3, CARD_4, CARD_6};

constexpr int scr_card_get_runs(CardValue value)
{
    // The last three entries are not given and so are 0, which is how is_run_card tells HOWZAT,
    // RUN OUT and NO BALL from runs.
    constexpr std::array<int, ALL_CARDS.size()> RUNS{1, 2, 3, 4, 6};
    return RUNS[value - CARD_1];
}

constexpr bool is_run_card(CardValue value)
{
    return scr_card_get_runs(value) > 0;
}

inline const Sprite& card_face(CardValue value)
{
    static constexpr Sprite FACES[] = {"spr_card_1", "spr_card_2",      "spr_card_3",      "spr_card_4",
                                       "spr_card_6", "spr_card_howzat", "spr_card_runout", "spr_card_ball"};
    return FACES[value - CARD_1];
}

} // namespace kiv
