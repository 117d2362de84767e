#pragma once

#include "framework/ui/button.h"

namespace kiv {

/// A round button at the foot of the table. It pops in after a wait, and shuts the card panel when it is tapped.
class par_match_button : public par_button {
public:
    void enter() override;

protected:
    par_match_button(const Sprite& picture, Seconds wait);

    void on_click() override;

private:
    Seconds wait_;
};

/// Brings the goal reminder back.
class btn_game_help final : public par_match_button {
public:
    btn_game_help() : par_match_button{"spr_btn_help", 0.5s} {}

private:
    void on_click() override;
};

class btn_game_pause final : public par_match_button {
public:
    btn_game_pause() : par_match_button{"spr_btn_pause", 0.75s} {}

private:
    void on_click() override;
};

/// A debugging aid: the cards show their faces while the pointer is over it.
class btn_show_cards final : public par_button {
public:
    btn_show_cards();

private:
    void on_step() override;
};

} // namespace kiv
