#pragma once

#include "framework/screen/anchors.h"

namespace kiv {

/// A picture behind everything else in the room. It stays on screen while the game is paused.
class obj_room_backdrop final : public Instance {
public:
    explicit obj_room_backdrop(const Sprite& picture)
    {
        sprite_index = picture;
        depth = DEPTH_ROOM_BACKDROP;
        runs_while_paused = true;
    }
};

} // namespace kiv
