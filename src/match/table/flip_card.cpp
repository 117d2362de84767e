/*
 * Turns a card by squeezing its width to nothing and back, with the picture changed in between.
 * flip starts the animation and two timers together: the first swaps face and back, the second
 * restores the scales. flipping_to_face is set at the start, so face_up runs ahead of the picture
 * for the first half.
 */
#include "match/table/flip_card.h"

#include "career/innings.h"
#include "career/teams/teams.h"

namespace kiv {
namespace {

constexpr double BACK_SCALE = 0.5;
constexpr double LIFT_UNDER_POINTER = 8;

} // namespace

void par_flip_card::on_create()
{
    scale_modify = -0.05;
    button_sound_release.reset();
    sprite_index = backValue = scr_team_get_card_back(current_innings(world()).team);
    par_button::on_create();
}

void par_flip_card::enter()
{
    tween_scale({0, 0.8}, scale_normal, STYLE_ENTER);
    tween_alpha(0, image_alpha, STYLE_ENTER);
}

Box par_flip_card::hit_box() const
{
    return Box::at({x - CARD_SIZE.width / 2, y - std::ceil(CARD_SIZE.height / 2)}, CARD_SIZE);
}

void par_flip_card::flip(bool to_face, double from_scale)
{
    flipping_to_face = to_face;
    // The bounce takes 8 frames each way at 60 a second: the width is 0 at frame 8, when mid_flip_
    // changes the picture unseen, and back at from_scale at frame 16. All three share one constant
    // to stay in step.
    animate(image_xscale, from_scale, 0, Seconds{anim_speed_card_flip / 60}, Ease::in_out_cubic, {}, Play::bounce);
    mid_flip_.arm(Frames{anim_speed_card_flip});
    flip_end_.arm(Frames{2 * anim_speed_card_flip});
}

void par_flip_card::end_flip()
{
    is_over = false;
    xscale = yscale = image_xscale = 1;
}

void par_flip_card::scr_card_flip_to_front()
{
    flip_to_front_still_playable();
    deactivate();
}

void par_flip_card::flip_to_front_still_playable()
{
    flip(true, 1);
}

void par_flip_card::scr_card_flip_to_back()
{
    if (flipping_to_face)
        flip(false, xscale);
}

void par_flip_card::show_face()
{
    flipping_to_face = true;
    sprite_index = face();
}

Point par_flip_card::drawn_at() const
{
    // Only the drawing is lifted. hit_box goes on using y, so the lift cannot move the card from
    // under the pointer.
    return {x, is_over ? y - LIFT_UNDER_POINTER : y};
}

SpriteStyle par_flip_card::drawn_style() const
{
    const double scale = sprite_index == backValue && !peeked_at() ? BACK_SCALE : 1;
    SpriteStyle style = sprite_style();
    style.xscale *= xscale * scale;
    style.yscale *= yscale * scale;
    return style;
}

void par_flip_card::on_draw(Canvas& canvas)
{
    const Point at = drawn_at();
    canvas.draw_sprite(drawn_picture(), at.x, at.y, drawn_style());
}

} // namespace kiv
