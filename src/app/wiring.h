#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Connects every signal by which a lower layer causes something in a higher one.
void connect_layers(World& world);

} // namespace kiv
