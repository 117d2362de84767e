#pragma once

#include "match/table/card.h"

namespace kiv {

struct Table {
    /// The cards turned in this turn. A card that was picked and then removed leaves an empty handle.
    std::optional<Handle<obj_card>> firstCard;
    std::optional<Handle<obj_card>> secondCard;
    /// A debugging aid: every card draws its face.
    bool faces_shown = false;
};

inline Table& table(World& world)
{
    return world.state<Table>();
}

/// Six columns of three, column by column.
void create_card_holders(World& world);

// These reach the special cards too.
void scr_card_activate_all(World& world);
void scr_card_deactivate_all(World& world);

void scr_card_reset_memory(World& world);
bool scr_card_type_exists(World& world, CardValue value);
/// False when the turn cannot be completed for want of cards.
bool a_pair_is_left(World& world);

void flip_all_to_front(World& world);
void flip_all_to_back(World& world);

// The two halves of a shuffle.
/// Heaps the cards in the middle of the table.
void gather_cards(World& world, Seconds delay);
/// Deals their values anew and sends them back to their places.
void scatter_cards(World& world, Ease ease);

} // namespace kiv
