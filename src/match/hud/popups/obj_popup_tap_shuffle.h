#pragma once

#include "match/hud/popups/par_popup.h"

namespace kiv {

/// Prompts a player who has studied the deal for a while.
class obj_popup_tap_shuffle final : public par_popup {
public:
    obj_popup_tap_shuffle() : par_popup{{707, 829, 0.4}} {}

    void close();

private:
    void on_create() override { show_when_clear(); }
    void show_when_clear();

    Handle<obj_tweener> tTap;
    Timer retry_{*this, [this] { show_when_clear(); }};
};

} // namespace kiv
