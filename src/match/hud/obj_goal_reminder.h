#pragma once

#include "framework/util/cached_image.h"
#include "match/flow/roles.h"
#include "platform/engine/world.h"

namespace kiv {

/// The card that drops over the dimmed match to state the challenge, until it is tapped away.
class obj_goal_reminder final : public Instance, public HoldsTable {
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void close();
    void paint(Canvas& canvas);

    CachedImage card_;
};

} // namespace kiv
