#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// All that stands in the interstitial's room: shows the ad, and moves on to the pregame behind it.
class obj_ad_transition final : public Instance {
public:
    /// The interstitial is on screen, is over, or has failed.
    void leave_soon() { leave_.arm(10_frames); }

private:
    void on_create() override;
    void show_interstitial();
    void leave();

    Timer leave_{*this, [this] { leave(); }};
};

} // namespace kiv
