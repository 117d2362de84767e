#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// Has everything cached drawn afresh when the app returns from the background.
class ctr_mat_os_paused final : public Instance {
    void on_create() override { persistent = true; }
    void on_background_step() override { gameWasClosed = true; }
    void on_step() override;

    bool gameWasClosed = false;
};

} // namespace kiv
