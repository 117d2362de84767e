#pragma once

#include "career/series/challenge_type.h"
#include "platform/engine/color.h"
#include "platform/engine/sprite.h"

namespace kiv {

/// How a type of challenge is dressed, in the pregame and on the goal reminder alike.
struct ChallengeLook {
    Color banner;
    Color text;
    Sprite icon;
};

/// None for the two types that only a random series deals.
std::optional<ChallengeLook> challenge_look(std::optional<ChallengeType> type);

} // namespace kiv
