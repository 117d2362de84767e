#pragma once

#include "platform/engine/world.h"

namespace kiv {

class obj_popup_tap_shuffle final : public Instance {
public:
    void close() {}

private:
    void on_create() override
    {
        after(10_frames, [this] { destroy(); });
    }
};

} // namespace kiv
