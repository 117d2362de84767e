#pragma once

#include "career/series/series.h"
#include "career/specials/inventory.h"
#include "screens/pregame/challenge_tiles.h"
#include "screens/pregame/picker.h"
#include "screens/pregame/pregame_buttons.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {

/// An English batsman on his way to the pregame. He has read the picker's tooltip.
class PregameGame : public TestGame {
public:
    explicit PregameGame(const HeadlessOptions& options = {}, int series = 10) : TestGame{options}
    {
        clear_room();
        mat_dataset_set(save(), SECTION_PROFILE, PROFILE_NAME, "ada");
        mat_dataset_set(save(), SECTION_PROFILE, PROFILE_SKIN, 0);
        mat_dataset_set(save(), SECTION_PROFILE, PROFILE_TEAM, TEAM_ENGLAND);
        mat_dataset_set(save(), SECTION_SERIES, SERIES_NUMBER, series);
        mat_dataset_set(save(), SECTION_OPTIONS, FLAG_PREGAME_SCROLL_INTRO, 1);
    }

    /// Fills the six slots with one challenge, against India in the top row.
    void deal(Challenge challenge, Team bottom_row = TEAM_INDIA)
    {
        for (int slot = 1; slot <= SERIES_SLOTS; ++slot) {
            challenge.team = slot <= 3 ? TEAM_INDIA : bottom_row;
            scr_challenge_set(save(), slot, challenge);
        }
    }

    void give(std::initializer_list<SpecialKind> cards)
    {
        for (const SpecialKind kind : cards)
            scr_inc_special_card(world(), kind);
    }

    /// Enters the pregame and waits until its cards take a tap.
    void open()
    {
        enter(rm_pregame);
        step_until([this] { return the<btn_challenge_card>().is_active; });
    }

    void choose(int slot)
    {
        for (btn_challenge_card& card : world().all<btn_challenge_card>())
            if (card.challengeNumber == slot)
                return tap(card);
        FAIL() << "slot " << slot << " has no card";
    }

    /// Opens the pregame, chooses a challenge, and waits for the picker to come to rest.
    void open_picker()
    {
        open();
        choose(1);
        step_until([this] { return the<obj_card_special_scroll>().x == 375; });
    }

    obj_card_special_scroll& card(SpecialKind kind)
    {
        for (obj_card_special_scroll& each : world().all<obj_card_special_scroll>())
            if (each.special == kind)
                return each;
        throw std::runtime_error{"the picker lacks a card"};
    }

    int option(int key) { return mat_dataset_get_int(save(), SECTION_OPTIONS, key); }
};

} // namespace kiv
