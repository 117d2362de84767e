/*
 * Gives buttons their animation, input response and life cycle. A button grows in and becomes
 * active by timer, answers the pointer by changing scale and frame, and on exit shrinks away until
 * a second timer destroys it. The animations take their easing and timing from the style table, so
 * a child can retime a button without replacing its methods.
 */
#include "framework/ui/button.h"

#include "framework/sound/sound.h"
#include "framework/util/log.h"

namespace kiv {
namespace {

// These values are the frame numbers in the button's sprite, so their order must match the
// picture.
enum ImageFrame { FRAME_AT_REST, FRAME_POINTER_OVER, FRAME_PRESSED };

} // namespace

par_button::par_button()
{
    depth = -500;
}

par_button::~par_button() = default;

void par_button::on_create()
{
    if (use_tweening)
        enter();
    else
        is_active = true;
}

void par_button::set_label(std::string_view text, double points, Color color)
{
    text_string = casify(text);
    text_style = {.scale = scr_rararerov_font_size(points), .color = color};
}

void par_button::tween(AnimationId& slot, double& property, double from, double to, Style which, Play play)
{
    const auto& [ease, duration, delay] = styles_[which];
    // Two animations on one property would fight over it, so the slot's last one is stopped first.
    animations().stop(slot);
    slot = animate(property, from, to, duration, ease, delay, play);
}

void par_button::tween_scale(Size from, double to, Style which, Play play)
{
    tween(xscale_tween_, xscale, from.width, to, which, play);
    tween(yscale_tween_, yscale, from.height, to, which, play);
}

void par_button::tween_alpha(double from, double to, Style which)
{
    tween(alpha_tween_, image_alpha, from, to, which, Play::once);
}

void par_button::scale_to(double scale, Style which, Play play)
{
    // A finger lifted from a button that is on its way out must not bring it back.
    if (use_tweening && !leaving_)
        tween_scale({xscale, yscale}, scale, which, play);
}

void par_button::on_press()
{
    if (use_image_index)
        image_index = FRAME_PRESSED;
    // With the default values the button dips to 1 - 2 * 0.1 = 0.8, twice as far as the 0.9 it
    // takes under the pointer.
    scale_to(scale_normal - 2 * scale_modify, STYLE_POINTER_IN, Play::bounce);
}

void par_button::on_pointer_in()
{
    if (use_image_index)
        image_index = FRAME_POINTER_OVER;
    scale_to(scale_normal - scale_modify, STYLE_POINTER_IN);
}

void par_button::on_pointer_out()
{
    if (use_image_index)
        image_index = FRAME_AT_REST;
    scale_to(scale_normal, STYLE_POINTER_OUT);
}

void par_button::on_pointer_release()
{
    if (direct_release)
        click();
}

void par_button::click()
{
    if (lock_timer_.armed())
        return;
    // Armed before on_click() runs, so a second click arriving during the handler is ignored too.
    if (click_lock)
        lock_timer_.arm(5_frames);
    on_click();
}

void par_button::on_click()
{
    if (button_sound_release)
        mat_sound_play(world(), *button_sound_release);
    if (use_image_index)
        image_index = is_over ? FRAME_POINTER_OVER : FRAME_AT_REST;
}

void par_button::enter()
{
    // Uses the same duration as the tweens below, so input starts as the growth ends. A delay set
    // in the style isn't counted.
    activate_after(style(STYLE_ENTER).duration);
    tween_scale({0.5, 0.5}, scale_normal, STYLE_ENTER);
    // The current alpha is passed as the target before the fade starts, so a button made half
    // transparent fades in to that value.
    tween_alpha(0, image_alpha, STYLE_ENTER);
}

void par_button::exit()
{
    // Set first, so that neither a pointer event nor a late activate() can revive the button. The
    // pending activation is cancelled for the same reason.
    leaving_ = true;
    cancel_activation();
    is_active = false;
    deactivate();
    tween_scale({xscale, yscale}, 0, STYLE_EXIT);
    tween_alpha(image_alpha, 0, STYLE_EXIT);
    remove_after(style(STYLE_EXIT).duration);
}

void par_button::activate()
{
    is_active = !leaving_;
    animation_finished = true;
}

void par_button::restore()
{
    scale_to(scale_normal, STYLE_RESTORE);
}

void par_button::show()
{
    log(world(), name(), " > SHOW");
    if (use_tweening) {
        // Grows from the present scale, so showing a button halfway through hiding doesn't make it
        // jump. Once exit() has begun, this does nothing.
        scale_to(scale_normal, STYLE_SHOW);
        activate_after(style(STYLE_SHOW).duration);
    } else {
        visible = true;
        activate();
    }
}

void par_button::hide()
{
    log(world(), name(), " > HIDE");
    // Input stops at once, before the shrinking ends. Unlike exit(), this leaves the button in
    // place for show().
    deactivate();
    if (use_tweening)
        scale_to(0, STYLE_HIDE);
    else
        visible = false;
}

void par_button::on_draw(Canvas& canvas)
{
    SpriteStyle picture = sprite_style();
    picture.xscale = xscale;
    picture.yscale = yscale;
    canvas.draw_sprite(sprite_index, x, y, picture);
    if (text_string.empty())
        return;
    TextStyle label = text_style;
    // The label follows the horizontal scale alone, so it grows and shrinks with the picture but
    // is never stretched.
    label.scale *= xscale;
    label.angle += image_angle;
    canvas.draw_text(x, y - 2, text_string, label);
}

} // namespace kiv
