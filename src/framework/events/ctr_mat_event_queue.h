#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// Sets the event queue moving when it is kicked, and lists it on screen for debugging.
class ctr_mat_event_queue final : public Instance {
public:
    void kick(Frames wait) { kick_.arm(wait); }

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void start_next();

    Timer kick_{*this, [this] { start_next(); }};
};

} // namespace kiv
