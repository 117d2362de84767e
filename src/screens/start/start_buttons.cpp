/*
 * Turns taps on the start screen into changes of room, and draws the round buttons at its foot. A
 * tap on the large area first closes an open hint; only without one does it leave for the room
 * that the save calls for. Departures for play or for the profile go through menu_start_screen,
 * while the settings button changes room directly. The hints button opens and closes the tooltip
 * in turn.
 */
#include "screens/start/start_buttons.h"

#include "career/progression/experience.h"
#include "career/progression/statistics.h"
#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/colors.h"
#include "framework/util/instances.h"
#include "framework/util/profile.h"
#include "screens/profile/intended_room.h"
#include "screens/start/menu_start_screen.h"
#include "screens/start/obj_tooltip_hint.h"
#include "services/achievements/leaderboards.h"

namespace kiv {
namespace {

/// What the tap area leaves of the view's height for the four buttons.
constexpr double BUTTON_STRIP = 150;
constexpr double LABEL_RISE = 116;

Room room_to_play_in(const SaveStore& save)
{
    // The profile test comes first, so the player's level is read only from a save that has a
    // profile.
    if (!scr_a_profile_exists(save))
        return rm_profile_create;
    return scr_get_player_level(save) >= MODE_CHOICE_LEVEL ? rm_game_mode : rm_pregame;
}

void leave_start_screen(World& world, Room room, double delay)
{
    if (auto* menu = world.first<menu_start_screen>())
        menu->leave_for(room, delay);
}

void close_hints(World& world)
{
    for (obj_tooltip_hint& hint : world.all<obj_tooltip_hint>())
        hint.close();
}

} // namespace

Box btn_start_screen::hit_box() const
{
    return Box::at({x, y}, {ROOM.width(), anchors(world()).VH - BUTTON_STRIP});
}

void btn_start_screen::on_click()
{
    par_button::on_click();
    // While the hint's own button is up, the tap only dismisses the hint; starting play takes
    // another tap.
    if (world().exists<btn_tooltip_next_hint>())
        close_hints(world());
    else
        leave_start_screen(world(), room_to_play_in(save_store(world())), 0.5 * world().room_speed());
}

void btn_start_screen::on_draw(Canvas& canvas)
{
    if (mat_debug_key(world()))
        canvas.fill_rect(hit_box(), DEBUG_RED, 0.3);
}

par_btn_startscreen::par_btn_startscreen(const Sprite& picture, std::string_view label)
{
    sprite_index = picture;
    set_label(label, 42, WHITE);
}

void par_btn_startscreen::enter()
{
    tween_pop_in(*this, 0.55s, 1s);
    activate_after(33_frames);
}

void par_btn_startscreen::drop_away(Seconds duration)
{
    // enter() may still have its 33-frame activation pending; left in place, it could make a
    // falling button tappable again.
    cancel_activation();
    deactivate();
    animate_to(y, anchors(world()).VY2 + sprite_size().height + 200, duration, Ease::in_back);
    animate_to(image_alpha, 0, duration);
    remove_after(duration);
}

void par_btn_startscreen::on_draw(Canvas& canvas)
{
    canvas.draw_sprite(sprite_index, x, y, {.xscale = xscale, .yscale = yscale, .alpha = image_alpha});
    TextStyle label = text_style;
    // The label follows the pop-in: at half scale its text is halved, and it sits 58 above the
    // button instead of 116.
    label.scale *= xscale;
    canvas.draw_text(x, y - LABEL_RISE * yscale, text_string, label);
}

void btn_screen_start_profile::on_click()
{
    par_button::on_click();
    const bool has_character = scr_a_profile_exists(save_store(world()));
    // Without a profile the creation room comes first, and intendedRoom records rm_characters as
    // the place that was wanted.
    if (!has_character)
        intendedRoom(world()) = rm_characters;
    leave_start_screen(world(), has_character ? rm_characters : rm_profile_create, 30);
}

void btn_screen_start_ranking::on_click()
{
    par_button::on_click();
    world().destroy<obj_tooltip_hint>();
    show_leaderboards(world());
}

void btn_screen_start_options::on_click()
{
    par_button::on_click();
    world().destroy<obj_tooltip_hint>();
    world().room_goto(rm_options);
}

void btn_screen_start_hints::on_click()
{
    par_button::on_click();
    if (world().exists<obj_tooltip_hint>())
        close_hints(world());
    else
        create<obj_tooltip_hint>(world());
}

} // namespace kiv
