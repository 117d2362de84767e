#pragma once

#include "career/specials/special_kind.h"
#include "framework/save/save_store.h"

namespace kiv {

/// The most special cards that may be taken into an innings.
constexpr int scr_get_max_special_slots()
{
    return 4;
}

int special_cards_owned(const SaveStore& save, SpecialKind kind);

/// Gives the player a card, and saves.
void scr_inc_special_card(World& world, SpecialKind kind);
/// Takes a card from the stock, in memory, if there is one.
void take_special_card(SaveStore& save, SpecialKind kind);

/// Every ownable kind once: those in stock first.
std::vector<SpecialKind> specials_owned_first(const SaveStore& save);

/// The frame of spr_special_card_counter that shows a tick.
inline constexpr int COUNTER_TICK_FRAME = 10;

/// Its frame for a stock of at least one.
constexpr int counter_frame(int owned)
{
    return std::min(owned, COUNTER_TICK_FRAME) - 1;
}

} // namespace kiv
