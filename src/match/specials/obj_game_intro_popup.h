#pragma once

#include "platform/engine/world.h"

namespace kiv {

class obj_game_intro_popup final : public Instance {
public:
    void show() {}

private:
    void on_create() override
    {
        after(10_frames, [this] { destroy(); });
    }
};

} // namespace kiv
