#pragma once

#include "framework/ui/button.h"

namespace kiv {

/// The finger, for as long as it is down. It belongs to the one button that it landed on.
class obj_touch_event final : public Instance {
public:
    void release();

private:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void find_button();

    Handle<par_button> inst;
    bool landed_ = false;
};

/// Marks a press of the mouse button, for one frame.
class obj_touch_event_nontouch final : public Instance {};

/// Turns the finger or the mouse into the buttons' operations, at the end of each step.
class ctr_mat_touch final : public Instance {
    void on_create() override;
    void on_end_step() override;
    void on_draw(Canvas& canvas) override;

    void follow_finger();
    void follow_mouse();
};

/// True while a finger is down, and in the frame after a press of the mouse button.
inline bool screen_is_tapped(World& world)
{
    return world.exists<obj_touch_event, obj_touch_event_nontouch>();
}

} // namespace kiv
