#pragma once

#include "platform/engine/duration.h"

#include <optional>

namespace kiv {

/// How many of the display's refreshes each frame is shown for, when the display's own beat can pace the frames: its
/// rate is the room speed or a whole multiple of it. None where the rate is unknown (0) or falls between, and the
/// game's own clock paces them; the two never both wait, which could halve the frame rate.
constexpr std::optional<int> refreshes_a_frame(int display_rate, int room_speed)
{
    if (display_rate <= 0 || room_speed <= 0 || display_rate % room_speed != 0)
        return std::nullopt;
    return display_rate / room_speed;
}

/// Says when each frame is due. A frame that is a little late is made up for; a stall is not.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    FrameClock(int frames_a_second, Clock::time_point start)
        : period_{Clock::duration{1s} / frames_a_second}, due_{start}
    {
    }

    /// The time of a frame.
    Clock::duration period() const { return period_; }
    /// When the next frame should begin, given that this one ended at `now`.
    Clock::time_point next(Clock::time_point now)
    {
        due_ += period_;
        if (now > due_ + period_)
            due_ = now;
        return due_;
    }

private:
    Clock::duration period_;
    Clock::time_point due_;
};

} // namespace kiv
