/*
 * Lays the special cards out on a strip that can be dragged, and keeps track of which are ticked.
 * The strip holds the scroll, and on each step every card's place is worked out afresh from it. A
 * tap ticks or unticks a card within the slot limit, or leads to the store. The ticks are kept on
 * the cards themselves; selected_specials() reads them for the limit and again when the innings
 * starts.
 */
#include "screens/pregame/picker.h"

#include "career/specials/inventory.h"
#include "career/specials/special_catalogue.h"
#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/instances.h"
#include "framework/util/profile.h"
#include "screens/pregame/menu_pregame.h"
#include "screens/pregame/obj_tooltip_pregame.h"

namespace kiv {
namespace {

constexpr double BAND_TOP = 1300;
constexpr double BAND_BOTTOM = 1880;
constexpr double BAND_ALPHA = 0.6;
constexpr double END_MARGIN = 70;

constexpr Point FIRST_CARD{375, 1574};
constexpr double CARD_PITCH = 220;
constexpr double CARD_SCALE = 19.0 / 14;
constexpr double SHADOW_OFFSET = 16;
constexpr double OUT_OF_STOCK_ALPHA = 0.2;

} // namespace

void obj_pregame_special_scroll::on_create()
{
    const Anchors& view = anchors(world());
    depth = -450;
    strip_.scroll_x = view.VX1;

    std::vector<SpecialKind> kinds = specials_owned_first(save_store(world()));
    // The way to the store stands first, ahead of the kinds the player owns.
    kinds.insert(kinds.begin(), SPECIAL_MORE_CARDS);
    // card_x lives in the loop's header and grows by the pitch, so cards start 375, 595, 815 and
    // so on from the view's left edge.
    for (double card_x = view.VX1 + FIRST_CARD.x; const SpecialKind kind : kinds) {
        world().create<obj_card_special_scroll>(card_x, FIRST_CARD.y, kind);
        card_x += CARD_PITCH;
    }

    tween_from(*this, x, view.VX2, view.VX1, 0.2s, Ease::linear, 1s);
    place_cards();
    introduce_once();
}

void obj_pregame_special_scroll::introduce_once()
{
    SaveStore& save = save_store(world());
    // While the player owns no SPECIAL_REVEAL the flag stays clear, so the introduction waits for
    // a later visit.
    if (mat_dataset_get_int(save, SECTION_OPTIONS, FLAG_PREGAME_SCROLL_INTRO) != 0 ||
        special_cards_owned(save, SPECIAL_REVEAL) < 1)
        return;
    mat_dataset_set(save, SECTION_OPTIONS, FLAG_PREGAME_SCROLL_INTRO, 1);
    // 1.2 s is when the strip's slide ends: a wait of 1 s, then 0.2 s of movement.
    after(1.2s, [this] { create<obj_tooltip_pregame>(world(), 1); });
}

void obj_pregame_special_scroll::on_step()
{
    const Anchors& view = anchors(world());
    // The count includes the store's card: ten cards make 10 * 220 + 2 * 70 = 2340.
    const double length = world().count<obj_card_special_scroll>() * CARD_PITCH + 2 * END_MARGIN;
    strip_.step(*this, {.top_boundry = BAND_TOP,
                        .bottom_boundry = BAND_BOTTOM,
                        .left = view.VX1,
                        .right = view.VX1 + length - view.VW + 2 * (view.VX2 - X2)});
    // Comes after the strip's step, so that the cards use this step's scroll and do not trail
    // behind it.
    place_cards();
}

void obj_pregame_special_scroll::place_cards()
{
    // Counted from xstart, not from the last place, so nothing adds up from step to step. With the
    // view's left edge at 0 and the strip at rest, a scroll of 220 puts the second card, made at
    // 595, at 375. During the slide x carries the cards along.
    for (obj_card_special_scroll& card : world().all<obj_card_special_scroll>())
        card.x = card.xstart - strip_.scroll_x + x - anchors(world()).VX1;
}

void obj_pregame_special_scroll::on_draw(Canvas& canvas)
{
    const double right = anchors(world()).VX2;
    // Past the right edge, before the slide in or after the fling out, the band would have no
    // width or a negative one.
    if (x < right)
        canvas.fill_rect({x, BAND_TOP, right, BAND_BOTTOM}, BLACK, BAND_ALPHA);
}

void obj_card_special_scroll::on_create()
{
    sprite_index = scr_special_const_to_sprite(special);
    scale_normal = CARD_SCALE;
    image_scale().set(CARD_SCALE);
    par_button::on_create();
    tween_dissolve_in(*this, 0.2s, 0.2s);
    if (special == SPECIAL_MORE_CARDS)
        beckon_later();
}

void obj_card_special_scroll::beckon_later()
{
    // Starts the sprite's animation and a 5% swell together. When the animation ends,
    // on_animation_end() rests on frame 0 and calls this again, which keeps the cycle going.
    after(rs_alarm(120), [this] {
        image_speed = 0.35;
        animate(own_scale(), CARD_SCALE, CARD_SCALE * 1.05, 0.1s, Ease::in_out_cubic, 0.1s, Play::bounce);
    });
}

void obj_card_special_scroll::on_animation_end()
{
    image_speed = 0;
    image_index = 0;
    beckon_later();
}

void obj_card_special_scroll::on_pointer_in()
{
    par_button::on_pointer_in();
    scr_change_tip(world(), special);
}

void obj_card_special_scroll::on_click()
{
    // Even a touch that turns out to be a drag closes the tooltip, but it must not tick the card
    // it ends on.
    close_pregame_tooltip(world());
    if (was_dragged())
        return;
    par_button::on_click();
    if (special != SPECIAL_MORE_CARDS)
        return toggle();
    for (menu_pregame& menu : world().all<menu_pregame>())
        menu.visit_store();
}

void obj_card_special_scroll::toggle()
{
    SaveStore& save = save_store(world());
    scr_change_tip(world(), special);
    const auto specialCardsSelected = std::ssize(selected_specials(world()));
    // A ticked card always comes off. An unticked one goes on while the count, taken before the
    // change, is below the limit: with a limit of 2 and two ticked, a third stays off.
    if (special_cards_owned(save, special) > 0)
        selected = !selected && specialCardsSelected < scr_get_max_special_slots();
    else if (mat_is_debug(world()))
        mat_dataset_inc(save, SECTION_PROFILE, PROFILE_CARDS_OWNED(special), 1);
}

void obj_card_special_scroll::on_draw(Canvas& canvas)
{
    // A card that cannot be owned counts as 0, so it gets no counter, yet it keeps its full
    // strength.
    const bool ownable = is_ownable(special);
    const int owned = ownable ? special_cards_owned(save_store(world()), special) : 0;
    SpriteStyle style{.xscale = xscale, .yscale = yscale, .alpha = image_alpha};
    if (ownable && owned <= 0)
        style.alpha *= OUT_OF_STOCK_ALPHA;
    canvas.draw_sprite("spr_card_shadow", x + SHADOW_OFFSET, y + SHADOW_OFFSET, style);
    // Set after the shadow is drawn, so the card's animation frame does not reach the shadow.
    style.frame = static_cast<int>(image_index);
    canvas.draw_sprite(sprite_index, x, y, style);

    if (owned <= 0)
        return;
    const Size size = canvas.sprite_size(sprite_index);
    // Half the drawn size leads from the centre to the top right corner: a sprite 140 wide is
    // drawn 190 wide, which puts the counter 95 to the right.
    canvas.draw_sprite("spr_special_card_counter", x + size.width * xscale / 2, y - size.height * yscale / 2,
                       {.frame = selected ? COUNTER_TICK_FRAME : counter_frame(owned), .alpha = image_alpha});
}

void obj_special_tip::on_create()
{
    sprite_index = DEFAULT_TIP;
}

void scr_change_tip(World& world, SpecialKind kind)
{
    for (obj_special_tip& tip : world.all<obj_special_tip>())
        tip.sprite_index = scr_special_const_to_tip(kind);
}

std::vector<SpecialKind> selected_specials(World& world)
{
    std::vector<SpecialKind> kinds;
    for (const obj_card_special_scroll& card : world.all<obj_card_special_scroll>())
        if (card.selected)
            kinds.push_back(card.special);
    return kinds;
}

} // namespace kiv
