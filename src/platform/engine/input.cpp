/*
 * Collects input between frames and hands it over in `begin_frame`, which must run before the game
 * looks at a frame's input. Pointer reports wait in a queue because their order matters, whereas
 * keys need only one bit each. Typed text goes straight into `keyboard.text`.
 */
#include "platform/engine/input.h"

#include <utility>

namespace kiv {
namespace {

/// Nothing reads the typed text on most screens, so it must not grow for ever.
constexpr std::size_t LONGEST_TEXT = 4096;

// Removes one UTF-8 code point: continuation bytes look like 10xxxxxx, so a two-byte letter loses
// its second byte, then its first, and the loop stops.
void erase_last_character(std::string& text)
{
    while (!text.empty()) {
        const bool continuation = (text.back() & 0xc0) == 0x80;
        text.pop_back();
        if (!continuation)
            return;
    }
}

} // namespace

Input::PointerReport Input::latest() const
{
    // A new report builds on the newest one still queued, not on the state of the current frame,
    // which may be older.
    return reports_.empty() ? PointerReport{pointer_.position, pointer_.held} : reports_.back();
}

void Input::pointer_down(Point position)
{
    reports_.push_back({position, true});
}

void Input::pointer_move(Point position)
{
    reports_.push_back({position, latest().held});
}

void Input::pointer_up()
{
    reports_.push_back({latest().position, false});
}

void Input::key_down(Key key)
{
    const auto index = static_cast<std::size_t>(key);
    // A key that repeats while held counts as pressed only once, though each backspace report
    // still erases.
    if (!held_[index])
        newly_pressed_.set(index);
    held_.set(index);
    if (key == Key::backspace)
        erase_last_character(keyboard.text);
}

void Input::key_up(Key key)
{
    held_.reset(static_cast<std::size_t>(key));
}

void Input::type(std::string_view text)
{
    // The `min` keeps the subtraction from wrapping round if the text is already longer than the
    // limit.
    keyboard.text += text.substr(0, LONGEST_TEXT - std::min(LONGEST_TEXT, keyboard.text.size()));
}

void Input::begin_frame()
{
    // Kept apart from `held_`, so a key pressed and let go between two frames still shows as
    // pressed for one.
    pressed_ = std::exchange(newly_pressed_, {});
    // Tested before new reports are taken in, so the frame that brings the release is still
    // withheld.
    withheld_ = withheld_ && pointer_.held;
    pointer_.pressed = pointer_.released = false;
    // Moves collapse into the last one, but a press or release ends the loop. With both queued,
    // this frame sees the press and the next sees the release.
    while (!reports_.empty() && !pointer_.pressed && !pointer_.released) {
        const auto [position, held] = reports_.front();
        reports_.pop_front();
        pointer_ = {position, held, held && !pointer_.held, !held && pointer_.held};
    }
}

} // namespace kiv
