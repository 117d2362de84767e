#pragma once

#include "framework/ui/menu.h"

namespace kiv {

class obj_characters_scroll;

/// Shows the current character and the hall of fame, as a strip of cards.
class menu_characters final : public par_menu {
public:
    /// Clears the screen and returns to the start screen.
    void leave();

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    Handle<obj_characters_scroll> strip_;
    Handle<obj_tweener> header_;
    Handle<par_button> back_button_;
};

class btn_profiles_back final : public par_button {
public:
    btn_profiles_back() { sprite_index = "spr_btn_back"; }

private:
    void on_click() override;
};

/// Outside production: wipes the save and restarts the game.
class btn_reset_data final : public par_button {
public:
    btn_reset_data() { sprite_index = "spr_btn_reset_data"; }

private:
    void on_click() override;
};

} // namespace kiv
