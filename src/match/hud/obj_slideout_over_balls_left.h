#pragma once

#include "match/hud/par_tab.h"

namespace kiv {

/// The left-hand tab. It blinks from the third-last ball on.
class obj_slideout_over_balls_left final : public par_tab {
public:
    obj_slideout_over_balls_left() : par_tab{Edge::left} {}

    void update();

private:
    void on_create() override { update(); }
    void blink();

    std::optional<int> valueNow;
    bool flash_on = false;
    Timer flash_{*this, [this] { blink(); }};
};

} // namespace kiv
