/*
 * Runs the characters screen from entry to exit. On creation it makes the strip of cards, slides
 * the header in and adds the back button after a delay. The back button calls leave(), which sends
 * each part away and changes the room only once they have had time to go.
 */
#include "screens/characters/menu_characters.h"

#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/instances.h"
#include "framework/util/profile.h"
#include "screens/characters/obj_characters_scroll.h"

namespace kiv {
namespace {

/// How far above the view the header waits.
constexpr double HEADER_RISE = 250;
/// From a top corner of the view to the button in it.
constexpr Point CORNER_BUTTON{84, 106};

} // namespace

void menu_characters::on_create()
{
    par_menu::on_create();
    const Anchors view = anchors(world());
    strip_ = create<obj_characters_scroll>(world());
    header_ = mat_menu_tweener_create(0, view.VY1, "spr_profiles_header");
    // The header starts 250 above its resting place, and leave() sends it back there.
    tween_from(*header_, header_->y, view.VY1 - HEADER_RISE, view.VY1, 0.5s, Ease::out_cubic, 0.5s);
    after(rs_alarm(60), [this, view] {
        back_button_ =
            mat_menu_button_create<btn_profiles_back>(view.VX2 - CORNER_BUTTON.x, view.VY1 + CORNER_BUTTON.y);
    });
    if (!mat_is_production(world()))
        mat_button_create<btn_reset_data>(world(), view.VX1 + CORNER_BUTTON.x, view.VY1 + CORNER_BUTTON.y);
}

void menu_characters::on_draw(Canvas& canvas)
{
    // The dots take this menu's own alpha, so the fade in leave() carries them along.
    if (strip_)
        strip_->draw_dots(canvas, image_alpha);
}

void menu_characters::leave()
{
    // The button and the header are checked because either may not exist at this moment; the
    // button is made only after the entry delay.
    if (back_button_)
        back_button_->exit();
    animate(image_alpha, 1, 0, 0.3s);
    if (header_) {
        header_->animate_to(header_->y, anchors(world()).VY1 - HEADER_RISE, 0.3s, Ease::in_cubic);
        header_->remove_after(rs_alarm(18));
    }
    for (obj_character& card : world().all<obj_character>())
        card.fade_out();
    after(30_frames, [this] {
        world().destroy<obj_character>();
        world().room_goto(rm_startscreen);
    });
}

void btn_profiles_back::on_click()
{
    par_button::on_click();
    if (auto* menu = world().first<menu_characters>())
        menu->leave();
}

void btn_reset_data::on_click()
{
    par_button::on_click();
    // The save is wiped before the restart, so that the world does not begin again with the old
    // career.
    SaveStore& save = save_store(world());
    mat_dataset_delete(save);
    mat_dataset_rw_all(save);
    world().restart();
}

} // namespace kiv
