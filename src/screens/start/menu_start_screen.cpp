/*
 * Builds the start screen, lets its parts drop in, and clears them away again before a change of
 * room. The titles are tweeners held by handle, so that build_out() can find them later, while the
 * buttons are looked up in the world by their common base. Leaving goes through leave_for(), which
 * starts the build-out at once and leaves the change of room to a delayed event.
 */
#include "screens/start/menu_start_screen.h"

#include "career/progression/hall_of_fame.h"
#include "career/teams/team.h"
#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/log.h"
#include "screens/start/obj_tooltip_hint.h"
#include "screens/start/start_buttons.h"

namespace kiv {
namespace {

constexpr double LOGO_Y = 618;
constexpr double CHARACTERS_Y = 1400;
constexpr double TAP_TO_BEGIN_Y = 1464;
constexpr double BUTTONS_Y = 2029;
constexpr Seconds BUILD_OUT = 0.3s;

void fly_away(obj_tweener& title)
{
    // One full height above the top of the view, so the distance suits views of any height.
    const double above = anchors(title.world()).VY1 - title.sprite_size().height;
    title.animate_to(title.y, above, BUILD_OUT, Ease::in_cubic);
    title.animate_to(title.image_alpha, 0, BUILD_OUT);
    // Removal is timed to the end of both animations; earlier, the title would vanish in flight.
    title.remove_after(BUILD_OUT);
}

/// Fills a place in the hall of fame, for trying out the characters screen.
void retire_test_character(World& world)
{
    SaveStore& save = save_store(world);
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_NAME, "Test Batsman");
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_SKIN, world.random().between(0, SKIN_COUNT - 1));
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_TEAM, TEAM_INDIA);
    for (const int key : {PROFILE_XP, PROFILE_LEVEL, PROFILE_SIXES, PROFILE_FOURS, PROFILE_DUCKS, PROFILE_FIFTIES,
                          PROFILE_HUNDREDS, PROFILE_HIGH_SCORE, PROFILE_RUNS, PROFILE_MATCHES})
        mat_dataset_set(save, SECTION_PROFILE, key, 5);
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_HIGH_SCORE_NOT_OUT, 1);
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_LAST_RUNS, 1);
    // Comes last, so that the values above are already in the save when the character is retired.
    scr_player_retire(world);
}

} // namespace

void menu_start_screen::on_create()
{
    par_menu::on_create();
    log(world(), room_name(rm_startscreen));
    // On a tall phone the tap area reaches under the buttons, which take the touch because they are newer.
    mat_button_create<btn_start_screen>(world(), 0, 0);
    mat_menu_button_create<btn_screen_start_profile>(400, BUTTONS_Y);
    mat_menu_button_create<btn_screen_start_ranking>(647, BUTTONS_Y);
    mat_menu_button_create<btn_screen_start_options>(893, BUTTONS_Y);
    mat_menu_button_create<btn_screen_start_hints>(1138, BUTTONS_Y);
    create_titles();
}

void menu_start_screen::create_titles()
{
    obj_tweener& logo = mat_menu_tweener_create(XC, LOGO_Y, "spr_logo");
    logo.persistent = true;
    logo.animate(logo.y, -logo.sprite_size().height / 2, LOGO_Y, 1s, Ease::out_bounce);
    // The handle lets build_out() reach the logo later and can be tested in case it is gone.
    logo_ = logo;

    obj_tweener& prompt = mat_menu_tweener_create(XC, TAP_TO_BEGIN_Y, "spr_tap_to_begin");
    prompt.persistent = true;
    prompt.depth = logo.depth - 1;
    tween_dissolve_in(prompt, 0.5s, 1.5s);
    tween_from(prompt, prompt.image_scale(), 0, 1, 0.5s, Ease::out_back, 3s);
    tap_to_begin_ = prompt;
}

void menu_start_screen::on_step()
{
    par_menu::on_step();
    if (debug_key_pressed(world(), 'X'))
        mat_dataset_set(save_store(world()), SECTION_PROFILE, PROFILE_RUNS, 30000);
    if (debug_key_pressed(world(), 'R'))
        retire_test_character(world());
}

void menu_start_screen::on_draw(Canvas& canvas)
{
    // Drawn by the menu at a fixed place, so the characters stay where they are while the titles
    // fly off.
    canvas.draw_sprite("spr_start_characters", XC, CHARACTERS_Y);
}

// The delay is not tied to the animations. Events count in frames, so a delay below 0.3 *
// room_speed() changes room before the 0.3 s build-out has ended.
void menu_start_screen::leave_for(Room room, double delay)
{
    build_out();
    mat_event_create<eve_room_goto>(world(), delay, UNQUEUED, room);
}

void menu_start_screen::build_out()
{
    // The popup and the tap area go at once, without an animation, so the area takes no more taps
    // while the rest moves away.
    world().destroy<obj_tooltip_hint, btn_start_screen>();
    for (par_btn_startscreen& button : world().all<par_btn_startscreen>())
        button.drop_away(BUILD_OUT);
    for (const Handle<obj_tweener>& title : {logo_, tap_to_begin_})
        if (title)
            fly_away(*title);
}

} // namespace kiv
