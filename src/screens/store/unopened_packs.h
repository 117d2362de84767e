#pragma once

#include "services/purchases/ctr_mat_iap.h"

namespace kiv {

// A bought pack waits its turn until its last card has been shown. The store's answer can come at any time, so a pack
// is opened only in the pregame or the mode choice, and never interrupts an innings or another pack.

/// Closes the store, and shows the pack as soon as it can be.
void receive_pack(World& world, const GrantedPack& pack);
/// Shows the oldest waiting pack, if there is one and this is the moment.
void show_next_pack(World& world);
/// The pack on show has no card left: on to the next, or to a fresh pregame.
void finish_pack(World& world);

} // namespace kiv
