#pragma once

#include "match/batsman/shots.h"
#include "platform/engine/world.h"

namespace kiv {

/// The ball. Between shots it rests outside the room.
class obj_anim_ball final : public Instance {
public:
    /// The next hit brings up a fifty or a hundred.
    bool justPassedMilestone = false;

    /// Flies the shot's path, to reach the bat together with the shot's contact frame.
    void bowl(const Shot& shot, int runs);

private:
    struct Waypoint {
        Point place;
        double scale;
    };

    void on_create() override;
    void fly(const Waypoint& from, const Waypoint& to, Seconds start, Seconds time);
    void hit();
    Sound four_commentary();

    Shot anim{};
    int lastRuns = 0;
    Timer hit_{*this, [this] { hit(); }};
};

} // namespace kiv
