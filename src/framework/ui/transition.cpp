/*
 * Covers room changes with black, and dims the room on request. A transition announces its room at
 * once, fades to black, and calls change_room() from a timer; that switches rooms and fades the
 * black out. The overlay is one persistent instance, made at the first request and reused.
 */
#include "framework/ui/transition.h"

#include "framework/screen/anchors.h"
#include "framework/util/instances.h"

namespace kiv {

void obj_transition::on_create()
{
    depth = DEPTH_TRANSITION;
    animate(image_alpha, 0, 1, 0.3s, Ease::in_cubic);
    after(rs_alarm(21), [this] { change_room(); });
    world().state<Signals>().starting(myRoom);
}

void obj_transition::change_room()
{
    // Carries the instance through the room change; on_room_start() takes this back, so it does
    // not outlive another.
    persistent = true;
    world().room_goto(myRoom);
    animate(image_alpha, 1, 0, 0.3s, Ease::linear, 0.1s);
    after(rs_alarm(18.6), [this] { destroy(); });
}

void obj_transition::on_room_start()
{
    persistent = false;
}

void obj_transition::on_draw(Canvas& canvas)
{
    canvas.fill_rect(ROOM, BLACK, image_alpha);
}

void scr_transition_to(World& world, Room room)
{
    // Only the same room is refused; a different one starts a second transition beside the first.
    for (const obj_transition& running : world.all<obj_transition>())
        if (running.myRoom == room)
            return;
    create<obj_transition>(world, room);
}

void obj_bg_black_overlay::on_create()
{
    persistent = true;
    depth = 700;
    image_alpha = 0;
}

void obj_bg_black_overlay::on_room_start()
{
    scr_bg_overlay_enabled(world(), false);
}

void obj_bg_black_overlay::on_draw(Canvas& canvas)
{
    canvas.fill_rect(ROOM, BLACK, image_alpha);
}

void scr_bg_overlay_enabled(World& world, bool on)
{
    auto* found = world.first<obj_bg_black_overlay>();
    obj_bg_black_overlay& overlay = found ? *found : create<obj_bg_black_overlay>(world);
    overlay.animate_to(overlay.image_alpha, on ? 0.8 : 0, 0.5s);
}

} // namespace kiv
