/*
 * Deals a pack out page by page, then hands control back to the queue of packs. ctr_card_display
 * holds the cards still to come and creates one obj_card_display_single at a time, which deals its
 * pictures, fades in its texts and adds the button. The button makes the page leave, a timer
 * destroys it, and its on_destroy() calls page_left(), which arms the next page or calls
 * finish_pack(). That last call is what keeps the sequence going.
 */
#include "screens/store/card_reveal.h"

#include "career/specials/special_catalogue.h"
#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/instances.h"
#include "framework/util/strings.h"
#include "screens/store/store_backdrop.h"
#include "screens/store/unopened_packs.h"

namespace kiv {
namespace {

constexpr int MOST_COPIES_A_PAGE = 5;

// Where the first copy lies; each further one is a step to the right, and so are the texts.
constexpr Point CARD{425, 1033};
constexpr Point SHADOW{433, 1041};
constexpr double FAN_STEP = 30;
constexpr double CARD_SCALE = 31.0 / 19;
constexpr double SHADOW_SCALE = 31.0 / 14;
constexpr double BUTTON_Y = 1536;

// Copies start a sixth of a second apart: copy 0 after about 0.017 s, copy 4 after 4.1 / 6, about
// 0.68 s.
constexpr Seconds deal_delay(int copy)
{
    return Seconds{(copy + 0.1) / 6};
}

} // namespace

void ctr_card_display::on_create()
{
    depth = -10'002'999;
    shields_pointer = true;
    const double top = anchors(world()).VY1;
    header_ = mat_tweener_create(*this, XC, top - 200, "spr_iap_pack_open_header");
    header_->depth = depth - 1;
    header_->animate_to(header_->y, top, 0.2s, Ease::out_cubic);
    page_timer_.arm(10_frames);
}

// Takes up to five cards of the front card's kind, wherever they lie in the list, and keeps the
// rest in order. Seven of one kind and then one of another make pages of 5, 2 and 1. The list must
// not be empty, because front() is read first.
void ctr_card_display::show_next_page()
{
    const SpecialKind kind = iapCardList.front();
    int copies = 0;
    std::vector<SpecialKind> to_come;
    for (const SpecialKind card : iapCardList) {
        if (card == kind && copies < MOST_COPIES_A_PAGE)
            ++copies;
        else
            to_come.push_back(card);
    }
    iapCardList = std::move(to_come);
    create<obj_card_display_single>(world(), kind, copies, static_cast<int>(iapCardList.size())).depth = depth - 1;
}

void ctr_card_display::page_left()
{
    // The old page calls this while it is being destroyed, so the next one is created a frame
    // later and not in the middle of that.
    if (iapCardList.empty())
        finish_pack(world());
    else
        page_timer_.arm(1_frames);
}

void ctr_card_display::on_draw(Canvas& canvas)
{
    draw_store_backdrop(canvas);
}

btn_show_me_more::btn_show_me_more(bool last_page)
{
    sprite_index = last_page ? Sprite{"spr_btn_iap_done"} : Sprite{"spr_btn_show_me_more"};
    direct_release = true;
    click_lock = true;
}

void btn_show_me_more::on_click()
{
    par_button::on_click();
    for (obj_card_display_single& page : world().all<obj_card_display_single>())
        page.leave();
}

void obj_card_display_single::on_create()
{
    after(10_frames, [this] {
        deal_copies();
        write_texts();
        after(100_frames, [this] { add_button(); });
    });
}

void obj_card_display_single::deal_copies()
{
    const double right = anchors(world()).VX2;
    for (int copy = 0; copy < myCopies; ++copy) {
        const double fan = FAN_STEP * copy;
        // A lower depth lies in front. With three copies the cards get depth - 6, - 4 and - 2, so
        // the first is on top, and each shadow falls between its card and the next.
        const Depth card_depth = depth - 2 * (myCopies - copy);
        slide_in("spr_card_shadow", SHADOW_SCALE, right + 208, {SHADOW.x + fan, SHADOW.y}, deal_delay(copy),
                 card_depth + 1);
        slide_in(scr_special_const_to_sprite_large(myCard), CARD_SCALE, right + 200, {CARD.x + fan, CARD.y},
                 deal_delay(copy), card_depth);
    }
}

void obj_card_display_single::slide_in(const Sprite& picture, double scale, double from_x, Point to, Seconds delay,
                                       Depth at_depth)
{
    obj_tweener& element = *pictures_.emplace_back(mat_tweener_create(*this, from_x, to.y, picture));
    element.depth = at_depth;
    element.image_scale().set(scale);
    element.animate_to(element.x, to.x, 0.2s, Ease::linear, delay);
}

void obj_card_display_single::write_texts()
{
    const Seconds dealt = deal_delay(myCopies - 1);
    // Keeps clear of the fan: with five copies the texts begin at 746 instead of 626.
    const double left = 626 + FAN_STEP * (myCopies - 1);

    obj_tweener& title = fade_in_text({left, 778}, casify(scr_special_const_to_title_short(myCard)), 62, dealt + 0.6s);
    title.txt_color = scr_special_const_to_color(myCard);
    obj_tweener& description =
        fade_in_text({left, 892}, std::string{scr_special_const_to_pack_desc(myCard)}, 38, dealt + 0.6s);
    description.txt_font = fnt_body;
    title.txt_halign = description.txt_halign = HAlign::left;
    title.txt_valign = description.txt_valign = VAlign::top;

    fade_in_text({left, 1226}, "X", 60, dealt + 1s);
    fade_in_text({left + 40, 1226}, number_text(myCopies), 110, dealt + 1s).txt_halign = HAlign::left;
    fade_in_text({XC, 1680}, casify(number_text(cards_to_come_) + " cards remaining"), 42, dealt + 1.2s).txt_valign =
        VAlign::top;
}

obj_tweener& obj_card_display_single::fade_in_text(Point at, std::string text, double points, Seconds delay)
{
    obj_tweener& element = *texts_.emplace_back(create_text_element(*this, at.x, at.y, std::move(text), points));
    element.depth = depth - 1;
    tween_dissolve_in(element, 0.2s, delay);
    return element;
}

void obj_card_display_single::add_button()
{
    button_ = mat_button_create<btn_show_me_more>(world(), XC, BUTTON_Y, cards_to_come_ == 0);
    button_->depth = depth - 1;
}

void obj_card_display_single::leave()
{
    // An armed timer means the page is already leaving; going on would start its exit over again.
    if (end_timer_.armed())
        return;
    button_->exit();
    // The pictures leave from left to right. The first card, at 425, would get a negative delay
    // and is held at 0; the fifth, at 545, waits 112 / 240, about 0.47 s.
    for (const Handle<obj_tweener>& picture : pictures_)
        picture->animate_to(picture->x, -300, 0.2s, Ease::linear, Seconds{std::max(0.0, picture->x - SHADOW.x) / 240});
    for (const Handle<obj_tweener>& text : texts_)
        text->animate_to(text->x, -600, 0.2s, Ease::linear, 0.08s + 0.1s * myCopies);
    // Ten frames past the end of the texts' exit: with five copies they wait 0.58 s and move for
    // 0.2 s, which is 46.8 frames at 60 a second, so 56.8 in all.
    end_timer_.arm(Frames{10 + (0.28 + 0.1 * myCopies) * 60});
}

void obj_card_display_single::on_destroy()
{
    for (const auto* elements : {&pictures_, &texts_})
        for (const Handle<obj_tweener>& element : *elements)
            element.destroy();
    button_.destroy();
    for (ctr_card_display& display : world().all<ctr_card_display>())
        display.page_left();
}

} // namespace kiv
