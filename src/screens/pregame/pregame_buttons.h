#pragma once

#include "framework/ui/button.h"

namespace kiv {

class btn_pregame_back final : public par_button {
    void on_create() override;
    void on_click() override;
};

/// Takes no tap until it has been armed, whoever activates it.
class btn_pregame_start final : public par_button {
public:
    void arm_after(Duration wait) { arm_timer_.arm(wait); }
    /// For good: the pregame is being left.
    void disarm();
    void activate() override;

private:
    void on_create() override;
    void on_click() override;
    void arm();

    bool armed_ = false;
    Timer arm_timer_{*this, [this] { arm(); }};
};

/// Skips to the next series. Invisible, and never made in production.
class btn_inc_series final : public par_button {
    void on_create() override;
    void on_click() override;
};

} // namespace kiv
