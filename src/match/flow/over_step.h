#pragma once

#include "framework/events/generic_events.h"

namespace kiv {

/// True while an event of one of the classes, made before this one, has not ended.
template <class... Events>
bool follows_unfinished(const par_event& event)
{
    for (const par_event& earlier : event.world().all<par_event>()) {
        if (&earlier == &event)
            break;
        if ((is_a<Events>(earlier) || ...))
            return true;
    }
    return false;
}

/// A step on the way from one over's last ball to the next over's first. The table is not activated while one exists.
///
/// An appeal, a tutorial page or a review can leave the queue running two entries side by side, which would deal
/// under an open popup. So a step whose turn has come still lets the steps and waits made before it finish.
class par_over_step : public par_event {
protected:
    virtual void run() = 0;
    virtual bool must_wait() const { return follows_unfinished<par_over_step, eve_wait_object_not_exist>(*this); }

private:
    void on_fire() final
    {
        if (must_wait())
            return after(1_frames, [this] { on_fire(); });
        par_event::on_fire();
        run();
    }
};

} // namespace kiv
