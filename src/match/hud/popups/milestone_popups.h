#pragma once

#include "match/flow/roles.h"
#include "platform/engine/world.h"

namespace kiv {

class obj_popup_50 final : public Instance, public HoldsTable, public HoldsEnding {
public:
private:
    void on_create() override
    {
        after(10_frames, [this] { destroy(); });
    }
};
class obj_popup_100 final : public Instance, public HoldsTable, public HoldsEnding {
public:
private:
    void on_create() override
    {
        after(10_frames, [this] { destroy(); });
    }
};

} // namespace kiv
