/*
 * Makes the tile for each slot of the series and carries it from entrance to choice. A won slot
 * becomes a face-up picture that takes no tap, while another becomes a card back that is a button
 * of the menu. Tapping a card writes its slot and team into the current innings, sends all the
 * tiles away, creates the large chosen card and tells the menu to go on. Tiles keep the slot
 * number and team they were made with, so a target score is refreshed in the save and read from
 * there again.
 */
#include "screens/pregame/challenge_tiles.h"

#include "career/innings.h"
#include "career/series/series.h"
#include "career/teams/teams.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "framework/util/log.h"
#include "screens/pregame/challenge_face.h"
#include "screens/pregame/menu_pregame.h"
#include "screens/pregame/obj_challenge_selected.h"

namespace kiv {
namespace {

constexpr std::array<Point, SERIES_SLOTS> TILE_PLACES{
    {{439, 644}, {769, 644}, {1098, 644}, {439, 1108}, {769, 1108}, {1098, 1108}}};
constexpr double TILE_WIDTH = 280;
constexpr double CHOSEN_Y = 869;

void refresh_score_to_beat(SaveStore& save, int slot)
{
    // When score_to_beat gives no value, the slot keeps the target it had.
    if (const auto score = score_to_beat(save, scr_challenge_get(save, slot).type))
        scr_challenge_set_target(save, slot, *score);
}

} // namespace

void ChallengeTile::play_appear_sound(World& world) const
{
    // Slot 1 plays at pitch 1.0, and slot 6 at 1.5.
    const double soundPitch = 0.9 + 0.1 * challengeNumber;
    mat_sound_play(world, snd_challengecard_appear, soundPitch);
}

void btn_challenge_card::on_create()
{
    sprite_index = scr_team_get_card_back(team);
    par_button::on_create();
}

void btn_challenge_card::enter()
{
    activate_after(rs_alarm(150));
}

void btn_challenge_card::appear(Seconds duration, Seconds delay)
{
    tween_pop_in(*this, duration, delay);
    after(delay, [this] { play_appear_sound(world()); });
}

void btn_challenge_card::exit()
{
    cancel_activation();
    deactivate();
    // The tapped card spins through 10 radians, about one and a half turns, as it fades; the rest
    // hold for 0.4 s first.
    if (selected) {
        animate(xscale_sin, 0, 10, 0.7s, Ease::in_cubic);
        tween_dissolve(*this, 0.7s);
    } else {
        tween_dissolve(*this, 1s, 0.4s);
    }
    remove_after(rs_alarm(42));
}

void btn_challenge_card::on_click()
{
    give_tutorial_challenge(save_store(world()), challengeNumber);
    par_button::on_click();
    if (mat_debug_key(world()))
        win_by_cheating();
    else
        choose();
}

void btn_challenge_card::choose()
{
    // Must be set before the loop, which also reaches this card: exit() reads it to decide which
    // one spins.
    selected = true;
    for (btn_challenge_card& card : world().all<btn_challenge_card>())
        card.exit();
    for (obj_challenge_already_complete& tile : world().all<obj_challenge_already_complete>())
        tile.leave();

    SaveStore& save = save_store(world());
    current_innings(world()).challengeCurrent = challengeNumber;
    current_innings(world()).team = team;
    // This target is worked out on choosing, the average and high-score ones when the tile is
    // made. It has to be stored before the large card is created below, because that card copies
    // the slot.
    if (scr_challenge_get(save, challengeNumber).type == CHAL_PREVIOUS_INNINGS)
        refresh_score_to_beat(save, challengeNumber);

    world().create<obj_challenge_selected>(XC, CHOSEN_Y, scr_challenge_get(save, challengeNumber));
    for (menu_pregame& menu : world().all<menu_pregame>())
        menu.challenge_chosen();
    log(world(), "Versing team ", scr_team_get_name(team));
}

void btn_challenge_card::win_by_cheating()
{
    SaveStore& save = save_store(world());
    scr_challenge_set_status(save, challengeNumber, CHALLENGE_WON);
    scr_challenge_set_score(save, challengeNumber, 50 + world().random().between(0, 100));
    world().room_goto(rm_pregame);
}

void btn_challenge_card::on_draw(Canvas& canvas)
{
    // The cosine narrows the card as it turns: full width at 0, edge-on at a quarter turn,
    // mirrored at a half.
    canvas.draw_sprite(sprite_index, x, y,
                       {.xscale = xscale * std::cos(xscale_sin), .yscale = yscale, .alpha = image_alpha});
}

obj_challenge_already_complete::obj_challenge_already_complete(int slot, const Challenge& challenge)
    : ChallengeTile{slot, challenge}, challenge_{challenge}
{
    depth = -500;
}

void obj_challenge_already_complete::appear(Seconds duration, Seconds delay)
{
    tween_dissolve_in(*this, duration, delay);
    sound_timer_.arm(delay);
}

void obj_challenge_already_complete::leave()
{
    tween_dissolve(*this, 0.2s, 0.7s);
    sound_timer_.arm(102_frames);
}

void obj_challenge_already_complete::on_draw(Canvas& canvas)
{
    // 280 / 560 gives 0.5, so the face is painted at its full size and shown at 280 by 422.
    constexpr double SCALE = TILE_WIDTH / CHALLENGE_FACE.width;
    image_.draw_centred(canvas, CHALLENGE_FACE, Transform::place(x, y, SCALE, SCALE), image_alpha,
                        [&] { paint_won_challenge(canvas, challenge_); });
}

ChallengeTile& scr_challenge_create_pregame_button(par_menu& menu, int slot)
{
    SaveStore& save = save_store(menu.world());
    const Challenge challenge = scr_challenge_get(save, slot);
    // Slots count from 1 and the table from 0, so slot must lie between 1 and SERIES_SLOTS.
    const auto [x, y] = TILE_PLACES[slot - 1];
    if (challenge.status == CHALLENGE_WON)
        return menu.world().create<obj_challenge_already_complete>(x, y, slot, challenge);

    // The copy in challenge was taken before this and keeps the old target. That does no harm, as
    // the card takes just the team from it and choose() reads the slot again.
    if (challenge.type == CHAL_AVG || challenge.type == CHAL_HIGHSCORE)
        refresh_score_to_beat(save, slot);
    return menu.mat_menu_button_create<btn_challenge_card>(x, y, slot, challenge);
}

} // namespace kiv
