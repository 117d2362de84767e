#pragma once

#include "platform/engine/particles.h"
#include "platform/engine/world.h"

namespace kiv {

/// A shower of sparks from the bat.
class par_boundary_burst : public Instance {
protected:
    /// Takes the look from `type` and gives it its flight.
    void burst(ParticleType type);

private:
    ParticleSystem particles_{*this, -6001};
};

class obj_part_match_4 final : public par_boundary_burst {
    void on_create() override;
};

class obj_part_match_6 final : public par_boundary_burst {
    void on_create() override;
};

} // namespace kiv
