/*
 * Turns pointer input into calls on buttons, in two ways. For a finger, ctr_mat_touch creates an
 * obj_touch_event, which picks one button, follows the finger for it, and clicks it on release if
 * the finger is still over it. For a mouse, it goes through the active buttons each frame. Both
 * ways share the buttons' is_pressed and is_over flags, which a touch clears for its button when
 * it is destroyed.
 */
#include "framework/ui/touch.h"

#include "framework/screen/anchors.h"
#include "framework/util/profile.h"

namespace kiv {

void obj_touch_event::on_create()
{
    runs_while_paused = true;
    after(1_frames, [this] { find_button(); });
}

/// The frontmost button takes the touch; among equals, the newest.
void obj_touch_event::find_button()
{
    landed_ = true;
    for (par_button& button : world().all<par_button>())
        if ((!inst || button.depth <= inst->depth) && button.hit_box().contains({x, y}) &&
            world().pointer_reaches(button))
            inst = button;
    // An inactive button in front is chosen too, and so keeps the touch from active ones behind
    // it.
    if (inst && inst->is_active) {
        inst->is_pressed = true;
        inst->on_press();
    }
}

void obj_touch_event::on_step()
{
    if (!landed_)
        return;
    x = world().pointer().position.x;
    y = world().pointer().position.y;
    par_button* button = inst.get();
    if (!button || !button->awake() || !button->is_active)
        return;
    if (button->under_pointer()) {
        button->on_held();
        button->is_over = true;
    } else if (button->is_over) {
        button->on_pointer_out();
        button->is_over = false;
    }
}

void obj_touch_event::release()
{
    if (par_button* button = inst.get(); button && button->awake()) {
        // click() runs while is_pressed is still set; on_destroy() clears it afterwards.
        if (button->is_active && button->under_pointer())
            button->click();
        button->is_over = false;
        // The click may have destroyed the button.
        if (button->alive())
            button->on_pointer_out();
    }
    destroy();
}

void obj_touch_event::on_destroy()
{
    // Runs for a forgotten touch too, so that its button does not stay pressed.
    if (inst)
        inst->is_over = inst->is_pressed = false;
}

void ctr_mat_touch::on_create()
{
    persistent = true;
    runs_while_paused = true;
    visible = mat_is_debug(world());
    depth = DEPTH_DEBUG_OVERLAY;
}

void ctr_mat_touch::on_end_step()
{
    if (mat_device_is_touch(world()))
        follow_finger();
    else
        follow_mouse();
}

void ctr_mat_touch::follow_finger()
{
    const Pointer& finger = world().pointer();
    if (finger.released) {
        for (obj_touch_event& touch : world().all<obj_touch_event>())
            touch.release();
    } else if (finger.pressed || !finger.held) {
        // A touch whose end was never seen is forgotten without a click.
        world().destroy<obj_touch_event>();
    }
    // Comes last, so that the new touch is not released or cleared with the old ones.
    if (finger.pressed)
        world().create<obj_touch_event>(finger.position.x, finger.position.y);
}

void ctr_mat_touch::follow_mouse()
{
    const Pointer& mouse = world().pointer();
    world().destroy<obj_touch_event_nontouch>();
    if (mouse.pressed)
        world().create<obj_touch_event_nontouch>(mouse.position.x, mouse.position.y);

    for (par_button& button : world().all<par_button>()) {
        if (!button.is_active)
            continue;
        if (mouse.pressed && button.under_pointer()) {
            button.is_pressed = true;
            button.on_press();
        } else if (mouse.held && button.is_pressed && button.under_pointer()) {
            button.on_held();
        } else if (mouse.released) {
            if (button.under_pointer())
                button.click();
            // Cleared also when the pointer has left the button, or the next hold over it would
            // call on_held().
            button.is_pressed = false;
        }
    }

    // A second pass, after the clicks, so that hovering follows whatever they moved or switched
    // off.
    for (par_button& button : world().all<par_button>()) {
        if (!button.is_active || button.under_pointer() == button.is_over)
            continue;
        button.is_over ? button.on_pointer_out() : button.on_pointer_in();
        button.is_over = !button.is_over;
    }
}

void ctr_mat_touch::on_draw(Canvas& canvas)
{
    if (!mat_debug_key(world()))
        return;
    for (const obj_touch_event& touch : world().all<obj_touch_event>()) {
        canvas.draw_line({touch.x, touch.y}, {XC, YC}, 3, WHITE);
        canvas.draw_text(touch.x, touch.y - 64, std::to_string(touch.number()), {.font = fnt_body, .scale = 0.25});
    }
}

} // namespace kiv
