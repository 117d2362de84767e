#pragma once

#include "platform/engine/signal.h"
#include "platform/engine/world.h"

namespace kiv {

/// Fades to black, changes room, and fades in again.
class obj_transition final : public Instance {
public:
    explicit obj_transition(Room room) : myRoom{room} {}

    struct Signals {
        /// A change to that room has begun, and its first frame is some way off.
        Signal<Room> starting;
    };

    const Room myRoom;

private:
    void on_create() override;
    void on_room_start() override;
    void on_draw(Canvas& canvas) override;
    void change_room();
};

/// Does nothing while a transition to that room is running.
void scr_transition_to(World& world, Room room);

/// Dims the ground behind the game summary, and lifts at the start of every room.
class obj_bg_black_overlay final : public Instance {
    void on_create() override;
    void on_room_start() override;
    void on_draw(Canvas& canvas) override;
};

void scr_bg_overlay_enabled(World& world, bool on);

} // namespace kiv
