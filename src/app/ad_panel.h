#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Covers the screen with the plain panel that stands where an ad would play.
void draw_ad_panel(Canvas& canvas, Size screen, const AdOnScreen& ad);

} // namespace kiv
