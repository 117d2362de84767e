#pragma once

#include "framework/ui/button.h"

namespace kiv {

/// The sideways scrolling of a strip: it follows the finger, coasts when let go, and springs back from its ends.
class DragStrip {
public:
    struct Rules {
        /// The finger counts only between these two heights.
        double top_boundry = 0;
        double bottom_boundry = 0;
        /// The ends of scroll_x's range.
        double left = 0;
        double right = 0;
        /// The finger's last movement is divided by this to give the momentum.
        double intensity = 2;
        /// The share of an overshoot that is taken back each frame.
        double spring = 0.2;
        /// scroll_x never goes below this.
        double lowest = 0;
    };

    double scroll_x = 0;

    /// One frame. `snap`, for a strip of pages, runs while no finger is down, after the coasting.
    void step(const Instance& owner, const Rules& rules, const std::function<void()>& snap = {});

    /// How far right of the screen's centre the fling is heading, for choosing the page to snap to.
    double look_ahead() const;

private:
    enum class Direction { none, right, left };

    void drag(double finger, const Rules& rules, bool keeps_direction);
    /// Scrolls in the current direction, unless that end has been reached.
    bool travel(double distance, const Rules& rules);
    void spring_back(const Rules& rules);

    bool held_ = false;
    double momentum = 0;
    Direction movement_direction = Direction::none;
    /// The way that the strip was moving when it ran into an end.
    Direction bounce = Direction::none;
    bool direction_changed = false;
    double previous_position = 0;
    /// Where the current leg of the drag began.
    double get_position = 0;
};

/// A button that rides on a strip, and must not take a drag for a tap.
class par_strip_button : public par_button {
public:
    void on_press() override
    {
        par_button::on_press();
        pressX = x;
    }

protected:
    bool was_dragged() const { return std::abs(x - pressX) > 32; }

    double pressX = 0;
};

} // namespace kiv
