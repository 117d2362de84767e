#pragma once

#include "framework/ui/button.h"

namespace kiv {

/// Catches the next press anywhere and passes it on, if whoever asked for it is still there.
class btn_screen_user_event final : public par_button {
public:
    btn_screen_user_event(Instance& owner, std::function<void()> event) : myObject{owner}, myEvent{std::move(event)} {}

    Box hit_box() const override { return ROOM; }
    void on_press() override;

private:
    void on_create() override;
    void on_pointer_press() override { on_press(); }
    void on_draw(Canvas& canvas) override;

    Handle<Instance> myObject;
    std::function<void()> myEvent;
};

/// `catch_next_tap(*this, [this] { close(); });`
inline btn_screen_user_event& catch_next_tap(Instance& owner, std::function<void()> event)
{
    return owner.world().create<btn_screen_user_event>(0, 0, owner, std::move(event));
}

} // namespace kiv
