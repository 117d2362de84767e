#pragma once

#include "framework/ui/button.h"

namespace kiv {

/// The choice between the career, the 20 Rura Reda and the store.
class ctr_game_mode final : public Instance {
    void on_create() override;
};

/// Returns to the start screen.
class btn_choose_mode_back final : public par_button {
    void on_create() override;
    void on_click() override;
};

} // namespace kiv
