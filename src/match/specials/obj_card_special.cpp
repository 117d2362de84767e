/*
 * Runs a special card in the row under the table, from the tap to its end. A tap opens the card
 * panel or a tooltip, whose button calls use() on the card it was opened for. That method checks
 * how many cards have been picked, starts the matching action and only then consumes the card. An
 * overthrows card takes another path: use() leaves it in stock, and use_up_overthrows() takes it
 * later.
 */
#include "match/specials/obj_card_special.h"

#include "career/innings.h"
#include "career/specials/inventory.h"
#include "career/specials/special_catalogue.h"
#include "career/teams/teams.h"
#include "framework/events/generic_events.h"
#include "framework/sound/sound.h"
#include "framework/util/log.h"
#include "match/flow/table_events.h"
#include "match/specials/card_panel.h"
#include "match/specials/special_actions.h"
#include "match/table/table.h"
#include "services/achievements/achievements.h"
#include "services/analytics/career_events.h"

namespace kiv {
namespace {

constexpr Depth CARD_DEPTH = -500;
constexpr double LIFT_UNDER_POINTER = 8;
constexpr double SHADOW_PER_SCALE = 96;

constexpr Point TOOLTIP_AT{249, 1907};
constexpr Color TOOLTIP_COLOUR{32, 32, 47};
constexpr Sprite TOOLTIP_POINTER = "spr_tooltip_arrow";
constexpr double PICTURE_TOP = 39;

constexpr std::array<Color, 3> OVERTHROW_SPARKLE{{{0, 255, 255}, {128, 255, 255}, WHITE}};
constexpr std::array<Color, 3> GOLD_SPARKLE{{{255, 165, 0}, {255, 255, 0}, {218, 165, 32}}};

struct Explanation {
    SpecialKind kind;
    double height;
    Sprite picture;
    std::string_view label;
};

constexpr std::array<Explanation, 9> EXPLANATIONS{{
    {SPECIAL_REVEAL, 444, "SPR_TOOLTIP_TEXT_REVEAL", "play this card"},
    {SPECIAL_DRINKS_BREAK, 444, "SPR_TOOLTIP_TEXT_DRINKS", "play this card"},
    {SPECIAL_POWER_PLAY, 444, "SPR_TOOLTIP_TEXT_POWERPLAY", "play this card"},
    {SPECIAL_OVERTHROWS, 444, "SPR_TOOLTIP_TEXT_OVERTHROW", "awesome!"},
    {SPECIAL_SUPER_DRINKS, 444, "SPR_TOOLTIP_TEXT_SUPERDRINKS", "play this card"},
    {SPECIAL_SUPER_SAFE, 444, "SPR_TOOLTIP_TEXT_SUPERSAFE", "awesome!"},
    {SPECIAL_BIG_SLOG, 574, "SPR_TOOLTIP_TEXT_BIG_HITTER", "play this card"},
    {SPECIAL_SUPER_SHIELD, 444, "SPR_TOOLTIP_TEXT_SUPERSHIELD", "play this card"},
    {SPECIAL_SUPER_REVEAL, 444, "SPR_TOOLTIP_TEXT_SUPERREVEAL", "play this card"},
}};

// A kind without an entry gets the first one, so the result can be used without a check.
const Explanation& explanation(SpecialKind kind)
{
    for (const Explanation& each : EXPLANATIONS)
        if (each.kind == kind)
            return each;
    return EXPLANATIONS.front();
}

bool glitters(SpecialKind kind)
{
    return kind == SPECIAL_OVERTHROWS || kind == SPECIAL_SUPER_SHIELD || kind == SPECIAL_SUPER_SAFE;
}

} // namespace

obj_card_special::obj_card_special(SpecialKind kind) : special{kind}
{
    depth = CARD_DEPTH;
}

void obj_card_special::on_create()
{
    sprite_index = scr_team_get_card_back(current_innings(world()).team);
    par_button::on_create();
    // Shown from the start, so that the enter animation grows the picture itself.
    sprite_index = scr_special_const_to_sprite(special);
    // Overthrows sparkle without being played, from one frame after creation. The other glittering
    // kinds wait for gold_glow().
    if (special == SPECIAL_OVERTHROWS)
        after(1_frames, [this] { particlesOn = true; });
}

void obj_card_special::on_click()
{
    // The tooltip opens only while no card has been picked, and not in a 20OB innings. Otherwise
    // the tap is answered with the refusal sound and the card stays as it was.
    par_button::on_click();
    log(world(), "Special card clicked");
    if (special == SPECIAL_PLAY_CARDS) {
        if (!world().exists<obj_20OBgame_special_scroll>())
            world().create<obj_20OBgame_special_scroll>(0, 1550);
    } else if (!table(world()).firstCard && !current_innings(world()).is20OB) {
        world().create<obj_tooltip>(TOOLTIP_AT.x, TOOLTIP_AT.y, *this);
    } else {
        mat_sound_play(world(), SND_SPECIAL_CARD_REFUSED);
    }
}

// Playing depends on the picks so far. With none, the kinds handled here may start. With one,
// before_first is false and before_second still true, so a power play passes but a reveal is
// refused. With two, all are refused.
bool obj_card_special::use()
{
    const Table& picks = table(world());
    const bool before_first = !picks.firstCard;
    const bool before_second = !picks.secondCard;
    if (special == SPECIAL_OVERTHROWS || special == SPECIAL_PLAY_CARDS)
        return before_first;
    if (!before_second)
        return false;
    if (!before_first && special != SPECIAL_POWER_PLAY && special != SPECIAL_BIG_SLOG)
        return false;

    const bool lies_on_table = special == SPECIAL_SUPER_SAFE || special == SPECIAL_SUPER_SHIELD;
    if (lies_on_table) {
        // Super safe and super shield last for several overs, so a second card of the same kind is
        // refused while the first one's action exists, before anything is taken from stock.
        const bool running = special == SPECIAL_SUPER_SAFE ? world().exists<obj_special_action_supersafe>()
                                                           : world().exists<obj_special_action_supershield>();
        if (running)
            return false;
    }
    create_special_action(world(), special);
    consume();
    // These two stay in the row as a sign that they are at work; the super shield's action removes
    // its card when it ends.
    if (lies_on_table)
        gold_glow();
    else
        destroy();
    return true;
}

void obj_card_special::consume()
{
    log(world(), "Consuming special card - ", sprite_index.name());
    // The play-cards card only opens the panel, so nothing is taken or counted for it.
    if (special == SPECIAL_PLAY_CARDS)
        return;
    SaveStore& save = save_store(world());
    take_special_card(save, special);
    mat_dataset_inc(save, SECTION_PROFILE, PROFILE_CARDS_USED, 1);
    mat_dataset_rw_all(save);
    mat_achievement_increment(world(), ach_use_20_specials, 1);
    create<ana_special_card_used>(world(), special);
}

void obj_card_special::gold_glow()
{
    if (special == SPECIAL_SUPER_SHIELD || special == SPECIAL_SUPER_SAFE)
        particlesOn = true;
}

void obj_card_special::use_up_overthrows()
{
    // Both the innings' end and the room's end can lead here. The flag makes the second call do
    // nothing; without it another overthrows card would leave the stock.
    if (special != SPECIAL_OVERTHROWS || is_played_out_)
        return;
    is_played_out_ = true;
    take_special_card(save_store(world()), SPECIAL_OVERTHROWS);
}

/// Leaving the match by any other way than the summary still uses up the overthrows card that was in play.
void obj_card_special::on_room_end()
{
    use_up_overthrows();
}

void obj_card_special::on_step()
{
    if (!particlesOn || !glitters(special))
        return;
    const Size size = sprite_size();
    const ParticleType sparkle{
        .shape = PARTICLE_SPARK,
        .size = {0.25, 0.5},
        .scale = 1.7 * SPARK_GLINT_SCALE,
        .colors = special == SPECIAL_OVERTHROWS ? OVERTHROW_SPARKLE : GOLD_SPARKLE,
        .shortest_life = rs_alarm(16),
        .longest_life = rs_alarm(70),
        .speed = {rs_step(0.01), rs_step(0.15), rs_step(0.07), 0.4},
        .direction = {90, 90, 0, 15},
        .gravity = rs_step(0.01),
        .gravity_direction = 90,
    };
    // The position is the card's centre, so half the height leads to its lower edge. Three sparks
    // start each step in a strip 4 high along that edge.
    const double bottom = y + size.height / 2;
    sparkle_.burst(sparkle, {x - size.width / 2, bottom - 4, x + size.width / 2, bottom}, 3);
}

void obj_card_special::on_draw(Canvas& canvas)
{
    if (!canvas.picture(sprite_index))
        log(world(), "!       ERROR CARD SPRITE - ", sprite_index.name());
    const double at_y = is_over ? y - LIFT_UNDER_POINTER : y;
    SpriteStyle style = sprite_style();
    style.xscale *= xscale;
    style.yscale *= yscale;
    // The shadow shows only while the card is enlarged and moves left as it grows: at an xscale of
    // 1.25 it lies 0.25 * 96 = 24 to the left, and at 1 there is none.
    if (const double shadow = (xscale - 1) * SHADOW_PER_SCALE; shadow >= 1) {
        SpriteStyle dark = style;
        dark.color = BLACK;
        dark.alpha *= 0.5;
        canvas.draw_sprite(sprite_index, x - shadow, at_y, dark);
    }
    canvas.draw_sprite(sprite_index, x, at_y, style);
}

// The tooltip.

obj_tooltip::obj_tooltip(obj_card_special& card) : special{card.special}, specialCardInst{card}, arrowX{card.x} {}

void obj_tooltip::on_create()
{
    // A tooltip that may not stay must stop here, or it would queue a second round of deactivating
    // and activating the cards.
    if (!force_one_instance(*this))
        return;
    hh = explanation(special).height;
    // The order in the queue matters: the cards go inactive, the queue waits on the tooltip, and
    // then they are activated again.
    mat_event_create<eve_cards_deactivate_all>(world(), 1, QUEUED);
    queue_wait_for<obj_tooltip>(world(), 1);
    mat_event_create<eve_cards_activate_all>(world(), 1, QUEUED);
}

void obj_tooltip::lay_out()
{
    // The tooltip's position is its lower left corner, with the panel reaching up by hh. At (249,
    // 1907) and a height of 444, the close button lies at (1233, 1519) and the other at (769,
    // 1803).
    const Explanation& words = explanation(special);
    add_button<btn_tooltip_close>(x + ww - 56, y - hh + 56);
    add_button<btn_tooltip_use>(x + ww / 2, y - 104, *this, words.label);
    pop_in(0.2s, 0);
}

Box obj_tooltip::card() const
{
    const double pointer = world().canvas().sprite_size(TOOLTIP_POINTER).height;
    return {x, y - hh, x + ww, y + pointer};
}

void obj_tooltip::paint(Canvas& canvas)
{
    // Painting counts from the panel's upper left corner, so the card's x is made relative: for
    // slot 0, 349 - 249 puts the arrow at 100.
    canvas.draw_sprite(TOOLTIP_POINTER, arrowX - x, hh);
    canvas.fill_round_rect({0, 0, ww, hh}, 30, TOOLTIP_COLOUR);
    // Its origin is the middle of its top edge.
    canvas.draw_sprite(explanation(special).picture, ww / 2, PICTURE_TOP);
}

btn_tooltip_use::btn_tooltip_use(obj_tooltip& tooltip, std::string_view label) : creator{tooltip}
{
    sprite_index = "spr_btn_yellow_md";
    depth = -5000;
    direct_release = true;
    set_label(label, 60);
}

void btn_tooltip_use::on_click()
{
    par_button::on_click();
    if (!creator)
        return;
    // The card may have gone while the tooltip was open. The tooltip closes whether or not the
    // card was taken.
    if (creator->specialCardInst)
        creator->specialCardInst->use();
    creator->close();
}

} // namespace kiv
