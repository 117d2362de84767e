/*
 * Pauses by freezing instances one by one and resumes by waking the whole world, with signals
 * around both steps.
 */
#include "framework/ui/ctr_pause.h"

namespace kiv {

void ctr_pause::on_create()
{
    persistent = true;
    runs_while_paused = true;
}

void ctr_pause::pause()
{
    if (paused_)
        return;
    paused_ = true;
    // Sent before the loop, so whatever listeners create here is frozen too unless marked.
    world().state<Signals>().pausing();
    for (Instance& instance : world().all<Instance>())
        if (!instance.runs_while_paused)
            instance.freeze();
    world().state<Signals>().paused();
}

void ctr_pause::resume()
{
    if (!paused_)
        return;
    paused_ = false;
    // Waking comes first, so listeners to resumed find the others awake.
    world().wake_all();
    world().state<Signals>().resumed();
}

} // namespace kiv
