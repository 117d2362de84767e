#pragma once

#include "match/batsman/obj_anim_ball.h"

namespace kiv {

/// The player's batsman. He breathes and taps his bat between balls, and holds the end of a shot for a second.
class obj_player_character final : public Instance {
public:
    void scr_player_anim_change(const Shot& shot, int runs);
    void scr_player_anim_reset();
    /// Also true when there is no picture for his side and skin.
    bool at_idle() const { return sprite_index == idle_image_ || image_number() == 0; }

private:
    void on_create() override;
    void on_destroy() override { ball_.destroy(); }
    void on_step() override;
    void on_animation_end() override;

    Sprite scr_player_anim_append_team_skin(std::string_view movement) const;
    void play(const Sprite& movement);

    Sprite idle_image_;
    Handle<obj_anim_ball> ball_;
    AnimationId breath{};
    int time_since_last_anim = 0;
    Timer hold_{*this, [this] { scr_player_anim_reset(); }};
};

} // namespace kiv
