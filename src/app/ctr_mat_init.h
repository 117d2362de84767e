#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// Starts the game up: creates everything that lives for the whole run, then moves on to the splash.
class ctr_mat_init final : public Instance {
    void on_create() override;
    void create_controllers();
    void place_window();
};

} // namespace kiv
