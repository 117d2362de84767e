#pragma once

#include "platform/engine/canvas.h"

namespace kiv {

/// Marks the chosen skin or side. The tick is the last frame of the card counter.
inline void draw_choice_tick(Canvas& canvas, double x, double y)
{
    constexpr Sprite COUNTER = "spr_special_card_counter";
    if (const Picture* counter = canvas.picture(COUNTER))
        canvas.draw_sprite(COUNTER, x, y, {.frame = counter->frames - 1});
}

} // namespace kiv
