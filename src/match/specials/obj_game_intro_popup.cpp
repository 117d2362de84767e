/*
 * Shows an onboarding picture with two buttons: the popup is created unseen, show() fades and
 * scales it in, and its buttons go when it is destroyed.
 */
#include "match/specials/obj_game_intro_popup.h"

#include "framework/screen/anchors.h"
#include "match/specials/card_panel.h"

namespace kiv {
namespace {

constexpr double SHOWN_Y = 1550;

} // namespace

void obj_game_intro_popup::on_create()
{
    depth = -3000;
    image_alpha = 0;
}

void obj_game_intro_popup::show()
{
    // A second call would make another pair of buttons and lose the handles to the first.
    if (shown_)
        return;
    shown_ = true;
    y = SHOWN_Y;
    close_ = mat_button_create<btn_popup_close>(world(), XC + 460, y - 270);
    got_it_ = mat_button_create<btn_dismiss_popup>(world(), 770, 1810);
    animate(image_alpha, 0, 1, 0.3s);
    animate(image_scale(), 0.8, 1, 0.3s, Ease::out_back);
}

void obj_game_intro_popup::on_destroy()
{
    close_.destroy();
    got_it_.destroy();
}

void obj_game_intro_popup::on_draw(Canvas& canvas)
{
    if (shown_)
        canvas.draw_sprite("spr_onboarding_20OB", XC, y + 35, sprite_style());
}

void btn_dismiss_popup::on_create()
{
    sprite_index = "spr_btn_yellow_sm";
    depth = -5000;
    direct_release = true;
    set_label("got it", 50);
    par_button::on_create();
}

void btn_dismiss_popup::on_click()
{
    par_button::on_click();
    // This also removes the button itself, through the popup's on_destroy().
    world().destroy<obj_game_intro_popup>();
}

} // namespace kiv
