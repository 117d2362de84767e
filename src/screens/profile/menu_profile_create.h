#pragma once

#include "career/teams/team.h"
#include "framework/ui/menu.h"

namespace kiv {

/// Makes a character in three steps, each of which opens the next: a name, a skin and a national side.
class menu_profile_create final : public par_menu {
public:
    static constexpr int STEPS = 3;

    std::string playerName;

    /// The name's entry has closed. An empty name leads nowhere.
    void finish_name();
    void choose_skin(int skin);
    void choose_team(Team team);

    int steps_done() const;
    /// Once every step is done: stores the character and leaves, or asks for the name if that was cleared again.
    void create_character();

private:
    void on_create() override;

    void open_skin_step();
    void open_team_step();
    void slide_in_panel(const Sprite& panel, double top);

    std::optional<int> skinChosen;
    std::optional<Team> teamChosen;
};

/// Fills up as the steps are done, and works only when it is full.
class btn_create_char final : public par_button {
public:
    explicit btn_create_char(menu_profile_create& menu);

private:
    void on_click() override;
    void on_draw(Canvas& canvas) override;

    double progress() const;

    Handle<menu_profile_create> menu_;
};

class btn_create_char_back final : public par_button {
public:
    btn_create_char_back() { sprite_index = "spr_btn_back"; }

    void enter() override { activate(); }

private:
    void on_click() override;
};

} // namespace kiv
