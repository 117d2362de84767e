/*
 * Keeps a persistent timer that hands over to the EventQueue in the world's state, and draws that
 * queue's waiting entries while Control is held.
 */
#include "framework/events/ctr_mat_event_queue.h"

#include "framework/events/event.h"
#include "framework/screen/anchors.h"
#include "framework/util/profile.h"

namespace kiv {

void ctr_mat_event_queue::on_create()
{
    persistent = true;
    visible = !mat_is_production(world());
    depth = DEPTH_DEBUG_OVERLAY;
}

void ctr_mat_event_queue::start_next()
{
    world().state<EventQueue>().start_next();
}

void ctr_mat_event_queue::on_draw(Canvas& canvas)
{
    if (!world().platform().input.key_held(Key::control))
        return;
    constexpr double LINE = 32;
    double line_y = Y1;
    for (const Handle<par_event>& event : world().state<EventQueue>().waiting()) {
        // A handle turns empty when its event is destroyed while waiting, and the entry stays
        // until start_next drops it.
        if (!event)
            continue;
        std::string label{event->name()};
        std::ranges::replace(label, '_', ' ');
        // line_y grows before it is used, so the first label lies 32 below Y1 and a skipped entry
        // leaves no gap.
        canvas.draw_text(XC, line_y += LINE, label, {.font = fnt_body, .scale = 0.25});
    }
}

} // namespace kiv
