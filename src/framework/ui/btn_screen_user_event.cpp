/*
 * Lays an invisible button over the whole room, which turns the first press into a call of the
 * stored callback and then destroys itself.
 */
#include "framework/ui/btn_screen_user_event.h"

#include "framework/screen/anchors.h"
#include "framework/util/colors.h"
#include "framework/util/profile.h"

namespace kiv {

void btn_screen_user_event::on_create()
{
    par_button::on_create();
    depth = -5000;
    use_tweening = false;
}

void btn_screen_user_event::on_press()
{
    // The callback may use its owner, so it is skipped once the handle no longer finds one.
    if (myObject)
        myEvent();
    destroy();
}

void btn_screen_user_event::on_draw(Canvas& canvas)
{
    if (mat_debug_key(world()))
        canvas.outline_rect(anchors(world()).view().inset(4), 2, DEBUG_RED);
}

} // namespace kiv
