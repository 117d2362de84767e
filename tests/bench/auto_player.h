#pragma once

#include "career/teams/team.h"
#include "platform/engine/world.h"

#include <random>

namespace kiv {

/// What the hand does before the next frame.
struct Touch {
    enum Kind { none, press, release } kind = none;
    /// Where a press lands, in room coordinates.
    Point at{};
};

/// Plays innings the way a quick and fairly lucky player would: taps a card that can be turned, more often than not
/// the twin of the one just turned, and taps popups and message boxes away. It never changes the game's state.
class AutoPlayer {
public:
    explicit AutoPlayer(std::uint64_t seed) : chance_{seed} {}

    /// `message_open`: the platform shows a message box, which waits for a tap.
    Touch next(World& world, bool message_open);

private:
    Touch press(Point at);
    Point card_to_turn(World& world);

    std::mt19937_64 chance_;
    bool held_ = false;
    int idle_frames_ = 0;
    /// The face of the first card of the pair under way.
    std::optional<int> first_face_;
};

/// Lays a fresh table against that team, in the first slot of the series, from the next frame on.
void begin_innings(World& world, Team team);
/// True in a match room whose table has been cleared away.
bool innings_over(World& world);

} // namespace kiv
