#pragma once

#include "platform/engine/system.h"

#include <bitset>
#include <deque>
#include <string>
#include <string_view>

namespace kiv {

/// A letter key is its capital: Key{'R'}.
enum class Key : unsigned char { control = 1, backspace = '\b', enter = '\r' };

/// The finger or the mouse with its left button, in room coordinates.
struct Pointer {
    /// Until it has been anywhere it is over nothing.
    Point position{-1e6, -1e6};
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// Typed text: the desktop's buffer of characters, or what a phone's on-screen keyboard holds.
struct Keyboard {
    std::string text;
    /// Set by the game to show or hide the on-screen keyboard; cleared by the back end when the system hides it.
    bool visible = false;

    /// A phone has no keys while its keyboard is hidden.
    bool takes_text(Device device) const { return device == Device::desktop || visible; }
};

/// A back end reports input as it arrives; the game sees it frame by frame.
class Input {
public:
    void pointer_down(Point position);
    void pointer_move(Point position);
    void pointer_up();
    void key_down(Key key);
    void key_up(Key key);
    void type(std::string_view text);

    /// Takes in what was reported. A tap quicker than a frame is spread over two, so that neither half is lost.
    void begin_frame();

    /// Hides the pointer from this frame, and a touch that is under way from every frame until it has ended.
    void withhold_pointer() { withheld_ = true; }

    const Pointer& pointer() const { return withheld_ ? NO_POINTER : pointer_; }
    bool key_held(Key key) const { return held_[static_cast<std::size_t>(key)]; }
    bool key_pressed(Key key) const { return pressed_[static_cast<std::size_t>(key)]; }

    Keyboard keyboard;

private:
    struct PointerReport {
        Point position;
        bool held;
    };

    PointerReport latest() const;

    static constexpr Pointer NO_POINTER{};

    Pointer pointer_;
    bool withheld_ = false;
    std::deque<PointerReport> reports_;
    std::bitset<256> held_;
    std::bitset<256> pressed_;
    std::bitset<256> newly_pressed_;
};

} // namespace kiv
