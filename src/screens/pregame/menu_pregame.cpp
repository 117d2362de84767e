/*
 * Ties the tiles, buttons, special-card strip and store into one screen. Creation prepares the
 * innings and the slots, then brings on tiles, buttons and headings by staggered delays. A chosen
 * tile calls back to bring in the strip and arm the start button; starting gathers the ticked
 * cards into the current innings and moves to the main room. Going back, starting and visiting the
 * store all stop the controls first, and the store's callback wakes them again.
 */
#include "screens/pregame/menu_pregame.h"

#include "career/innings.h"
#include "career/progression/experience.h"
#include "career/progression/hall_of_fame.h"
#include "career/series/series.h"
#include "career/specials/inventory.h"
#include "career/specials/special_catalogue.h"
#include "career/teams/team_queue.h"
#include "framework/screen/anchors.h"
#include "framework/ui/message_box.h"
#include "framework/ui/presets.h"
#include "framework/ui/transition.h"
#include "framework/util/log.h"
#include "screens/pregame/challenge_tiles.h"
#include "screens/pregame/obj_challenge_selected.h"
#include "screens/pregame/obj_tooltip_pregame.h"
#include "screens/pregame/picker.h"
#include "screens/pregame/pregame_buttons.h"
#include "screens/pregame/text_pregame_series_number.h"
#include "screens/store/menu_iap_store.h"
#include "screens/store/unopened_packs.h"
#include "services/analytics/career_events.h"
#include "services/share/review_prompt.h"

namespace kiv {
namespace {

constexpr double DIMMING = 0.55;
constexpr double CORNER_INSET = 84;
constexpr double SERIES_BANNER_Y = 352;
constexpr double START_BUTTON_Y = 2026;
constexpr double PICKER_BANNER_Y = 1345;
constexpr double PICKER_Y = 1550;
constexpr double TIP_Y = 1800;
constexpr Depth ABOVE_THE_PICKER = -600;

/// The wins that the series banner's first frame asks for.
constexpr int FEWEST_WINS = 3;
constexpr Seconds FIRST_TILE = 1.45s;
constexpr Seconds TILE_POP = 0.15s;

struct ReviewMoment {
    int series;
    int flag;
};
constexpr ReviewMoment REVIEW_MOMENTS[] = {
    {3, FLAG_REVIEW_SERIES_3}, {5, FLAG_REVIEW_SERIES_5}, {7, FLAG_REVIEW_SERIES_7}};

/// Takes over from an entrance that has not finished.
template <class T>
void fade_out_all(World& world, Seconds duration)
{
    for (Instance& each : world.all<T>())
        tween_from(each, each.image_alpha, each.image_alpha, 0, duration);
}

// The axis is a pointer to member, so one template throws things along x or y. Each starts from
// where it stands, even halfway through its entrance.
template <class T>
void fling_all(World& world, double Instance::*axis, double to)
{
    for (Instance& each : world.all<T>())
        tween_from(each, each.*axis, each.*axis, to, 0.3s, Ease::in_back);
}

// The store's callback in visit_store() wakes this same list without the challenge cards, so a
// control added here needs adding there too.
void stop_controls(World& world)
{
    mat_btn_deactivate<btn_pregame_start, btn_pregame_back, btn_inc_series, btn_challenge_card,
                       obj_card_special_scroll>(world);
}

} // namespace

void menu_pregame::on_create()
{
    par_menu::on_create();
    scr_team_queue_remove_player_team(world());
    current_innings(world()).is20OB = false;
    // Has to come before create_tiles(), which chooses and fills each tile from its slot in the
    // save.
    scr_challenges_set(world());
    send_challenge_pregame(world());

    create_tiles();
    create_buttons();
    create_headings();
    animate(image_alpha, 0, DIMMING, 0.25s);
    // 141 frames are 2.35 s at 60 a second, which is when a sixth tile has finished popping in:
    // 1.45 + 5 * 0.15 + 0.15.
    after(141_frames, [this] { ask_for_review(); });
    show_next_pack(world());
}

void menu_pregame::create_tiles()
{
    for (int slot = 1; slot <= SERIES_SLOTS; ++slot)
        scr_challenge_create_pregame_button(*this, slot).appear(TILE_POP, FIRST_TILE + (slot - 1) * TILE_POP);
}

void menu_pregame::create_buttons()
{
    const Anchors& view = anchors(world());
    const double corner_y = view.VY1 + CORNER_INSET;
    tween_pop_in(mat_menu_button_create<btn_pregame_back>(view.VX2 - CORNER_INSET, corner_y), 0.5s, 2.7s);
    // Start is shown from here on but stays dead until challenge_chosen() has armed it.
    tween_pop_in(mat_menu_button_create<btn_pregame_start>(XC, START_BUTTON_Y), 0.3s, 3s);
    if (!mat_is_production(world()))
        mat_menu_button_create<btn_inc_series>(view.VX1 + CORNER_INSET, corner_y);
}

void menu_pregame::create_headings()
{
    auto& title = scr_text_create_ext<text_pregame_series_number>(world(), XC, anchors(world()).VY1 + 22, fnt_display,
                                                                  60, HAlign::centre, VAlign::top);
    // A tall phone sees the place from which it drops.
    tween_dissolve_in(title, 0s, 0.5s);
    // The dissolve takes no time and waits 0.5 s like the drop, so the title shows up just as it
    // begins to fall.
    tween_from(title, title.y, -50, title.y, 0.5s, Ease::out_bounce, 0.5s);

    obj_tweener& banner = mat_menu_tweener_create(XC, SERIES_BANNER_Y, "spr_series_banner");
    // Three wins needed give frame 0 and five give frame 2; the clamp holds six or more at frame
    // 3.
    banner.image_index = std::clamp(scr_series_challenges_needed(save_store(world())) - FEWEST_WINS, 0, 3);
    tween_dissolve_in(banner, 0.5s, 1.3s);
}

void menu_pregame::ask_for_review()
{
    SaveStore& save = save_store(world());
    // A request belongs to the start of a series, before any of its challenges is won.
    if (scr_get_challenges_complete(world()) > 0)
        return;
    // The request comes last in the condition, so it is made just for a listed series whose flag
    // is clear. The flag is set when the request succeeds; after a failure, a later visit can try
    // again.
    for (const auto& [series, flag] : REVIEW_MOMENTS)
        if (series_number(save) == series && mat_dataset_get_int(save, SECTION_OPTIONS, flag) == 0 &&
            requestReview(world()))
            mat_dataset_set(save, SECTION_OPTIONS, flag, 1);
}

void menu_pregame::challenge_chosen()
{
    // Someone who has never received a special card gets no picker, but start is armed all the
    // same.
    if (mat_dataset_get_int(save_store(world()), SECTION_PROFILE, PROFILE_CARDS_RECEIVED_TOTAL) != 0)
        create_picker();
    for (btn_pregame_start& start : world().all<btn_pregame_start>())
        start.arm_after(80_frames);
}

void menu_pregame::create_picker()
{
    constexpr Sprite BANNER = "spr_add_up_to";
    const double left = anchors(world()).VX1;

    // Begins half its width beyond the view's left edge, out of sight until it slides in.
    obj_tweener& banner =
        mat_tweener_create(*this, left - world().canvas().sprite_size(BANNER).width / 2, PICKER_BANNER_Y, BANNER);
    // One frame for each limit: a limit of 1 gives frame 0, a limit of 4 frame 3.
    banner.image_index = scr_get_max_special_slots() - 1;
    banner.depth = ABOVE_THE_PICKER;
    banner.animate_to(banner.x, XC, 0.3s, Ease::out_back, 1.5s);
    // Kept so that clear_the_screen() can remove this banner at once, while the other tweeners
    // fade.
    picker_banner_ = banner;

    auto& tip = world().create<obj_special_tip>(XC, TIP_Y);
    tip.depth = ABOVE_THE_PICKER;
    tween_dissolve_in(tip, 0.2s, 1.5s);

    world().create<obj_pregame_special_scroll>(left, PICKER_Y);
}

void menu_pregame::visit_store()
{
    stop_controls(world());
    for (Instance& strip : world().all<obj_pregame_special_scroll>())
        strip.freeze();
    // The tap on the store's card may have turned to the second page, whose buttons would show through the store.
    for (Instance& tooltip : world().all<obj_tooltip_pregame>())
        tooltip.freeze();

    // Captures nothing and works from the world it is handed. Activating start is harmless before
    // its time, because its activate() does nothing until the button is armed.
    open_store(world(), [](World& world) {
        // The challenge cards left when one was chosen, and stay out of play.
        mat_btn_activate<btn_pregame_start, btn_pregame_back, btn_inc_series, obj_card_special_scroll>(world);
        world.wake<obj_pregame_special_scroll>();
        world.wake<obj_tooltip_pregame>();
    });
}

void menu_pregame::start_innings()
{
    CurrentInnings& next = current_innings(world());
    // The ticks live on the card instances, so they are collected before the room changes. Without
    // a picker the list is empty.
    next.specialCardsChosen = selected_specials(world());
    for (const SpecialKind kind : next.specialCardsChosen)
        log(world(), "Special card added = ", scr_special_const_to_sprite(kind).name());
    send_challenge_start(world());
    stop_controls(world());
    scr_transition_to(world(), rm_main);
}

void menu_pregame::go_back()
{
    stop_controls(world());
    clear_the_screen();
    // The wait outlasts the 0.3 s flights that clear_the_screen() starts, so the room changes once
    // everything has left.
    after(0.35s, [this] {
        const bool has_two_modes = scr_get_player_level(save_store(world())) >= MODE_CHOICE_LEVEL;
        world().room_goto(has_two_modes ? rm_game_mode : rm_startscreen);
    });
}

void menu_pregame::clear_the_screen()
{
    const Anchors& view = anchors(world());
    world().destroy<btn_pregame_back, obj_tooltip_pregame>();
    picker_banner_.destroy();
    tween_from(*this, image_alpha, 1, 0, 0.3s);

    fade_out_all<obj_tweener>(world(), 0.2s);
    fade_out_all<text_pregame_series_number>(world(), 0.1s);
    fade_out_all<obj_special_tip>(world(), 0.1s);
    fling_all<btn_pregame_start>(world(), &Instance::y, view.VY2 + 250);
    fling_all<obj_challenge_already_complete>(world(), &Instance::y, view.VY1 - 250);
    fling_all<btn_challenge_card>(world(), &Instance::y, view.VY1 - 250);
    // This card is drawn at full size and reaches 422 above and below its centre, so it needs 450
    // where the smaller tiles need 250.
    fling_all<obj_challenge_selected>(world(), &Instance::y, view.VY1 - 450);
    fling_all<obj_pregame_special_scroll>(world(), &Instance::x, view.VX2 + 250);

    // Start may still be waiting to be armed; without this it could light up and take a tap while
    // flying off.
    for (btn_pregame_start& start : world().all<btn_pregame_start>())
        start.disarm();
    // The two waits match the tweens above at 60 steps a second: 12 steps for the 0.2 s fade, 18
    // for the 0.3 s flight.
    after(rs_alarm(12), [this] { world().destroy<obj_tweener>(); });
    after(rs_alarm(18), [this] { world().destroy<btn_pregame_start, btn_challenge_card>(); });
}

void menu_pregame::skip_series()
{
    scr_inc_series(world());
    // The series has already moved on here. While the career has series left, entering the room
    // again builds the screen for the new one; otherwise the player is retired.
    if (!scr_innings_check_complete(save_store(world())))
        return world().room_goto(rm_pregame);
    show_message(world(), "Max series reached. Career is over");
    scr_player_retire(world());
    world().room_goto(rm_startscreen);
}

void menu_pregame::on_step()
{
    par_menu::on_step();
    if (debug_key_pressed(world(), 'S'))
        skip_series();
    // The level decides which room go_back() leads to, so this key lets both ways be tried.
    if (debug_key_pressed(world(), 'L'))
        mat_dataset_inc(save_store(world()), SECTION_PROFILE, PROFILE_LEVEL, 1);
}

void menu_pregame::on_draw(Canvas& canvas)
{
    canvas.fill_rect(ROOM, BLACK, image_alpha);
}

} // namespace kiv
