#pragma once

#include "framework/ui/button.h"

namespace kiv {

class btn_popup_close;
class btn_dismiss_popup;

/// Explains the 20 Rura Reda at its first over. It waits above the view until the goal reminder has gone.
class obj_game_intro_popup final : public Instance {
public:
    /// Drops into view with its buttons.
    void show();

private:
    void on_create() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    bool shown_ = false;
    // Its own: the card panel has a close button of the same kind, which stays when the intro goes.
    Handle<btn_popup_close> close_;
    Handle<btn_dismiss_popup> got_it_;
};

/// "got it": the intro has been read.
class btn_dismiss_popup final : public par_button {
    void on_create() override;
    void on_step() override { activate(); }
    void on_click() override;
};

} // namespace kiv
