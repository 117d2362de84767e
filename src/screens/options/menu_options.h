#pragma once

#include "framework/ui/menu.h"

namespace kiv {

class obj_options_scroll;
class obj_options_header;

/// The settings: the game's options, the credits and the team, as a strip of three pages. Over an innings it is
/// the pause menu, and closing it lets play go on.
class menu_options final : public par_menu {
public:
    menu_options() { depth = DEPTH; }

    static constexpr Depth DEPTH = -900;

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void on_destroy() override;
    bool flushes_the_match() const override { return false; }

    Handle<obj_options_scroll> strip_;
    Handle<obj_options_header> header_;
};

/// The purple band across the top of the view, with "settings" on it.
class obj_options_header final : public Instance {
public:
    obj_options_header() { depth = menu_options::DEPTH - 300; }

private:
    void on_draw(Canvas& canvas) override;
};

class btn_options_back final : public par_button {
public:
    btn_options_back()
    {
        sprite_index = "spr_btn_back";
        depth = menu_options::DEPTH - 400;
    }

private:
    void on_create() override;
    void on_click() override;
};

/// True in the rooms of an innings, where the settings are the pause menu.
bool in_a_match_room(const World& world);

/// Opens the pause menu over the frozen innings; there is only ever one.
void open_pause_menu(World& world);

/// Lets the pause menu leave, once the innings that it paused has ended.
void close_pause_menu(World& world);

} // namespace kiv
