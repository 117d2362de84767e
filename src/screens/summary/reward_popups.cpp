/*
 * Shows the popups that stand over the score card: a new mode, an earned card, and a free card
 * offered for a video. The shared base makes the contents two frames after creation, tracks them
 * by handle, and closes in stages: close_soon arms a timer, close plays the exit, then destroy and
 * on_end run. For the mode popup and the earned cards, on_end hands control back to the summary's
 * continue_chain, which opens the next popup or brings the buttons. The video offer stands outside
 * that chain and closes on its own button or on the outcome of the video.
 */
#include "screens/summary/reward_popups.h"

#include "career/progression/experience.h"
#include "career/specials/special_catalogue.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "framework/util/colors.h"
#include "framework/util/strings.h"
#include "screens/summary/menu_game_summary.h"
#include "screens/summary/summary_status.h"
#include "services/ads/ctr_ads.h"

namespace kiv {
namespace {

constexpr Color GOLD{255, 218, 29};
constexpr Color GREY{166, 166, 183};
constexpr Color ORANGE{255, 126, 44};
constexpr Size OFFER_SIZE{954, 1780};

/// The popups stand over the summary; a card earned by a video stands over its buttons too.
constexpr Depth DEPTH_POPUP = -1'000'000;
// Contents lie at depth - 1 and buttons at depth - 2, so the offer reaches down to -1,000,002.
// This value clears all of that.
constexpr Depth DEPTH_VIDEO_CARD = -1'000'200;

constexpr double POPUP_BUTTON_Y = YC + 660;
constexpr double CARD_Y = 916;
constexpr double CARD_TITLE_Y = 1231;
constexpr double CARD_DESC_Y = 1347;
constexpr double CARD_HINT_Y = 1454;
/// Below the two descriptions that take two lines.
constexpr double LONG_HINT_DROP = 55;

constexpr double LOGO_Y = 860;
constexpr double MODE_TITLE_Y = 1130;
constexpr double MODE_TEXT_Y = 1300;
constexpr double MODE_HINT_Y = 1500;

constexpr double WATCH_Y = 1788;
constexpr double WATCH_NOTE_Y = 1900;
constexpr double SEPARATOR_ABOVE_BOTTOM = 480;
constexpr double SEPARATOR_INSET = 50;

constexpr double HEADING_POINTS = 72;
constexpr double BODY_POINTS = 42;

/// Each text grows to its size.
void grow_in(obj_tweener& element)
{
    // Takes the present scale as the end of the growth, so the element must have its final size
    // before this call.
    tween_from(element, element.image_scale(), 0, element.image_xscale, 0.3s, Ease::out_back, 0.4s);
}

/// Pops in from `from` to `peak`, then breathes between `rest` and `low`.
void pop_and_pulse(obj_tweener& element, double from, double peak, double rest, double low, Seconds breath)
{
    // For the cards, 1.4 grows to 2 between 0.2 and 0.4 seconds, settles to 1.8 over the next
    // 0.75, then swings between 1.8 and 1.7. Each step starts from the value at which the one
    // before ends, so the scale does not jump.
    tween_dissolve_in(element, 0.2s, 0.2s);
    tween_from(element, element.image_scale(), from, peak, 0.2s, Ease::linear, 0.2s);
    element.after(0.4s, [&element, peak, rest, low, breath] {
        element.animate(element.image_scale(), peak, rest, breath, Ease::in_out_quad);
        element.after(breath, [&element, rest, low, breath] {
            element.animate(element.image_scale(), rest, low, breath, Ease::in_out_quad, {}, Play::patrol);
        });
    });
}

bool takes_two_lines(SpecialKind kind)
{
    return kind == SPECIAL_BIG_SLOG || kind == SPECIAL_OVERTHROWS;
}

} // namespace

void par_summary_popup::on_create()
{
    depth = DEPTH_POPUP;
    mat_sound_play(world(), SND_REWARD_POPUP);
    // The wait lets the creator set card, fromAd and depth after create returns; create_contents
    // reads card and the elements take their depth from the popup's.
    after(2_frames, [this] {
        summary_buttons_off(world());
        create_contents();
    });
}

obj_tweener& par_summary_popup::add_text(double y, std::string_view text, double points, Color color)
{
    obj_tweener& element = create_text_element(*this, XC, y, casify(text), points, color);
    element.depth = depth - 1;
    grow_in(element);
    elements_.emplace_back(element);
    return element;
}

obj_tweener& par_summary_popup::add_picture(double y, const Sprite& picture)
{
    obj_tweener& element = mat_tweener_create(*this, XC, y, picture);
    element.depth = depth - 1;
    elements_.emplace_back(element);
    return element;
}

void par_summary_popup::close_soon()
{
    // Repeated calls arm the timer once. The flag is set at once, so closing() is already true in
    // the frame before close runs.
    if (!closing_)
        close_timer_.arm(1_frames);
    closing_ = true;
}

void par_summary_popup::close()
{
    closing_ = true;
    for (const Handle<obj_tweener>& element : elements_) {
        if (!element)
            continue;
        // The pulse would otherwise go on writing to the same scale and fight the shrink to 0.
        element->animations().stop_all(element->image_scale());
        element->animate(element->image_scale(), element->image_xscale, 0, 0.2s, Ease::out_cubic);
        tween_dissolve(*element, 0.2s);
    }
    for (const Handle<par_button>& button : buttons_)
        if (button)
            button->exit();
    animate_to(image_alpha, 0, 0.2s);
    // Leaves time for the 0.2 second exit to play. on_end comes after destroy, so a next popup is
    // created when this one has already been told to go.
    after(rs_alarm(18), [this] {
        destroy();
        on_end();
    });
}

void par_summary_popup::on_destroy()
{
    // Clears what the popup made even if it goes without passing through close, and gives the
    // summary its buttons back.
    for (Handle<obj_tweener>& element : elements_)
        element.destroy();
    for (Handle<par_button>& button : buttons_)
        button.destroy();
    summary_buttons_on(world());
}

void par_summary_popup::on_draw(Canvas& canvas)
{
    panel_.draw(canvas, image_alpha);
}

obj_new_mode_popup::obj_new_mode_popup() : par_summary_popup{RewardPanel{"you unlocked a new mode!"}}
{
    shields_pointer = true;
}

void obj_new_mode_popup::create_contents()
{
    obj_tweener& logo = add_picture(LOGO_Y, "spr_logo_20OB");
    tween_dissolve_in(logo, 0.2s, 0.2s);
    tween_from(logo, logo.image_scale(), 0.4, 1, 0.2s, Ease::out_back, 0.2s);
    logo.after(0.4s, [&logo] { logo.animate(logo.image_scale(), 1, 0.95, 1.5s, Ease::in_out_quad, {}, Play::patrol); });
    add_text(MODE_TITLE_Y, "20 rura reda mode", HEADING_POINTS, YELLOW);
    add_text(MODE_TEXT_Y, "20 overs. No special card limit. It's the#perfect mode to hit runs and score tons!",
             BODY_POINTS, WHITE);
    add_text(MODE_HINT_Y, "Access the 20 Rura Reda mode after#the Start Screen next time you play.", BODY_POINTS, GREY);
    add_button<btn_new_mode_dismiss>(XC, POPUP_BUTTON_Y);
}

void obj_new_mode_popup::on_end()
{
    if (menu_game_summary* summary = game_summary(world()))
        summary->continue_chain();
}

obj_card_reward_popup::obj_card_reward_popup() : par_summary_popup{RewardPanel{"you earned a reward!"}}
{
    shields_pointer = true;
}

void obj_card_reward_popup::on_create()
{
    // Taking the card off the list here lets continue_chain see just those not yet shown. With an
    // empty list card keeps its default until on_video_watched sets it.
    if (menu_game_summary* summary = game_summary(world()); summary && !summary->rewardList.empty()) {
        card = summary->rewardList.front();
        summary->rewardList.erase(summary->rewardList.begin());
    }
    par_summary_popup::on_create();
}

void obj_card_reward_popup::create_contents()
{
    pop_and_pulse(add_picture(CARD_Y, scr_special_const_to_sprite_large(card)), 1.4, 2, 1.8, 1.7, 0.75s);
    add_text(CARD_TITLE_Y, scr_special_const_to_title(card), HEADING_POINTS, GOLD);
    add_text(CARD_DESC_Y, scr_special_const_to_reward_desc(card), BODY_POINTS, WHITE);
    add_text(CARD_HINT_Y + (takes_two_lines(card) ? LONG_HINT_DROP : 0), scr_special_const_to_reward_hint(card),
             BODY_POINTS, GREY);
    add_button<btn_reward_take>(XC, POPUP_BUTTON_Y);
}

void obj_card_reward_popup::on_end()
{
    // The summary armed its buttons' timer together with the offer. Going on with the chain would
    // arm it again and make a second set of buttons.
    if (fromAd)
        return;
    if (menu_game_summary* summary = game_summary(world()))
        summary->continue_chain();
}

SpecialKind free_card_for_level(Random& random, int level)
{
    // The pool widens with the stored level: one kind up to 2, three at 3, four at 4, and from 5
    // on whatever scr_special_get_random_const draws.
    if (level <= 2)
        return SPECIAL_REVEAL;
    if (level == 3)
        return random.pick(std::array{SPECIAL_POWER_PLAY, SPECIAL_DRINKS_BREAK, SPECIAL_REVEAL});
    if (level == 4)
        return random.pick(std::array{SPECIAL_OVERTHROWS, SPECIAL_POWER_PLAY, SPECIAL_DRINKS_BREAK, SPECIAL_REVEAL});
    return scr_special_get_random_const(random);
}

obj_card_video_reward_popup::obj_card_video_reward_popup()
    : par_summary_popup{RewardPanel{"free special card", ORANGE, OFFER_SIZE}}
{
}

void obj_card_video_reward_popup::on_create()
{
    // Drawn once at creation, so that the picture, free_card and the popup after the video all
    // name the same card.
    card = free_card_for_level(world().random(), scr_get_player_level(save_store(world())));
    par_summary_popup::on_create();
}

void obj_card_video_reward_popup::create_contents()
{
    pop_and_pulse(add_picture(CARD_Y, scr_special_const_to_sprite_large(card)), 1.4, 2, 1.8, 1.7, 0.75s);
    add_text(CARD_TITLE_Y, scr_special_const_to_title(card), HEADING_POINTS, GOLD);
    add_text(CARD_DESC_Y, scr_special_const_to_reward_desc(card), BODY_POINTS, WHITE);
    add_text(WATCH_NOTE_Y, "You must watch the entire video#to receive your free card", 32, ORANGE);
    watch_ = add_button<btn_summary_watch_video>(XC, WATCH_Y);
    const Box panel = Box::around({XC, YC}, OFFER_SIZE);
    close_ = add_button<btn_summary_reward_exit>(panel.right, panel.top);
}

void obj_card_video_reward_popup::on_draw(Canvas& canvas)
{
    par_summary_popup::on_draw(canvas);
    const Box panel = Box::around({XC, YC}, OFFER_SIZE);
    // The panel reaches 890 below YC, so the line lies at YC + 410. It is 4 high and 854 wide, and
    // its alpha follows image_alpha so that it fades with the panel.
    const double line_y = panel.bottom - SEPARATOR_ABOVE_BOTTOM;
    canvas.fill_rect({panel.left + SEPARATOR_INSET, line_y - 2, panel.right - SEPARATOR_INSET, line_y + 2},
                     {236, 236, 251}, image_alpha * 0.5);
}

void obj_card_video_reward_popup::on_video_watched()
{
    if (menu_game_summary* summary = game_summary(world()))
        summary->videoAlreadyShown = true;
    close_soon();
    // create has already run on_create, which set the common popup depth, so these values must be
    // assigned afterwards and before the contents are made two frames later.
    auto& reward = world().create<obj_card_reward_popup>(0, 0);
    reward.card = card;
    reward.fromAd = true;
    reward.depth = DEPTH_VIDEO_CARD;
}

void obj_card_video_reward_popup::on_video_lost()
{
    close_soon();
}

void obj_card_video_reward_popup::remove_close_button()
{
    // The base holds a handle to the same button, and its close skips handles that have become
    // empty.
    close_.destroy();
}

void obj_card_video_reward_popup::on_end()
{
    summary_buttons_on(world());
    watch_.destroy();
}

void par_popup_button::on_create()
{
    sprite_index = "spr_btn_yellow_md";
    click_lock = true;
    direct_release = true;
    par_button::on_create();
}

void par_popup_button::on_click()
{
    // The first click deactivates the button, so a second one during the exit does nothing.
    if (!is_active)
        return;
    par_button::on_click();
    deactivate();
    // The video offer is left out: taking the card earned by a video must not close the offer from
    // here, as it has its own ways to close.
    for (par_summary_popup& popup : world().all<par_summary_popup>())
        if (!popup.closing() && !is_a<obj_card_video_reward_popup>(popup))
            popup.close_soon();
}

void btn_new_mode_dismiss::on_create()
{
    text_string = casify("awesome!");
    text_style = {.font = fnt_display, .scale = 0.5, .color = BLACK};
    button_sound_release.reset();
    par_popup_button::on_create();
}

void btn_reward_take::on_create()
{
    text_string = casify("take card");
    text_style = {.font = fnt_display, .scale = 0.5, .color = BLACK};
    par_popup_button::on_create();
}

void btn_summary_watch_video::on_create()
{
    sprite_index = "spr_btn_watch_video";
    click_lock = true;
    par_button::on_create();
}

void btn_summary_watch_video::on_click()
{
    par_button::on_click();
    // Only asks for the video. The offer stays open until on_video_watched or on_video_lost closes
    // it, or the player does.
    if (ctr_ads* ads = world().first<ctr_ads>())
        ads->request_video();
}

void btn_summary_reward_exit::on_create()
{
    sprite_index = "spr_btn_close";
    click_lock = true;
    par_button::on_create();
}

void btn_summary_reward_exit::on_click()
{
    par_button::on_click();
    deactivate();
    // Closing ends in the offer's on_end, which does not continue the chain, so no card popup
    // follows a refusal.
    for (obj_card_video_reward_popup& offer : world().all<obj_card_video_reward_popup>())
        offer.close_soon();
}

} // namespace kiv
