#pragma once

#include "platform/engine/signal.h"
#include "platform/engine/world.h"

namespace kiv {

/// Freezes everything that is not marked runs_while_paused. Pausing twice, or resuming twice, is harmless.
class ctr_pause final : public Instance {
public:
    struct Signals {
        /// Just before everything freezes.
        Signal<> pausing;
        /// Just after: what is created now is awake.
        Signal<> paused;
        Signal<> resumed;
    };

    void pause();
    void resume();
    bool is_paused() const { return paused_; }

private:
    void on_create() override;

    bool paused_ = false;
};

} // namespace kiv
