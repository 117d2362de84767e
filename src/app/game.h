#pragma once

#include "framework/ui/message_box.h"
#include "platform/engine/world.h"

namespace kiv {

/// The whole game on some platform: starts it, runs it frame by frame, and starts it again when it asks.
class Game {
public:
    explicit Game(const Platform& platform);

    /// Takes in the input, steps and draws.
    void frame();

    /// Replaced by a restart.
    World& world() { return *world_; }

private:
    void boot();
    void step();
    void draw();

    Platform platform_;
    std::unique_ptr<World> world_;
    MessageBox message_box_;
};

} // namespace kiv
