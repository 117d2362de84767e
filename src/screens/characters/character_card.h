#pragma once

#include "career/teams/teams.h"

namespace kiv {

inline constexpr Size CHARACTER_CARD{900, 1380};

/// Paints the character of a save section in his side's colours, with (0, 0) at the card's top left corner.
void paint_character_card(Canvas& canvas, const SaveStore& save, Section section, Team team);

} // namespace kiv
