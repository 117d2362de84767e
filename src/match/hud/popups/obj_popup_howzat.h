#pragma once

#include "match/flow/roles.h"
#include "platform/engine/world.h"

namespace kiv {

class obj_popup_howzat final : public Instance, public HoldsTable, public HoldsEnding {
public:
    /// A challenge without a howzat is lost to any appeal, whatever `out` says.
    explicit obj_popup_howzat([[maybe_unused]] bool out) {}

private:
    void on_create() override
    {
        after(10_frames, [this] { destroy(); });
    }
};

} // namespace kiv
