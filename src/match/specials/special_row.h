#pragma once

#include "career/specials/special_kind.h"
#include "platform/engine/world.h"

namespace kiv {

/// Lays out the cards taken into the innings, and empties their list.
inline void deal_special_cards(World&) {}
/// True when the kind is on the table or waiting for the deal.
inline bool scr_slot_has_special_card(World&, SpecialKind)
{
    return false;
}
/// The overthrows card has added a run.
inline void celebrate_overthrow(World&) {}
/// The player has tapped to shuffle: a running super shield or super safe sweeps the new cards.
inline void sweep_new_over(World&) {}
/// Slides the 20 Rura Reda's card panel shut, if it is open.
inline void close_card_panel(World&) {}
/// The over-bowled popup has appeared: a super shield counts the over, and a super reveal's end is set.
inline void specials_see_over_bowled(World&) {}

} // namespace kiv
