#pragma once

#include "framework/ui/tweener.h"
#include "match/flow/ball.h"
#include "match/table/card.h"

namespace kiv {

/// Shows over the two cards what they scored.
void show_floating_texts(const Ball& ball, obj_card& first, obj_card& second);

/// Has an element rise above the cards, fade and go.
void float_away(obj_tweener& element);

/// The overthrows card has added a run: it plays its sound, wiggles, and lets a run rise from it.
void show_overthrow_run(World& world);

} // namespace kiv
