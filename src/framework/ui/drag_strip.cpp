/*
 * Turns the pointer into scroll_x once a frame. While the finger counts, step() hands its x to
 * drag(), which sets direction and momentum and scrolls through travel(); otherwise travel()
 * spends the momentum. travel() notes in bounce when an end stops it, and spring_back() then works
 * the overshoot off.
 */
#include "framework/ui/drag_strip.h"

namespace kiv {

void DragStrip::step(const Instance& owner, const Rules& rules, const std::function<void()>& snap)
{
    const World& world = owner.world();
    const Pointer& pointer = world.pointer();
    const bool held = pointer.held && pointer.position.y >= rules.top_boundry &&
                      pointer.position.y <= rules.bottom_boundry && world.pointer_reaches(owner);
    if (held) {
        // A new touch starts where it lands: measured from the last one, a quick tap would fling the strip.
        if (!held_ || pointer.pressed)
            get_position = previous_position = pointer.position.x;
        drag(pointer.position.x, rules, world.device() == Device::android);
    } else {
        // A last movement of 30 at intensity 2 leaves momentum 15, so the strip coasts 15, 14 and
        // so on down to 1: 120 in all, unless an end stops it.
        if (momentum > 0)
            momentum = travel(momentum, rules) ? std::max(0.0, momentum - 1) : 0;
        if (snap)
            snap();
    }
    held_ = held;
    spring_back(rules);
    scroll_x = std::max(scroll_x, rules.lowest);
}

void DragStrip::drag(double finger, const Rules& rules, bool keeps_direction)
{
    // With the leg restarted at the finger, neither test below passes, so the frame after a turn
    // does not scroll.
    if (direction_changed)
        get_position = finger;
    const Direction previous_direction = movement_direction;
    const double moved = finger - previous_position;
    if (moved != 0)
        movement_direction = moved > 0 ? Direction::right : Direction::left;
    else if (!keeps_direction)
        movement_direction = Direction::none;
    momentum = std::abs(moved) / rules.intensity;
    if ((movement_direction == Direction::left && finger < get_position) ||
        (movement_direction == Direction::right && finger > get_position))
        travel(std::floor(std::abs(moved)), rules);
    direction_changed = movement_direction != previous_direction && previous_direction != Direction::none;
    previous_position = finger;
}

bool DragStrip::travel(double distance, const Rules& rules)
{
    const bool leftwards = movement_direction == Direction::left;
    // The end is tested before the move, so one move can overshoot: with right at 100, 95 plus 20
    // gives 115. The next call in that direction is refused and sets bounce, and at spring 0.2 the
    // strip goes to 112, then 109.6.
    if (leftwards ? scroll_x >= rules.right : scroll_x <= rules.left) {
        bounce = movement_direction;
        return false;
    }
    scroll_x += leftwards ? distance : -distance;
    return true;
}

void DragStrip::spring_back(const Rules& rules)
{
    if (bounce == Direction::left && scroll_x > rules.right)
        scroll_x -= (scroll_x - rules.right) * rules.spring;
    else if (bounce == Direction::right && scroll_x < rules.left)
        scroll_x += (rules.left - scroll_x) * rules.spring;
    else
        bounce = Direction::none;
}

double DragStrip::look_ahead() const
{
    const double reach = std::min(20 * momentum, 250.0);
    return movement_direction == Direction::left ? reach : -reach;
}

} // namespace kiv
