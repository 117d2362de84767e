#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Draws the text over eight copies of itself in the outline colour.
void mat_draw_text_outline(Canvas& canvas, double x, double y, std::string_view text, const TextStyle& style,
                           double outline_width, Color outline_color);

/// Draws the left `fraction` (0 to 1) of a picture, with the picture's origin at (x, y).
void draw_sprite_filled(Canvas& canvas, const Sprite& sprite, double x, double y, double fraction,
                        const SpriteStyle& style = {});

/// What to hand to Canvas::draw_sprite_part.
struct ClippedSprite {
    Box part;
    Point corner;
};

/// The part of a picture of that size, scaled and centred on a point, that lies between two vertical bounds.
ClippedSprite get_sprite_draw_variables(double left, double right, double scale, Size size, Point centre);

/// Releases unused textures and has every cached image drawn afresh.
void flush(World& world);

} // namespace kiv
