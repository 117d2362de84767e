#pragma once

#include "career/specials/special_kind.h"
#include "platform/engine/world.h"

namespace kiv {

class obj_card_special;

/// The 20 Rura Reda's three places for passive cards, right of the play-cards card. A card leaving the table
/// empties its place.
struct PassiveSlots {
    static constexpr int COUNT = 3;
    std::array<Handle<obj_card_special>, COUNT> passiveCards;

    /// True when a card of that kind lies in one of them.
    bool holds(SpecialKind kind) const;
    /// Puts the card in the first empty place and moves it there; with none left, to the last place's spot.
    void take(obj_card_special& card);
};

/// Lays out the cards taken into the innings, and empties their list.
void deal_special_cards(World& world);
/// True when the kind is on the table or waiting for the deal.
bool scr_slot_has_special_card(World& world, SpecialKind kind);
/// The overthrows card has added a run.
void celebrate_overthrow(World& world);
/// The player has tapped to shuffle: a running super shield or super safe sweeps the new cards.
void sweep_new_over(World& world);
/// Slides the 20 Rura Reda's card panel shut, if it is open.
void close_card_panel(World& world);
/// The over-bowled popup has appeared: a super shield counts the over, and a super reveal's end is set.
void specials_see_over_bowled(World& world);
/// The game is pausing: the cards' sparkles go, and come back with play.
void clear_special_card_sparkles(World& world);
/// The innings is over: an overthrows card in play is used up, once.
void use_up_overthrows(World& world);

} // namespace kiv
