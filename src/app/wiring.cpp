#include "app/wiring.h"

namespace kiv {

void connect_layers(World&) {}

} // namespace kiv
