#pragma once

#include "platform/engine/services/ad_network.h"
#include "platform/engine/services/app_store.h"
#include "platform/engine/services/device_services.h"
#include "platform/engine/services/game_service.h"

namespace kiv {

struct AdOnScreen {
    AdFormat format;
    /// From 0 to 1.
    double progress = 0;
};

/// All that a phone offers the game beyond its screen, speaker and files.
class Services {
public:
    virtual ~Services() = default;

    virtual AppStore& store() = 0;
    virtual AdNetwork& ads() = 0;
    virtual GameService& game_service() = 0;
    virtual Analytics& analytics() = 0;
    virtual ShareSheet& share_sheet() = 0;
    virtual ReviewPrompt& review_prompt() = 0;
    virtual Vibration& vibration() = 0;
    virtual Network& network() = 0;

    /// Runs once a frame, before the world's step: the moment at which answers arrive.
    virtual void advance() = 0;
    /// The ad that covers the game, if one does.
    virtual std::optional<AdOnScreen> ad_on_screen() const = 0;
};

} // namespace kiv
