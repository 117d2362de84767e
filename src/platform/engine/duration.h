#pragma once

#include <chrono>

namespace kiv {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// A count of frames at the speed the room really runs at: either raw (`10_frames`) or scaled (`rs_alarm(10)`).
struct Frames {
    double count = 0;
};

constexpr Frames operator""_frames(unsigned long long count)
{
    return {static_cast<double>(count)};
}

constexpr Frames operator""_frames(long double count)
{
    return {static_cast<double>(count)};
}

/// A length of time given in frames or in seconds.
class Duration {
public:
    constexpr Duration() = default;
    constexpr Duration(Frames frames) : frames_{frames.count} {}
    template <class Rep, class Period>
    constexpr Duration(std::chrono::duration<Rep, Period> time) : seconds_{Seconds{time}.count()}
    {
    }

    constexpr double in_frames(int room_speed) const { return frames_ + seconds_ * room_speed; }

private:
    double frames_ = 0;
    double seconds_ = 0;
};

} // namespace kiv
