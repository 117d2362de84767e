/*
 * Plays a timed pick-a-card game: five cards are dealt face up, turned down, heaped, shuffled and
 * spread again, and the chosen face decides between a wicket and a scored ball. Creation lays out
 * the whole schedule as delayed calls. A pick and the timer running out then meet in card_pressed:
 * the first to come sets it, and the other is turned away. Either one arms result_, which gives
 * the batsman out or scores the ball and then destroys the minigame with its cards and bar.
 */
#include "match/minigames/obj_runout_minigame.h"

#include "career/specials/inventory.h"
#include "career/specials/special_catalogue.h"
#include "career/teams/teams.h"
#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "framework/ui/tweener.h"
#include "framework/util/profile.h"
#include "match/flow/challenge_check.h"
#include "match/flow/counters.h"
#include "match/flow/dismissal.h"
#include "match/flow/table_events.h"
#include "match/hud/hud.h"

namespace kiv {
namespace {

constexpr Depth MINIGAME_DEPTH = -3000;
constexpr Depth ELEMENT_DEPTH = -4000;
constexpr Depth CARD_DEPTH = -5000;
constexpr Depth TIMER_DEPTH = -5000;
constexpr Depth INSTRUCTIONS_DEPTH = -6000;

constexpr int CARDS = 5;
constexpr double CARD_Y = 1913;
constexpr double FIRST_CARD_X = 435;
constexpr double CARD_GAP = 168;
constexpr Point HEAP{XC - 16, YC + 700};
constexpr double HEAP_SPREAD = 32;

constexpr Point BACKGROUND_PLACE{XC, 457};
constexpr Point POSE_PLACE{213, 588};
constexpr Point INSTRUCTIONS_PLACE{XC, 1522};
constexpr Point TIMER_PLACE{279, 1671};

// The timeline, in frames at 60 a second.
constexpr double VOICE = 30;
// The last card to land is position 1, at 1s + 4 * 0.25s + 0.3s = 2.3s, or frame 138, which leaves
// about 80 frames to read the faces before they turn.
constexpr double TURN_DOWN = 220;
// The gathering takes 0.25s, or 15 frames, so the cards lie in the heap from frame 285 until the
// reshuffle at 310.
constexpr double GATHER = 270;
constexpr double RESHUFFLE = 310;
// The slowest card is back at 310 + 5 + 20 = frame 335. Opening earlier than that would let a card
// be tapped while it is still moving.
constexpr double PICKS_OPEN = 355;
constexpr double RESULT_AFTER = 60;
constexpr int RETURN_DELAY_MOST = 5;

/// The fifth card is a special one this often, in a hundred.
constexpr int SPECIAL_CHANCE_BELOW = 34;

/// Time drains at this rate, so the pick takes 200 frames at most.
constexpr double TIME_PER_FRAME = 0.005;
constexpr double LIFT_UNDER_POINTER = 8;
// Pixels of shadow for a whole unit of extra scale: at xscale 1.05 the shadow falls 4.8 to the
// left, and under about 1.0104 it is left out.
constexpr double SHADOW_REACH = 96;

// Positions count from 1, so card 1 rests at 435 and card 5 at 435 + 4 * 168 = 1107.
double card_x(int num)
{
    return FIRST_CARD_X + (num - 1) * CARD_GAP;
}

/// The instructions and the timer bar grow in together once the cards have arrived.
void grow_in(Instance& element)
{
    constexpr Seconds WAIT = 2s;
    tween_from(element, element.image_alpha, 0, 1, 0.2s, Ease::linear, WAIT);
    tween_from(element, element.image_scale(), 0, 1, 0.5s, Ease::out_cubic, WAIT);
}

} // namespace

MinigameFace::MinigameFace(CardValue card) : value_{card}, picture_{card_face(card)} {}

MinigameFace::MinigameFace(SpecialKind special) : value_{special}, picture_{scr_special_const_to_sprite(special)} {}

// Just one of card() and special() holds a value. An empty optional equals no card, so testing
// card() against CARD_RUN_OUT is simply false for a special.
std::optional<CardValue> MinigameFace::card() const
{
    if (const CardValue* card = std::get_if<CardValue>(&value_))
        return *card;
    return std::nullopt;
}

std::optional<SpecialKind> MinigameFace::special() const
{
    if (const SpecialKind* special = std::get_if<SpecialKind>(&value_))
        return *special;
    return std::nullopt;
}

obj_card_minigame::obj_card_minigame(int position, MinigameFace face, obj_runout_minigame& minigame)
    : num{position}, faceValue{face}, minigame_{minigame}
{
}

void obj_card_minigame::on_click()
{
    par_flip_card::on_click();
    if (minigame_)
        minigame_->pick(*this);
}

bool obj_card_minigame::peeked_at() const
{
    return mat_debug_key(world());
}

void obj_card_minigame::on_draw(Canvas& canvas)
{
    const Point at = drawn_at();
    const SpriteStyle style = drawn_style();
    // A card that grows under the pointer lifts off the table and casts a shadow.
    if (const double reach = (xscale - 1) * SHADOW_REACH; reach >= 1) {
        // Drawn before the card, so that the card covers all but the edge of it.
        SpriteStyle shadow = style;
        shadow.color = BLACK;
        shadow.alpha *= 0.5;
        canvas.draw_sprite(drawn_picture(), at.x - reach, at.y, shadow);
    }
    canvas.draw_sprite(drawn_picture(), at.x, at.y, style);
}

obj_runout_game_timer::obj_runout_game_timer(obj_runout_minigame& minigame)
    : par_minigame_timer{"SPR_RUNOUT_GAME_TIMER_BACK", "spr_runout_game_timer_foreground"}, minigame_{minigame}
{
}

void obj_runout_game_timer::on_create()
{
    depth = ELEMENT_DEPTH;
}

double obj_runout_game_timer::drain() const
{
    return rs_step(TIME_PER_FRAME);
}

void obj_runout_game_timer::time_out()
{
    if (minigame_)
        minigame_->time_out();
}

void obj_runout_minigame::on_create()
{
    depth = MINIGAME_DEPTH;
    // The minigame draws nothing itself: its pictures, cards and bar are instances of their own.
    visible = false;
    create_cards();
    bring_in_elements();
    queue_sound_after(world(), world().random().pick({SND_VO_RUN_OUT_1, SND_VO_RUN_OUT_2}), rs_alarm(VOICE));
    after(rs_alarm(TURN_DOWN), [this] {
        for (obj_card_minigame& card : own_cards())
            card.scr_card_flip_to_back();
    });
    after(rs_alarm(GATHER), [this] { gather(); });
    after(rs_alarm(RESHUFFLE), [this] { reshuffle(); });
    after(rs_alarm(PICKS_OPEN), [this] { open_for_picks(); });
}

// Must return CARDS faces, since create_cards indexes that many. Four are fixed and the fifth
// varies: a second run-out if the innings asks for it, otherwise a roll, where 33 gives a special
// card and 34 gives CARD_4.
std::vector<MinigameFace> obj_runout_minigame::deal_faces()
{
    Innings& state = innings(world());
    Random& random = world().random();
    std::vector<MinigameFace> faces{CARD_RUN_OUT, CARD_1, CARD_2, CARD_3};
    if (state.miniGameExtraRunout)
        faces.emplace_back(CARD_RUN_OUT);
    else if (random.between(0, 99) < SPECIAL_CHANCE_BELOW)
        faces.emplace_back(scr_special_common_get_random_const(random));
    else
        faces.emplace_back(CARD_4);
    // Spent on this deal: the extra run-out has to be asked for again before another minigame gets
    // one.
    state.miniGameExtraRunout = false;
    random.shuffle(faces);
    return faces;
}

void obj_runout_minigame::create_cards()
{
    const std::vector<MinigameFace> faces = deal_faces();
    const double left_edge = anchors(world()).VX1;
    for (int num = 1; num <= CARDS; ++num) {
        // Each card starts as far left of the view's edge as its home is from 0: with the edge at
        // 0, card 5 travels from -1107 to 1107.
        const double home = card_x(num);
        obj_card_minigame& card = world().create<obj_card_minigame>(home, CARD_Y, num, faces[num - 1], *this);
        cards.emplace_back(card);
        card.depth = CARD_DEPTH;
        card.show_face();
        // Position 5 arrives first, a quarter of a second before its neighbour.
        tween_from(card, card.x, left_edge - home, home, 0.3s, Ease::out_cubic, 1s + (CARDS - num) * 0.25s);
    }
}

void obj_runout_minigame::bring_in_elements()
{
    obj_tweener& backdrop = mat_tweener_create(*this, BACKGROUND_PLACE.x, BACKGROUND_PLACE.y, "SPR_RUNOUT_BACKGROUND");
    backdrop.depth = MINIGAME_DEPTH;
    backdrop.animate(backdrop.image_alpha, 0, 1, 0.2s);
    backdrop.animate(backdrop.image_scale(), 1.8, 2, 0.2s, Ease::out_cubic);
    background = backdrop;

    obj_tweener& title = mat_tweener_create(*this, XC, anchors(world()).VY1, "SPR_RUNOUT_HEADER");
    title.depth = ELEMENT_DEPTH;
    tween_drop_in(title, 0.25s, 0.5s);
    header = title;

    obj_tweener& batsman =
        mat_tweener_create(*this, POSE_PLACE.x - 120, POSE_PLACE.y, scr_team_get_pose_runout(save_store(world())));
    batsman.depth = ELEMENT_DEPTH;
    tween_from(batsman, batsman.image_alpha, 0, 1, 0.2s, Ease::linear, 0.2s);
    // Ends at 0.2s + 0.5s = 0.7s and at x - 40, just when and where the next move begins. Changing
    // one without the other makes him jump. The second move lasts until 9.7s, past the latest
    // time-out at 355 + 200 frames, about 9.25s.
    batsman.animate(batsman.x, POSE_PLACE.x - 120, POSE_PLACE.x - 40, 0.5s, Ease::out_cubic, 0.2s);
    // He is still stretching for the crease while the cards are shuffled.
    batsman.animate(batsman.x, POSE_PLACE.x - 40, POSE_PLACE.x, 9s, Ease::linear, 0.7s);
    pose = batsman;

    obj_tweener& words =
        mat_tweener_create(*this, INSTRUCTIONS_PLACE.x, INSTRUCTIONS_PLACE.y, "SPR_RUNOUT_INSTRUCTIONS");
    words.depth = INSTRUCTIONS_DEPTH;
    grow_in(words);
    instructions = words;

    obj_runout_game_timer& bar = world().create<obj_runout_game_timer>(TIMER_PLACE.x, TIMER_PLACE.y, *this);
    grow_in(bar);
    // The same 2s as WAIT in grow_in, so the depth changes as the bar starts to grow. Keep the two
    // equal.
    bar.after(2s, [&bar] { bar.depth = TIMER_DEPTH; });
    timer = bar;
}

void obj_runout_minigame::gather()
{
    Random& random = world().random();
    for (obj_card_minigame& card : own_cards()) {
        card.animate_to(card.x, HEAP.x + random.real(0, HEAP_SPREAD), 0.25s, Ease::in_cubic);
        card.animate_to(card.y, HEAP.y, 0.25s, Ease::in_cubic);
    }
}

void obj_runout_minigame::reshuffle()
{
    // Done while the cards lie face down in the heap, so the change of faces is not seen. Each
    // card keeps its num and goes back to its old place, perhaps with another face.
    shuffle_face_values(world().random(), own_cards());
    Random& random = world().random();
    for (obj_card_minigame& card : own_cards()) {
        // One wait serves both x and y, or the card would not fly back in a straight line.
        const Frames wait = rs_alarm(random.between(0, RETURN_DELAY_MOST));
        card.animate_to(card.x, card_x(card.num), 1.0s / 3, Ease::in_cubic, wait);
        card.animate_to(card.y, CARD_Y, 1.0s / 3, Ease::in_cubic, wait);
    }
}

// The bar stays full until now, as it is created stopped. Draining starts together with the taps,
// so no time is lost to the shuffle.
void obj_runout_minigame::open_for_picks()
{
    if (timer)
        timer->start();
    for (obj_card_minigame& card : own_cards())
        card.activate();
}

void obj_runout_minigame::pick(obj_card_minigame& card)
{
    if (card_pressed)
        return;
    card_pressed = card.faceValue;
    if (card.faceValue.card() == CARD_RUN_OUT)
        mat_sound_play(world(), SND_OUT);
    // Into the stock and the save file now, so the card is kept even if the innings ends on this ball.
    if (const std::optional<SpecialKind> special = card.faceValue.special())
        scr_inc_special_card(world(), *special);
    for (obj_card_minigame& each : own_cards())
        each.deactivate();
    // Freezes the bar where the pick caught it.
    if (timer)
        timer->stop();
    // Leaves 60 frames to see the turned card before the result takes over the table.
    result_.arm(rs_alarm(RESULT_AFTER));
    card.scr_card_flip_to_front();
}

void obj_runout_minigame::time_out()
{
    if (card_pressed)
        return;
    // Too slow: the throw beats him, and the cards take no late pick.
    for (obj_card_minigame& card : own_cards()) {
        // Every run-out card is turned up, which makes two when the innings asked for an extra
        // one.
        card.deactivate();
        if (card.faceValue.card() == CARD_RUN_OUT)
            card.scr_card_flip_to_front();
    }
    // Recorded as if a run-out had been picked, so result() needs no separate path for a time-out.
    card_pressed = CARD_RUN_OUT;
    result_.arm(rs_alarm(RESULT_AFTER));
}

void obj_runout_minigame::result()
{
    const MinigameFace face = card_pressed.value_or(CARD_RUN_OUT);
    if (face.card() == CARD_RUN_OUT)
        give_out(world(), DrsTrigger::run_out);
    else
        score(face);
    destroy();
}

// A special card brings no runs and no entry in the over's hits, but the ball still counts as
// bowled.
void obj_runout_minigame::score(const MinigameFace& face)
{
    Innings& state = innings(world());
    // A four run between the wickets is no boundary: it is not counted among the fours.
    if (const std::optional<CardValue> card = face.card()) {
        const int runs = scr_card_get_runs(*card);
        scr_inc_runs(world(), runs);
        state.hitsThisOver.push_back(std::to_string(runs));
    }
    // Counted before the over is checked, so that the check takes this ball in. The table cards
    // are then either put to rest for the end of the over or made active for the next ball.
    scr_inc_bowls(world());
    redraw_info_texts(world());
    mat_event_create<eve_challenge_check_complete>(world(), 1, QUEUED);
    if (scr_over_is_over(state))
        mat_event_create<eve_cards_deactivate_all>(world(), 1, QUEUED);
    else
        request_activation(world(), 1);
}

void obj_runout_minigame::on_destroy()
{
    // The bar and cards would outlive the minigame otherwise. own_cards passes over handles that
    // are already empty.
    timer.destroy();
    for (obj_card_minigame& card : own_cards())
        card.destroy();
}

} // namespace kiv
