#pragma once

#include "framework/ui/button.h"

namespace kiv {

/// Nearly all of the start screen: a tap on it starts play.
class btn_start_screen final : public par_button {
public:
    Box hit_box() const override;

private:
    void on_click() override;
    void on_draw(Canvas& canvas) override;
};

/// A round button at the foot of the start screen, with its label above it.
class par_btn_startscreen : public par_button {
public:
    void enter() override;
    /// Stops taking input, falls out of the view and is removed.
    void drop_away(Seconds duration);

protected:
    par_btn_startscreen(const Sprite& picture, std::string_view label);

private:
    void on_draw(Canvas& canvas) override;
};

class btn_screen_start_profile final : public par_btn_startscreen {
public:
    btn_screen_start_profile() : par_btn_startscreen{"spr_btn_start_profile", "profile"} {}

private:
    void on_click() override;
};

class btn_screen_start_ranking final : public par_btn_startscreen {
public:
    btn_screen_start_ranking() : par_btn_startscreen{"spr_btn_start_ranking", "ranking"} {}

private:
    void on_click() override;
};

class btn_screen_start_options final : public par_btn_startscreen {
public:
    btn_screen_start_options() : par_btn_startscreen{"spr_btn_start_settings", "settings"} {}

private:
    void on_click() override;
};

class btn_screen_start_hints final : public par_btn_startscreen {
public:
    btn_screen_start_hints() : par_btn_startscreen{"spr_btn_start_hints", "hints"} {}

private:
    void on_click() override;
};

} // namespace kiv
