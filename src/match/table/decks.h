#pragma once

#include "career/bowlers/bowler_table.h"
#include "match/table/card_value.h"
#include "platform/engine/world.h"

namespace kiv {

/// Cards, top first.
using Deck = std::deque<CardValue>;

struct Decks {
    /// Overs copy cards from it, so it never changes but for its order.
    Deck deck_batsman;
    /// What is still to be dealt of this over.
    Deck deck_over;
};

inline constexpr int CARDS_PER_OVER = 18;

void scr_init_player_deck(World& world);
Deck scr_deck_create_bowler(World& world, BowlerType type);

/// The deck of the over that is about to start: eight cards of its bowler's and ten of the batsman's.
Deck scr_deck_create_over(World& world);

/// None, with a line in the log, from an empty deck.
std::optional<CardValue> scr_deck_remove_top_card(World& world, Deck& deck);

} // namespace kiv
