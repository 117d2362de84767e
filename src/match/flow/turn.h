#pragma once

#include "match/table/card.h"

namespace kiv {

/// A tap on a card: the turn's first card starts the meter, and its second stops it and has the pair judged.
void pick_card(obj_card& card);

} // namespace kiv
