#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Hides the screen from which the store was opened.
inline void draw_store_backdrop(Canvas& canvas)
{
    canvas.draw_sprite_stretched("bg_store", ROOM);
}

} // namespace kiv
