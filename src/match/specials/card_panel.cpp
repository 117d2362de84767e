/*
 * Shows a draggable strip of special cards, lets one be selected and plays it. The panel creates
 * the cards and, on each step, moves them by the strip's scroll and its own slide. A tap passes
 * the card's drag check and reaches toggle, which keeps specialCardsSelected and creates or
 * destroys the play button. Playing or closing ends the panel, whose destruction takes its cards
 * and buttons along.
 */
#include "match/specials/card_panel.h"

#include "career/specials/inventory.h"
#include "career/specials/special_catalogue.h"
#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/drawing.h"
#include "framework/util/profile.h"
#include "match/flow/table_events.h"
#include "match/specials/obj_card_special.h"
#include "match/specials/obj_game_intro_popup.h"
#include "match/specials/special_row.h"

namespace kiv {
namespace {

constexpr Depth PANEL_DEPTH = -3000;
constexpr Depth BUTTON_DEPTH = -5000;
// The cards clip themselves to the same 520 either side of XC, written out in their on_draw.
// Change them together.
constexpr double HALF_WIDTH = 520;
constexpr double CORNER = 30;
constexpr Color BAND_GREY{64, 64, 64};

constexpr double CARDS_Y = 1475;
constexpr double FIRST_CARD_X = 330;
constexpr double cardWidth = 100;
constexpr double xgap = 70;
constexpr double padding = 30;
constexpr double CARD_PITCH = cardWidth + xgap;
constexpr double CARD_SCALE = 19.0 / 14;
constexpr double OUT_OF_STOCK_ALPHA = 0.5;

constexpr Seconds SLIDE = 0.7s;

// Null when no panel is open, so callers test it before touching the selection count.
obj_20OBgame_special_scroll* panel(World& world)
{
    return world.first<obj_20OBgame_special_scroll>();
}

} // namespace

void obj_20OBgame_special_scroll::on_create()
{
    const Anchors& view = anchors(world());
    depth = PANEL_DEPTH;
    strip_.scroll_x = view.VX1 - 20;
    close_ = mat_button_create<btn_popup_close>(world(), XC + 464, y - 275);

    // Those in stock first, so that the cards that can be played come first.
    std::vector<SpecialKind> kinds = specials_owned_first(save_store(world()));
    for (double card_x = view.VX1 + FIRST_CARD_X; const SpecialKind kind : kinds) {
        world().create<obj_20OBgame_card_special_scroll>(card_x, CARDS_Y, kind);
        card_x += CARD_PITCH;
    }
    animate(x, view.VX2 - 50, view.VX1, SLIDE);
    // Until the first step the cards would otherwise stay where they were created, ahead of the
    // sliding panel.
    place_cards();

    // The order matters: the table cards are put to rest, the queue waits on this panel, and the
    // activation stands behind that wait. Moved ahead of it, the table could be played under the
    // open panel.
    mat_event_create<eve_cards_deactivate_all>(world(), 1, QUEUED);
    queue_wait_for<obj_20OBgame_special_scroll>(world(), 1);
    mat_event_create<eve_cards_activate_all>(world(), 1, QUEUED);
}

void obj_20OBgame_special_scroll::on_destroy()
{
    close_.destroy();
    // Destroyed by type, so this takes every such card and play button in the world, not just
    // those made by one panel.
    world().destroy<btn_play_selected_card, obj_20OBgame_card_special_scroll>();
}

void obj_20OBgame_special_scroll::on_step()
{
    const Anchors& view = anchors(world());
    const double cards = world().count<obj_20OBgame_card_special_scroll>();
    // The right limit grows with the number of cards: ten cards in a view 1080 wide, with VX1 at 0
    // and VX2 equal to X2, give 1700 - 1080 + 60 = 680.
    strip_.step(*this, {.top_boundry = top_boundry,
                        .bottom_boundry = bottom_boundry,
                        .left = view.VX1 - 20,
                        .right = view.VX1 + cards * CARD_PITCH - view.VW + 2 * padding + 2 * (view.VX2 - X2),
                        .intensity = 2});
    place_cards();
}

void obj_20OBgame_special_scroll::place_cards()
{
    // What is left of the panel's slide, 0 once x reaches VX1. With VX1 at 0 and the scroll at its
    // initial -20, the first card then rests at 330 + 20 = 350 and the second at 520.
    const double slid = x - anchors(world()).VX1;
    for (obj_20OBgame_card_special_scroll& card : world().all<obj_20OBgame_card_special_scroll>())
        card.x = card.xstart - strip_.scroll_x + slid;
}

void obj_20OBgame_special_scroll::on_draw(Canvas& canvas)
{
    // Drawn about XC and not x, so the frame stands still while the cards slide in.
    canvas.fill_round_rect({XC - HALF_WIDTH, top_boundry, XC + HALF_WIDTH, bottom_boundry}, CORNER, BLACK);
    canvas.fill_rect({XC - HALF_WIDTH, top_boundry + 100, XC + HALF_WIDTH, bottom_boundry - 200}, BAND_GREY);
    canvas.draw_sprite("spr_tooltip_arrow_blk", XC - 420, y + 350);
    canvas.draw_sprite("spr_play_special", XC, y - 275);
    if (drawDefaultTip)
        canvas.draw_sprite(DEFAULT_TIP, XC, y + 100);
}

// Its cards.

void obj_20OBgame_card_special_scroll::on_create()
{
    sprite_index = scr_special_const_to_sprite_small(special);
    depth = BUTTON_DEPTH;
    scale_normal = CARD_SCALE;
    direct_release = true;
    par_button::on_create();
}

void obj_20OBgame_card_special_scroll::enter()
{
    tween_scale({0.5, 0.5}, scale_normal, STYLE_ENTER);
    tween_dissolve_in(*this, 0.2s, 0.2s);
    activate();
}

void obj_20OBgame_card_special_scroll::on_press()
{
    par_strip_button::on_press();
    acceptInput = true;
}

void obj_20OBgame_card_special_scroll::on_pointer_press()
{
    pressX = x;
    acceptInput = true;
}

void obj_20OBgame_card_special_scroll::on_click()
{
    // A press allows one click: the flag is cleared here, and a click with no new press behind it
    // is dropped.
    if (!acceptInput)
        return;
    acceptInput = false;
    // A drag that ends on a card scrolls the strip and must not select the card.
    if (was_dragged())
        return;
    par_button::on_click();
    toggle();
    // Read after toggle, which may have changed the count. The default tip returns when nothing is
    // selected.
    if (obj_20OBgame_special_scroll* open = panel(world()))
        open->drawDefaultTip = open->specialCardsSelected == 0;
}

void obj_20OBgame_card_special_scroll::toggle()
{
    SaveStore& save = save_store(world());
    obj_20OBgame_special_scroll* open = panel(world());
    if (!open)
        return;
    // A card out of stock cannot be selected. In debug mode the tap adds one to the stock instead,
    // and a second tap can then select it.
    if (special_cards_owned(save, special) <= 0) {
        if (mat_is_debug(world()))
            mat_dataset_inc(save, SECTION_PROFILE, PROFILE_CARDS_OWNED(special), 1);
        return;
    }
    // Comes before the limit below, or a selected card would be blocked by its own count and could
    // not be released.
    if (selected) {
        selected = false;
        world().destroy<btn_play_selected_card>();
        --open->specialCardsSelected;
        return;
    }
    // One card at a time: another selected card has to be released first. A kind already held in a
    // passive slot is refused too.
    if (open->specialCardsSelected > 0 || world().state<PassiveSlots>().holds(special))
        return;
    selected = true;
    ++open->specialCardsSelected;
    mat_button_create<btn_play_selected_card>(world(), 765, y + 333, *this);
}

void obj_20OBgame_card_special_scroll::on_draw(Canvas& canvas)
{
    const int owned = special_cards_owned(save_store(world()), special);
    const Size size = canvas.sprite_size(sprite_index);
    const double scale = xscale * image_xscale;
    // Cuts the card to the panel's width. Nothing is drawn once the part left inside has no width.
    const ClippedSprite card = get_sprite_draw_variables(XC - 520, XC + 520, scale, size, {x, y});
    const double alpha = image_alpha * (owned > 0 ? 1 : OUT_OF_STOCK_ALPHA);
    if (card.part.width() > 0)
        canvas.draw_sprite_part(sprite_index, card.part, card.corner.x, card.corner.y,
                                {.xscale = scale, .yscale = scale, .alpha = alpha});
    if (owned <= 0)
        return;

    constexpr Sprite BADGE = "spr_special_card_counter";
    // The badge sits on the card's top right corner: a sprite 140 wide at scale 19/14 puts it 95
    // right of x. It is clipped on its own, since it can stick out where the card does not.
    const Point corner{x + size.width * scale / 2, y - size.height * scale / 2};
    const ClippedSprite badge = get_sprite_draw_variables(XC - 520, XC + 520, 1, canvas.sprite_size(BADGE), corner);
    if (badge.part.width() > 0)
        canvas.draw_sprite_part(BADGE, badge.part, badge.corner.x, badge.corner.y,
                                {.frame = selected ? COUNTER_TICK_FRAME : counter_frame(owned), .alpha = image_alpha});
    if (selected)
        canvas.draw_sprite(scr_special_const_to_tip(special), XC, y + 170, {.xscale = 0.9, .yscale = 0.9});
}

// Its buttons.

btn_play_selected_card::btn_play_selected_card(obj_20OBgame_card_special_scroll& card)
    : special{card.special}, creator{card}
{
    sprite_index = "spr_btn_yellow_md";
    depth = BUTTON_DEPTH;
    direct_release = true;
    set_label("play this card", 50);
}

void btn_play_selected_card::on_click()
{
    par_button::on_click();
    World& game = world();
    obj_card_special& card = game.create<obj_card_special>(0, 0, special);
    // A passive card takes its slot before use() runs. The same slots are what toggle consults to
    // refuse a second card of the kind.
    if (scr_special_is_passive_card(special))
        game.state<PassiveSlots>().take(card);
    // Refused, it leaves nothing behind: the card stays in stock, and its place stays free.
    if (!card.use())
        card.destroy();
    // Kept last, because the panel takes this button with it when it is destroyed.
    close_card_panel(game);
}

void btn_popup_close::on_create()
{
    sprite_index = "spr_btn_close_circle";
    depth = BUTTON_DEPTH;
    direct_release = true;
    // Drawn at half its size, and taking taps within that size.
    scale_normal = 0.5;
    par_button::on_create();
    image_scale().set(0.5);
    mat_btn_define_tween_style(STYLE_EXIT, {Ease::in_out_cubic, 5_frames});
    // Set once here, where the panel's other buttons call activate() on each step.
    is_active = true;
}

void btn_popup_close::on_click()
{
    par_button::on_click();
    close_card_panel(world());
    world().destroy<obj_game_intro_popup>();
}

} // namespace kiv
