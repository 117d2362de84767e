#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// One buzz, if the player has left vibration on.
class obj_vibrate final : public Instance {
    void on_create() override;
};

} // namespace kiv
