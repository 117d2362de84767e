#pragma once

#include "driver/json.h"
#include "player/player.h"

#include <deque>
#include <functional>

namespace kiv {

/// What the hand does before the next frame.
struct Touch {
    enum Kind { none, press, move, release } kind = none;
    /// Where a press lands or a move goes, in room coordinates.
    Point at{};
};

/// The automatic player's hands in the benchmark, which give his actions a frame at a time. He plays the table alone,
/// as a quick and fairly lucky player, and never changes the game's state.
class Hands {
public:
    explicit Hands(std::uint64_t seed);

    /// The touch before the next frame. `look` is asked for only when the last decision has been carried out, and
    /// outside the frame, so that the player's thinking is never timed with the game.
    Touch next(const std::function<Json()>& look);

private:
    Player player_;
    std::deque<Touch> touches_;
};

} // namespace kiv
