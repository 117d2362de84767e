#pragma once

#include "career/series/challenge_slots.h"

namespace kiv {

/// The face of a challenge's card. Both are painted with (0, 0) at its top left corner.
inline constexpr Size CHALLENGE_FACE{560, 844};

/// What the player has to do.
void paint_chosen_challenge(Canvas& canvas, const Challenge& challenge);
/// What the player did.
void paint_won_challenge(Canvas& canvas, const Challenge& challenge);

} // namespace kiv
