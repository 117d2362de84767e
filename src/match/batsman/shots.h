#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/random.h"

#include <optional>
#include <span>
#include <string_view>

namespace kiv {

/// A stroke, and the path of the ball that is fitted to it.
struct Shot {
    /// As in the names of the batsman's pictures.
    std::string_view name;
    Point entry;
    /// None for a full toss.
    std::optional<Point> bounce;
    Point hit;
    Point leave;
    /// The image on which the bat meets the ball.
    int contact_frame;
};

/// The shots that suit 1 to 7 runs. Five and seven are a boundary off a no ball.
std::span<const Shot> shots_for(int runs);

} // namespace kiv
