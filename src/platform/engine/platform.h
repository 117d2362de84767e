/*
 * Bundles references to the settings, the catalogue and the services around the game, so that they
 * travel as one object. It owns none of them: each must be there first and outlive the bundle.
 */
#pragma once

#include "platform/engine/audio.h"
#include "platform/engine/build_settings.h"
#include "platform/engine/input.h"
#include "platform/engine/journal.h"
#include "platform/engine/message_queue.h"
#include "platform/engine/renderer.h"
#include "platform/engine/services/services.h"
#include "platform/engine/storage.h"
#include "platform/engine/system.h"

namespace kiv {

/// Everything outside the game. It outlives a restart.
struct Platform {
    const BuildSettings& settings;
    const Catalogue& catalogue;
    System& system;
    Renderer& renderer;
    Audio& audio;
    Input& input;
    Storage& storage;
    Journal& journal;
    MessageQueue& messages;
    Services& services;
};

} // namespace kiv
