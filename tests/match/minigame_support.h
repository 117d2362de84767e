#pragma once

#include "match/minigames/obj_drs_minigame.h"
#include "match/minigames/obj_runout_minigame.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {

/// An innings that is about to run between the wickets.
class RunOutMatch : public TestMatch {
public:
    using TestMatch::TestMatch;

    /// Turns a RUN OUT with that card, and waits for the minigame.
    obj_runout_minigame& run(CardValue with = CARD_2)
    {
        turn_pair(CARD_RUN_OUT, with);
        return await<obj_runout_minigame>(100);
    }

    std::vector<obj_card_minigame*> cards()
    {
        std::vector<obj_card_minigame*> found;
        for (obj_card_minigame& card : world().all<obj_card_minigame>())
            found.push_back(&card);
        return found;
    }

    std::vector<std::string_view> faces()
    {
        std::vector<std::string_view> names;
        for (const obj_card_minigame* card : cards())
            names.push_back(card->faceValue.name());
        return names;
    }

    /// Waits for the cards to take a pick, gives the first that face, and taps it.
    void pick(const MinigameFace& face)
    {
        step_until([this] { return !cards().empty() && cards().front()->is_active; }, 400);
        cards().front()->faceValue = face;
        tap(*cards().front());
    }

    /// Runs until the minigame has given its result.
    void settle()
    {
        step_until([this] { return !world().exists<obj_runout_minigame>(); }, 400);
    }

    /// Runs the minigame to the review's panel, picking a RUN OUT.
    obj_drs_minigame& run_out_to_review()
    {
        run();
        pick(CARD_RUN_OUT);
        return await<obj_drs_minigame>(300);
    }
};

} // namespace kiv
