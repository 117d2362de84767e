#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// A minigame's countdown: a bar that empties from the right, with a ball riding on its end.
class par_minigame_timer : public Instance {
public:
    /// From 1 down to 0.
    double time_left = 1;
    /// It does not run until it is started.
    bool stopped = true;

    void start() { stopped = false; }
    /// User event 0.
    void stop() { stopped = true; }

protected:
    par_minigame_timer(const Sprite& back, const Sprite& front) : front_{front} { sprite_index = back; }

    /// How much of the bar a frame takes.
    virtual double drain() const = 0;
    /// User event 15: the bar is empty.
    virtual void time_out() = 0;

    void on_step() override;
    void on_draw(Canvas& canvas) override;

private:
    Sprite front_;
};

} // namespace kiv
