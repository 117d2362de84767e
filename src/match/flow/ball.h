#pragma once

#include "match/table/outcome.h"

#include <string>

namespace kiv {

/// What else bears on a pair.
struct Delivery {
    bool free_hit = false;
    /// Always true against pace.
    bool in_sweet_spot = true;
    bool overthrows = false;
};

/// What a pair does to the score book and to the table.
struct Ball {
    enum class Removes { nothing, the_howzat, both };

    Outcome outcome = OUTCOME_NO_MATCH;
    /// Off the bat, without the extras.
    int bat_runs = 0;
    bool overthrow = false;
    bool no_ball = false;
    /// False for a no ball, and for a run-out chance, which the minigame counts.
    bool counts = true;
    /// For the over's list; empty for none.
    std::string label{};
    Removes removes = Removes::both;

    int runs() const { return bat_runs + overthrow + no_ball; }
};

Ball play_ball(CardValue a, CardValue b, const Delivery& delivery);

} // namespace kiv
