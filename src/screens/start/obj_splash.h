#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Fades the studio's logo in and out, then opens the start screen. A tap cuts it short.
class obj_splash final : public Instance {
    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;

    Timer leave_{*this, [this] { world().room_goto(rm_startscreen); }};
};

} // namespace kiv
