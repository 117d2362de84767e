/*
 * Runs the fades on fixed delays and leaves after 3.2 s, or sooner at a press.
 */
#include "screens/start/obj_splash.h"

#include "framework/screen/anchors.h"
#include "services/analytics/analytics.h"

namespace kiv {

void obj_splash::on_create()
{
    image_alpha = 0;
    animate(image_alpha, 0, 1, 0.5s, Ease::linear, 0.1s);
    animate(image_alpha, 1, 0, 0.5s, Ease::linear, 2s);
    leave_.arm(3.2s);
    send_analytics(world(), "Splash_VLM");
}

void obj_splash::on_step()
{
    // Arming the same timer again replaces the long wait, so there is one departure.
    if (world().pointer().pressed)
        leave_.arm(1_frames);
}

void obj_splash::on_draw(Canvas& canvas)
{
    canvas.draw_sprite("bg_splash", 0, 0, {.alpha = image_alpha});
    canvas.draw_sprite("spr_splash_logo", XC, YC, {.alpha = image_alpha});
}

} // namespace kiv
