/*
 * Gives each ready-made event its on_fire: the base part runs first to log and mark the firing,
 * then comes the work, then destroy, which lets the queue move on. Sleeping and waiting events put
 * that destroy off with a timer.
 */
#include "framework/events/generic_events.h"

#include "framework/sound/sound.h"
#include "framework/text/cached_text.h"
#include "framework/util/log.h"

namespace kiv {

void eve_sound_play::on_fire()
{
    par_event::on_fire();
    mat_sound_play(world(), mySound);
    destroy();
}

void eve_text_redraw_all::on_fire()
{
    par_event::on_fire();
    scr_text_redraw<par_text_local>(world());
    destroy();
}

void eve_sleep::on_fire()
{
    par_event::on_fire();
    end_after(myTime);
}

void eve_create_object::on_fire()
{
    par_event::on_fire();
    myObject->create(world(), 0, 0);
    destroy();
}

void eve_room_goto::on_create()
{
    par_event::on_create();
    // Sent at creation, so listeners hear of the room before the delay and any queueing have
    // passed.
    world().state<Signals>().coming(myRoom);
}

void eve_room_goto::on_fire()
{
    par_event::on_fire();
    world().room_goto(myRoom);
    destroy();
}

void eve_wait_object_not_exist::on_fire()
{
    par_event::on_fire();
    poll();
}

void eve_wait_object_not_exist::poll()
{
    // The first look comes at firing; after that the timer is armed again from its own callback,
    // every 2 frames.
    if (world().exists(*myObject))
        return poll_timer_.arm(2_frames);
    if (activateCards)
        world().state<Signals>().activate_cards();
    log(world(), "Object no longer exists [", myObject->name, "]");
    destroy();
}

} // namespace kiv
