/*
 * Shows one skin portrait as a button and passes a tap on it to the menu, which answers by calling
 * select() on the skin buttons, so the highlight changes there and not in on_click().
 */
#include "screens/profile/btn_char_skin.h"

#include "screens/profile/choice_tick.h"

namespace kiv {
namespace {

constexpr std::array<Sprite, SKIN_COUNT> PORTRAITS{"spr_create_char_white", "spr_create_char_brown",
                                                   "spr_create_char_black"};
constexpr double DIMMED = 0.3;
constexpr double TICK_DROP = 42;

} // namespace

btn_char_skin::btn_char_skin(menu_profile_create& menu, int shown_skin) : skin{shown_skin}, menu_{menu}
{
    // The index is not checked, so shown_skin must lie between 0 and SKIN_COUNT - 1.
    sprite_index = PORTRAITS[skin];
}

void btn_char_skin::select(bool chosen)
{
    selected = chosen;
    animate_to(image_alpha, chosen ? 1 : DIMMED, 0.25s);
}

void btn_char_skin::on_click()
{
    par_button::on_click();
    if (menu_)
        menu_->choose_skin(skin);
}

void btn_char_skin::on_draw(Canvas& canvas)
{
    par_button::on_draw(canvas);
    if (selected)
        draw_choice_tick(canvas, x, hit_box().bottom + TICK_DROP);
}

} // namespace kiv
