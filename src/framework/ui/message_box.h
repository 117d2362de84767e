#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Holds play until the player has tapped it away.
inline void show_message(World& world, std::string text)
{
    world.platform().messages.show(std::move(text));
}

/// Shows the open message over the game. It is no instance, since the world stands still under it.
class MessageBox {
public:
    /// A frame with a message open. A whole tap dismisses it, so that neither half reaches the game.
    void step(World& world);
    void draw(World& world) const;

private:
    bool pressed_ = false;
    double seconds_shown_ = 0;
};

} // namespace kiv
