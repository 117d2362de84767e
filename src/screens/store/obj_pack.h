#pragma once

#include "platform/engine/particles.h"

namespace kiv {

/// The bought pack, waiting to be opened.
class obj_pack final : public Instance {
public:
    explicit obj_pack(const Sprite& picture) { sprite_index = picture; }

    void sparkle();
    void shake_and_burst();

private:
    void on_create() override;

    ParticleSystem sparks_{*this, -100'000'003'999};
};

} // namespace kiv
