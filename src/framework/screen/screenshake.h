#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// Keeps the view centred, except while it shakes.
class ctr_mat_screenshake final : public Instance {
public:
    /// The largest offset in pixels; it drops by one a frame.
    int intensity = 0;

private:
    void on_create() override { persistent = true; }
    void on_step() override;
};

/// Replaces any shake in progress.
void mat_screenshake(World& world, int intensity);

} // namespace kiv
