#pragma once

#include "platform/engine/duration.h"

namespace kiv {

/// Says when each frame is due. A frame that is a little late is made up for; a stall is not.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    FrameClock(int frames_a_second, Clock::time_point start)
        : period_{Clock::duration{1s} / frames_a_second}, due_{start}
    {
    }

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
