#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Asks the game service to sign the player in, unless he is. The answer is not awaited.
void sign_in_to_game_service(const World& world);

/// Posts each of the four boards on which the character has a score.
void post_leaderboards(World& world);
/// Signs in if need be, and opens the service's view of the boards.
void show_leaderboards(const World& world);

} // namespace kiv
