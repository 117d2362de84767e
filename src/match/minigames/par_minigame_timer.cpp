/*
 * Takes drain() off time_left on each step while started, draws the rest as a bar, and at zero
 * stops itself before calling time_out.
 */
#include "match/minigames/par_minigame_timer.h"

namespace kiv {

void par_minigame_timer::on_step()
{
    if (stopped)
        return;
    time_left -= drain();
    if (time_left > 0)
        return;
    time_left = 0;
    // Stopping first keeps the next step from calling time_out again while the bar is still shown.
    stop();
    time_out();
}

void par_minigame_timer::on_draw(Canvas& canvas)
{
    constexpr Sprite MARKER = "spr_runout_game_timer_marker";
    const Size bar = canvas.sprite_size(sprite_index);
    // It grows about its middle, though its pictures hang from their top left corners.
    const Transform place = Transform::place(x + bar.width / 2, y + bar.height / 2, image_xscale, image_yscale) *
                            Transform::shift(-bar.width / 2, -bar.height / 2);
    // A bar 400 wide with time_left at 0.25 is filled for 100.
    const double filled = bar.width * time_left;
    canvas.transformed(place, [&] {
        canvas.draw_sprite(sprite_index, 0, 0, {.alpha = image_alpha});
        if (filled > 0)
            canvas.draw_sprite_part(front_, {0, 0, filled, bar.height}, 0, 0, {.alpha = image_alpha});
        canvas.draw_sprite(MARKER, filled, bar.height / 2, {.alpha = image_alpha});
    });
}

} // namespace kiv
