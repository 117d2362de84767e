#pragma once

#include "match/flow/roles.h"
#include "platform/engine/world.h"

namespace kiv {

class obj_goal_reminder final : public Instance, public HoldsTable {
public:
private:
    void on_create() override
    {
        after(10_frames, [this] { destroy(); });
    }
};

} // namespace kiv
