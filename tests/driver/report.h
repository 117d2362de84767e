#pragma once

#include "driver/json.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_platform.h"

namespace kiv {

/// The answer to `look`.
Json describe_game(World& world, const HeadlessPlatform& host);
/// The same from any machine: the frames it has run, its message boxes, and the texts drawn in the last frame, which
/// only a machine that records its drawing can give.
Json describe_game(World& world, std::int64_t frame, const MessageQueue& messages, Json texts);
/// The answer to `events`.
Json describe_events(const std::vector<RecordingJournal::Entry>& entries);

} // namespace kiv
