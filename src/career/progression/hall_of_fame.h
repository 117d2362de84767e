#pragma once

#include "framework/save/save_store.h"

namespace kiv {

bool hof_slot_is_empty(const SaveStore& save, Section section);

/// Enters the character in the hall of fame if he earns a place, and clears the way for a new one, in one write.
/// Cards, options and achievements are the player's, and stay.
void scr_player_retire(World& world);

/// Retires the character if his last series has been won.
void retire_if_career_finished(World& world);

} // namespace kiv
