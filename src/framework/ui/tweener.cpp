/*
 * Draws a picture, a text or both for a creator and sees to its own removal. exit() starts the
 * shrinking and arms the timer that destroys the element; a lost creator sets that off from
 * on_begin_step().
 */
#include "framework/ui/tweener.h"

#include "framework/util/strings.h"

namespace kiv {

obj_tweener::obj_tweener(Instance& made_by, const Sprite& picture, std::string text)
    : creator{made_by}, txt_string{std::move(text)}
{
    sprite_index = picture;
    depth = -400;
    runs_while_paused = true;
}

void obj_tweener::exit()
{
    constexpr Seconds SHRINK = 1.0s / 6;
    animate_to(image_xscale, 0, SHRINK, Ease::in_cubic);
    animate_to(image_yscale, 0, SHRINK, Ease::in_cubic);
    remove_after(rs_alarm(10));
}

void obj_tweener::on_begin_step()
{
    // exit() arms the timer, so the armed() test keeps this from restarting the shrinking every
    // frame.
    if (destroy_if_creator_nonexistent && !creator && !remove_timer_.armed())
        exit();
}

void obj_tweener::on_animation_end()
{
    if (!stop_at_animation_end)
        return;
    image_speed = 0;
    image_index = image_number() - 1;
}

void obj_tweener::on_draw(Canvas& canvas)
{
    Instance::on_draw(canvas);
    // The cosine narrows the text as if it turned: 0 leaves it at full size, a third of pi gives
    // half. The picture above is drawn without it.
    if (!txt_string.empty())
        canvas.draw_text(x, y, txt_string,
                         {.font = txt_font,
                          .color = txt_color,
                          .halign = txt_halign,
                          .valign = txt_valign,
                          .alpha = image_alpha,
                          .angle = image_angle,
                          .xscale = image_xscale * std::cos(xscale_sin),
                          .yscale = image_yscale * std::cos(yscale_sin)});
}

obj_tweener& create_text_element(Instance& creator, double x, double y, std::string text, double points, Color color)
{
    obj_tweener& element = mat_tweener_create(creator, x, y, {}, std::move(text));
    element.txt_font = fnt_display;
    element.txt_color = color;
    // The size lives in the image scale, so an animation that ends at 1, such as tween_pop(),
    // would resize the text.
    element.image_scale().set(scr_rararerov_font_size(points));
    return element;
}

} // namespace kiv
