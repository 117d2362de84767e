#pragma once

#include "platform/engine/input.h"
#include "platform/engine/system.h"
#include "platform/sdl/sdl.h"

#include <functional>

namespace kiv {

/// Passes the mouse, the first finger (which SDL reports as a mouse) and the keyboard on to the game.
class SdlInput {
public:
    SdlInput(Input& input, Device device) : input_{input}, device_{device} {}

    /// `to_room` maps a point of the window to the room.
    void handle(const SDL_Event& event, const std::function<Point(Point)>& to_room);
    /// Shows and hides the on-screen keyboard as the game asks, and tells the game when the system hides it.
    void update_keyboard(SDL_Window& window);

private:
    bool takes_text() const { return input_.keyboard.takes_text(device_); }
    void handle_key(const SDL_KeyboardEvent& event);

    Input& input_;
    Device device_;
    bool keyboard_was_on_screen_ = false;
};

} // namespace kiv
