/*
 * Canvas helpers that keep no state of their own: each works out offsets or a crop from its
 * arguments, and the sprite's scaled origin or the visible bounds decide where the part goes.
 */
#include "framework/util/drawing.h"

#include "framework/util/log.h"

namespace kiv {

void mat_draw_text_outline(Canvas& canvas, double x, double y, std::string_view text, const TextStyle& style,
                           double outline_width, Color outline_color)
{
    TextStyle outline = style;
    outline.color = outline_color;
    for (int direction = 45; direction <= 360; direction += 45)
        canvas.draw_text(x + outline_width * std::cos(radians(direction)),
                         y - outline_width * std::sin(radians(direction)), text, outline);
    canvas.draw_text(x, y, text, style);
}

void draw_sprite_filled(Canvas& canvas, const Sprite& sprite, double x, double y, double fraction,
                        const SpriteStyle& style)
{
    // Without a picture nothing is drawn. The part is placed by its top left corner, so the origin
    // is taken off, scaled.
    if (const Picture* picture = canvas.picture(sprite))
        canvas.draw_sprite_part(sprite, {0, 0, picture->size.width * fraction, picture->size.height},
                                x - picture->origin.x * style.xscale, y - picture->origin.y * style.yscale, style);
}

ClippedSprite get_sprite_draw_variables(double left, double right, double scale, Size size, Point centre)
{
    const Box whole = Box::around(centre, {size.width * scale, size.height * scale});
    const double from = std::max(left, whole.left);
    // Never less than `from`, so a picture outside the bounds gives a part of no width. A width of
    // 100 at scale 2 around x 200 spans 100 to 300; bounds 150 and 250 give the part 25 to 75.
    const double to = std::max(from, std::min(right, whole.right));
    return {{(from - whole.left) / scale, 0, (to - whole.left) / scale, size.height}, {from, whole.top}};
}

void flush(World& world)
{
    log(world, "Flushing textures");
    world.canvas().flush();
}

} // namespace kiv
