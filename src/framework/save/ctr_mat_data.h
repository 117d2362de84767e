#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// Reads the save file at start-up and writes it at the end of every room.
class ctr_mat_data final : public Instance {
    void on_create() override;
    void on_room_end() override;
    void on_step() override;
};

} // namespace kiv
