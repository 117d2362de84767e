/*
 * Switches the batsman between his idle picture and his shots, with the current sprite as the
 * state that at_idle reads. A shot stops the breathing, plays its picture and bowls the ball; its
 * last image arms hold_, which leads back to the reset. While idle, a counter starts each tap,
 * which plays forwards and then backwards.
 */
#include "match/batsman/obj_player_character.h"

#include "career/teams/teams.h"
#include "framework/sound/sound.h"

#include <fmt/format.h>

namespace kiv {
namespace {

constexpr Depth BATSMAN_DEPTH = 100;
constexpr double charScale = 2;
constexpr double default_speed = 0.5;
constexpr double BREATHED_OUT = 0.975;
constexpr double FRAMES_BETWEEN_TAPS = 360;

} // namespace

void obj_player_character::on_create()
{
    depth = BATSMAN_DEPTH;
    image_scale().set(charScale);
    idle_image_ = scr_player_anim_append_team_skin("idle_tap");
    ball_ = world().create<obj_anim_ball>(-100, -100);
    scr_player_anim_reset();
}

Sprite obj_player_character::scr_player_anim_append_team_skin(std::string_view movement) const
{
    const SaveStore& save = save_store(world());
    return Sprite::named(fmt::format("spr_anim_{}{}_{}", scr_player_anim_get_team_prefix(scr_get_player_team(save)),
                                     scr_get_player_skin(save), movement));
}

void obj_player_character::scr_player_anim_reset()
{
    // A reset in mid-hold would otherwise be followed by a second one.
    hold_.cancel();
    sprite_index = idle_image_;
    image_index = image_speed = 0;
    // A breath under way goes on, so resetting an idle batsman causes no jump.
    if (!animations().is_playing(breath))
        breath = animate(image_yscale, charScale, BREATHED_OUT * charScale, 1s, Ease::in_out_cubic, {}, Play::patrol);
}

void obj_player_character::scr_player_anim_change(const Shot& shot, int runs)
{
    animations().stop(breath);
    // The breath may have stopped anywhere between 1.95 and 2.
    image_yscale = charScale;
    play(scr_player_anim_append_team_skin(shot.name));
    ball_->bowl(shot, runs);
}

void obj_player_character::play(const Sprite& movement)
{
    hold_.cancel();
    sprite_index = movement;
    image_index = 0;
    image_speed = rs_step(default_speed);
    time_since_last_anim = 0;
}

void obj_player_character::on_step()
{
    // Only a tap on its way back has a negative speed. At -0.5 it comes to rest on image 0 once
    // the index is 0.5 or less.
    if (image_speed < 0 && image_index - image_speed <= 1)
        image_index = image_speed = 0;
    if (++time_since_last_anim > rs_alarm(FRAMES_BETWEEN_TAPS).count && at_idle()) {
        play(idle_image_);
        mat_sound_play(world(), SND_BAT_TAP);
    }
}

void obj_player_character::on_animation_end()
{
    // Stays on the last image: a tap turns back from here, a shot stands still.
    image_index = image_number() - 1;
    if (at_idle()) {
        image_speed = -image_speed;
    } else {
        image_speed = 0;
        hold_.arm(1s);
    }
}

} // namespace kiv
