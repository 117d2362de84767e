#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// The in-game layer: it sets up all that surrounds the table, and takes the whole innings off the screen when it goes.
class ctr_game_gui final : public Instance {
    void on_create() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    bool drawSpecialCardHolders = true;
};

} // namespace kiv
