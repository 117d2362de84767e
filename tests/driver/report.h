#pragma once

#include "driver/json.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_platform.h"

namespace kiv {

/// The answer to `look`.
Json describe_game(World& world, const HeadlessPlatform& host);
/// The answer to `events`.
Json describe_events(const std::vector<RecordingJournal::Entry>& entries);

} // namespace kiv
