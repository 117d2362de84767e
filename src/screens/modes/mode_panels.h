#pragma once

#include "framework/ui/button.h"

namespace kiv {

/// Left of the view.
inline constexpr double MODE_PANEL_START_X = -400;

/// One choice of the mode screen.
struct Mode {
    std::string_view label;
    std::array<std::string_view, 2> description;
    Sprite icon;
    /// From the room's centre.
    double icon_x;
    Seconds delay;
    /// None for the store, which opens over the screen.
    std::optional<Room> room;
};

/// Stays out of view itself, and slides a mode's backdrop, icon, button and description in.
class par_mode_panel : public par_button {
protected:
    explicit par_mode_panel(const Mode& mode) : mode_{mode} {}

private:
    void on_create() override;
    void slide_in(Instance& piece, double to_x, Depth at_depth) const;

    const Mode& mode_;
};

class obj_btn_select_career_mode final : public par_mode_panel {
public:
    obj_btn_select_career_mode();
};

class obj_btn_select_20OB_mode final : public par_mode_panel {
public:
    obj_btn_select_20OB_mode();
};

class obj_btn_goto_shop final : public par_mode_panel {
public:
    obj_btn_goto_shop();
};

/// A mode's button. It takes taps even while it slides in.
class btn_start_game final : public par_button {
public:
    explicit btn_start_game(const Mode& mode);

private:
    void on_step() override { activate(); }
    void on_click() override;

    std::optional<Room> room_;
};

/// A line of a mode's description.
class obj_career_desc_text final : public par_button {
public:
    explicit obj_career_desc_text(std::string_view line);

private:
    void on_step() override { activate(); }
};

} // namespace kiv
