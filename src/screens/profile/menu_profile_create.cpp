/*
 * Leads through the making of a character and stores the result. The name bar calls finish_name(),
 * which opens the skin step; the first choose_skin() opens the side step, and choose_team()
 * completes the set. Progress is not counted in a variable but read from what exists and what has
 * been chosen. The create button draws that progress and calls create_character() when it is full,
 * which saves the character and changes room.
 */
#include "screens/profile/menu_profile_create.h"

#include "career/teams/team_queue.h"
#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/drawing.h"
#include "screens/profile/btn_char_skin.h"
#include "screens/profile/flag_strip.h"
#include "screens/profile/intended_room.h"
#include "screens/profile/name_bar.h"
#include "services/analytics/analytics.h"

#include <utility>

namespace kiv {
namespace {

// The steps hang from the top of the view, whatever its height.
constexpr double NAME_STEP_TOP = 180;
constexpr double SKIN_STEP_TOP = 491;
constexpr double SKIN_BUTTONS_Y = 806;
constexpr double TEAM_STEP_TOP = 1101;

constexpr double SKIN_SPACING = 331;
constexpr std::array<Seconds, SKIN_COUNT> SKIN_DELAYS{0.7s, 0.6s, 0.5s};
constexpr double CREATE_BUTTON_Y = 2012;
constexpr double BACK_BUTTON_INSET = 84;

} // namespace

void menu_profile_create::on_create()
{
    par_menu::on_create();
    const Anchors& view = anchors(world());
    obj_tweener& header = mat_menu_tweener_create(0, view.VY1, "spr_create_char_header");
    header.animate(header.y, view.VY1 - header.sprite_size().height, view.VY1, 0.5s, Ease::out_cubic);
    mat_menu_button_create<btn_create_char_step_1>(0, view.VY1 + NAME_STEP_TOP, *this);
    mat_menu_button_create<btn_create_char>(XC, CREATE_BUTTON_Y, *this);
    mat_button_create<btn_create_char_back>(world(), view.VX2 - BACK_BUTTON_INSET, view.VY1 + BACK_BUTTON_INSET);
}

void menu_profile_create::finish_name()
{
    // The name can be edited and closed again later, so the check for existing buttons keeps a
    // second set from being created.
    if (!playerName.empty() && !world().exists<btn_char_skin>())
        open_skin_step();
}

void menu_profile_create::choose_skin(int skin)
{
    skinChosen = skin;
    for (btn_char_skin& button : world().all<btn_char_skin>())
        button.select(button.skin == skin);
    // Changing the skin later must not put a second strip of flags over the first.
    if (!world().exists<obj_create_char_flag_scroll>())
        open_team_step();
}

void menu_profile_create::choose_team(Team team)
{
    teamChosen = team;
    for (obj_flag_scroll& flag : world().all<obj_flag_scroll>())
        flag.select(flag.team == team);
}

void menu_profile_create::open_skin_step()
{
    const double top = anchors(world()).VY1;
    slide_in_panel("spr_create_char_2", top + SKIN_STEP_TOP);
    // Skins 0, 1 and 2 stand at XC - 331, XC and XC + 331. They come in from the left, and the
    // rightmost, with the shortest delay, sets off first.
    for (int skin = 0; skin < SKIN_COUNT; ++skin) {
        auto& button =
            mat_menu_button_create<btn_char_skin>(XC + (skin - 1) * SKIN_SPACING, top + SKIN_BUTTONS_Y, *this, skin);
        tween_from(button, button.x, -250, button.xstart, 0.5s, Ease::out_back, SKIN_DELAYS[skin]);
    }
}

void menu_profile_create::open_team_step()
{
    const Anchors& view = anchors(world());
    slide_in_panel("spr_create_char_3", view.VY1 + TEAM_STEP_TOP);
    world().create<obj_create_char_flag_scroll>(view.VX1, view.VY1 + TEAM_STEP_TOP, *this);
}

void menu_profile_create::slide_in_panel(const Sprite& picture, double top)
{
    obj_tweener& panel = mat_menu_tweener_create(0, top, picture);
    panel.animate(panel.x, -panel.sprite_size().width, 0, 0.5s);
}

// The name counts as done once the skin buttons exist, whatever playerName holds now. A name and a
// skin without a side make 1 + 1 + 0 = 2.
int menu_profile_create::steps_done() const
{
    return world().exists<btn_char_skin>() + skinChosen.has_value() + teamChosen.has_value();
}

void menu_profile_create::create_character()
{
    // A full button does not prove that there is a name, because it may have been cleared after
    // the skin step opened.
    if (playerName.empty())
        return world().platform().messages.show("Please enter a character name");

    SaveStore& save = save_store(world());
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_NAME, playerName);
    // The skin and the side are dereferenced unchecked. This relies on the button calling here at
    // three steps done, which needs both to be set.
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_SKIN, *skinChosen);
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_TEAM, *teamChosen);
    send_analytics(world(), "CreateCharacter",
                   {{"UserTeam", scr_team_get_name(teamChosen)}, {"UserSkin", *skinChosen}});
    mat_dataset_rw_all(save);
    scr_init_team_queue(world());
    scr_team_queue_remove_player_team(world());
    // Takes the intended room and leaves none behind, so it cannot steer a later creation. Without
    // one the way leads to rm_pregame.
    world().room_goto(std::exchange(intendedRoom(world()), std::nullopt).value_or(rm_pregame));
}

btn_create_char::btn_create_char(menu_profile_create& menu) : menu_{menu}
{
    sprite_index = "spr_btn_create_char";
    set_label("create character", 60);
}

// Gives 0 when the menu is gone, which also makes on_click() return before it uses menu_.
double btn_create_char::progress() const
{
    return menu_ ? static_cast<double>(menu_->steps_done()) / menu_profile_create::STEPS : 0;
}

void btn_create_char::on_click()
{
    if (progress() < 1)
        return;
    par_button::on_click();
    menu_->create_character();
}

void btn_create_char::on_draw(Canvas& canvas)
{
    const SpriteStyle plate{.xscale = xscale, .yscale = yscale, .alpha = image_alpha};
    canvas.draw_sprite(sprite_index, x, y, plate);
    // The enabled plate is laid over the plain one as far as the progress goes, two thirds after
    // two steps.
    draw_sprite_filled(canvas, "spr_btn_create_char_enabled", x, y, progress(), plate);
    // A copy, so that multiplying the scale does not build up from one draw to the next.
    TextStyle label = text_style;
    label.scale *= xscale;
    label.alpha = progress() < 1 ? 0.25 : 1;
    canvas.draw_text(x, y - 2, text_string, label);
}

void btn_create_char_back::on_click()
{
    par_button::on_click();
    // Going back gives up the errand; otherwise a character made later could still be sent to that
    // room.
    intendedRoom(world()).reset();
    world().room_goto(rm_startscreen);
}

} // namespace kiv
