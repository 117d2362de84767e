/*
 * Runs events through a shared queue in which the end of one queued event starts the next. A kick
 * arms the controller's timer, start_next pops an entry and fires or delays it, and the event's
 * on_destroy calls start_next again.
 */
#include "framework/events/event.h"

#include "framework/events/ctr_mat_event_queue.h"
#include "framework/util/log.h"

namespace kiv {

par_event::par_event() = default;
par_event::~par_event() = default;

void par_event::on_create()
{
    visible = false;
    // The count includes this event. The kick waits a frame, which leaves mat_event_create time to
    // queue the event once it is built.
    if (world().count<par_event>() <= 1)
        mat_event_queue_kick(world());
}

void par_event::on_destroy()
{
    if (queued_ && world().exists<ctr_mat_event_queue>())
        world().state<EventQueue>().start_next();
}

void par_event::on_fire()
{
    log(world(), "E ", name());
    timer_ended = true;
}

void par_event::mat_event_fire()
{
    // Cancelled first, or the timer could fire the event a second time.
    delay_timer_.cancel();
    on_fire();
}

EventQueue::EventQueue() = default;
EventQueue::~EventQueue() = default;

void EventQueue::clear()
{
    eventQueue.clear();
}

void EventQueue::add(par_event& event, double delay, Queueing queueing)
{
    if (queueing == QUEUED)
        insert(event, delay, eventQueue.size());
    else if (delay == 0)
        event.on_fire();
    else if (delay > 0)
        event.delay_timer_.arm(event.rs_alarm(delay));
}

void EventQueue::insert(par_event& event, double delay, std::size_t position)
{
    // Stays set after the entry is popped; on_destroy and mat_event_queue_is_running depend on
    // that.
    event.queued_ = true;
    event.delay_ = delay;
    // A position past the end becomes an append: 5 in a queue of 2 is taken as 2.
    eventQueue.insert(eventQueue.begin() + static_cast<std::ptrdiff_t>(std::min(position, eventQueue.size())), event);
}

void EventQueue::start_next()
{
    while (!eventQueue.empty()) {
        par_event* event = eventQueue.front().get();
        // Popped before it fires, because on_fire may destroy the event and so enter start_next
        // again, which must find the following entry in front.
        eventQueue.pop_front();
        if (!event)
            continue;
        // A negative delay arms nothing, so the event has had its turn and holds the queue until
        // mat_event_fire.
        if (event->delay_ == 0)
            event->on_fire();
        else if (event->delay_ > 0)
            event->delay_timer_.arm(Frames{event->delay_});
        return;
    }
}

bool EventQueue::is_waiting(const par_event& event) const
{
    return std::ranges::any_of(eventQueue, [&](const Handle<par_event>& entry) { return entry.is(event); });
}

void mat_event_queue_kick(World& world, Frames wait)
{
    if (auto* controller = world.first<ctr_mat_event_queue>())
        controller->kick(wait);
}

void mat_event_destroy_all(World& world)
{
    // One sweep may not do: a destruction can start an entry whose on_fire creates more events.
    while (world.exists<par_event>())
        world.destroy<par_event>();
    world.state<EventQueue>().clear();
}

bool mat_event_queue_is_running(World& world)
{
    // Queued but no longer in the deque means started.
    for (const par_event& event : world.all<par_event>())
        if (event.queued() && !world.state<EventQueue>().is_waiting(event))
            return true;
    return false;
}

} // namespace kiv
