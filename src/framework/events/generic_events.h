#pragma once

#include "framework/events/event.h"
#include "platform/engine/signal.h"

namespace kiv {

class eve_sound_play final : public par_event {
public:
    explicit eve_sound_play(Sound sound) : mySound{sound} {}

private:
    void on_fire() override;

    Sound mySound;
};

class eve_text_redraw_all final : public par_event {
    void on_fire() override;
};

/// Queued, it holds the queue for a while.
class eve_sleep final : public par_event {
public:
    explicit eve_sleep(Frames time) : myTime{time} {}

private:
    void on_fire() override;

    Frames myTime;
};

/// Creates an instance at (0, 0): `mat_event_create<eve_create_object>(world, 1, QUEUED, object<obj_popup_50>)`.
class eve_create_object final : public par_event {
public:
    explicit eve_create_object(const ObjectType& type) : myObject{&type} {}

    const ObjectType* const myObject;

private:
    void on_fire() override;
};

class eve_room_goto final : public par_event {
public:
    explicit eve_room_goto(Room room) : myRoom{room} {}

    struct Signals {
        /// A change to that room is set for a little later.
        Signal<Room> coming;
    };

private:
    void on_create() override;
    void on_fire() override;

    Room myRoom;
};

/// Queued, it holds the queue until no instance of a class is left.
class eve_wait_object_not_exist final : public par_event {
public:
    struct Signals {
        /// A wait with `activateCards` has ended.
        Signal<> activate_cards;
    };

    explicit eve_wait_object_not_exist(const ObjectType& type) : myObject{&type} {}

    const ObjectType* const myObject;
    bool activateCards = false;

private:
    void on_fire() override;
    void poll();

    Timer poll_timer_{*this, [this] { poll(); }};
};

/// Queues a wait until no T is left.
template <class T>
eve_wait_object_not_exist& queue_wait_for(World& world, double delay)
{
    return mat_event_create<eve_wait_object_not_exist>(world, delay, QUEUED, object<T>);
}

} // namespace kiv
