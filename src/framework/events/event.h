#pragma once

#include "framework/util/instances.h"

namespace kiv {

enum class Queueing { unqueued, queued };
inline constexpr Queueing QUEUED = Queueing::queued;
inline constexpr Queueing UNQUEUED = Queueing::unqueued;

/// One step of the game. It does its work in on_fire and ends by destroying itself, at once or later.
///
/// Queued events run in turn, each starting inside the destruction of the one before. The queue starts moving only
/// when it is kicked, which an event does by being created while no other event lives.
class par_event : public Instance {
public:
    par_event();
    ~par_event() override;

    bool queued() const { return queued_; }
    /// True once it has fired.
    bool timer_ended = false;

    /// Fires now, whatever is left of its delay.
    void mat_event_fire();

protected:
    void on_create() override;
    void on_destroy() override;

    /// EVE_EV_FIRE. Each kind runs this part first.
    virtual void on_fire();
    void end_after(Duration wait) { end_timer_.arm(wait); }

private:
    friend class EventQueue;

    bool queued_ = false;
    double delay_ = 0;
    Timer end_timer_{*this, [this] { destroy(); }};
    Timer delay_timer_{*this, [this] { on_fire(); }};
};

/// The queued events that have not started yet, oldest first.
class EventQueue {
public:
    EventQueue();
    ~EventQueue();

    /// Gives a new event its delay, and queues or starts it.
    void add(par_event& event, double delay, Queueing queueing);
    void insert(par_event& event, double delay, std::size_t position);
    void start_next();
    void clear();

    const std::deque<Handle<par_event>>& waiting() const { return eventQueue; }
    bool is_waiting(const par_event& event) const;

private:
    std::deque<Handle<par_event>> eventQueue;
};

/// Makes an event from `args`. A queued one fires `delay` raw frames after its turn comes. An unqueued one fires
/// after rs_alarm(delay), or inside this call when that is 0. A negative delay waits for mat_event_fire.
template <class Event, class... Args>
Event& mat_event_create(World& world, double delay, Queueing queueing, Args&&... args)
{
    Event& event = create<Event>(world, std::forward<Args>(args)...);
    world.state<EventQueue>().add(event, delay, queueing);
    return event;
}

/// Kicks the queue: its first entry starts after that wait, beside whatever is running.
void mat_event_queue_kick(World& world, Frames wait = 1_frames);

/// Makes a queued event at that position of the queue, and kicks the queue.
template <class Event, class... Args>
Event& mat_event_create_at(World& world, double delay, std::size_t position, Args&&... args)
{
    Event& event = create<Event>(world, std::forward<Args>(args)...);
    world.state<EventQueue>().insert(event, delay, position);
    mat_event_queue_kick(world);
    return event;
}

template <class Event>
bool mat_event_exists(World& world)
{
    return world.exists<Event>();
}

/// The destruction of a queued event starts the next entry, even if its own turn had not come.
template <class Event>
void mat_event_destroy(World& world)
{
    world.destroy<Event>();
}

/// Entries without a delay still fire as the sweep hands over to them. Afterwards no event is left.
void mat_event_destroy_all(World& world);

/// True while a queued event has started and not yet ended.
bool mat_event_queue_is_running(World& world);

} // namespace kiv
