/*
 * Presents one bought pack, then gives way to the reveal of its cards. The contents are created
 * two frames after the popup; a tap on the button arms a timer that runs open(), which plays the
 * burst and, after a wait, creates the card display. The pack, title and button are separate
 * instances, so on_destroy() removes them.
 */
#include "screens/store/obj_iap_bought_popup.h"

#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "framework/util/instances.h"
#include "framework/util/strings.h"
#include "screens/store/card_reveal.h"
#include "screens/store/pack_look.h"
#include "screens/store/store_backdrop.h"

namespace kiv {
namespace {

constexpr double PACK_Y = 1025;
constexpr double TITLE_Y = 1466;
constexpr double TITLE_POINTS = 72;
constexpr double BUTTON_Y = 1799;

} // namespace

void btn_pack_open::on_create()
{
    sprite_index = "spr_btn_pack_open";
    par_button::on_create();
}

void btn_pack_open::on_click()
{
    par_button::on_click();
    for (obj_iap_bought_popup& popup : world().all<obj_iap_bought_popup>())
        popup.open_soon();
}

void obj_iap_bought_popup::on_create()
{
    depth = -1'000'002'999;
    shields_pointer = true;
    mat_sound_play(world(), SND_REWARD_POPUP);
    after(2_frames, [this] { create_contents(); });
}

void obj_iap_bought_popup::create_contents()
{
    const PackLook& look = pack_look(bought_.pack);
    pack_ = world().create<obj_pack>(XC, PACK_Y, look.picture);
    if (bought_.pack == Pack::super)
        pack_->sparkle();

    obj_tweener& title = create_text_element(*this, XC, TITLE_Y, casify(look.title), TITLE_POINTS, look.color);
    title.txt_valign = VAlign::top;
    // The element already has the scale for its 72 points, so the tween ends at that scale and not
    // at 1.
    tween_from(title, title.image_scale(), 0, title.image_xscale, 0.3s, Ease::out_back, 0.4s);
    title_ = title;

    button_ = mat_button_create<btn_pack_open>(world(), XC, BUTTON_Y);
    pack_->depth = title_->depth = button_->depth = depth - 1;
}

void obj_iap_bought_popup::open()
{
    pack_->shake_and_burst();
    tween_from(*title_, title_->image_scale(), title_->image_xscale, 0, 0.2s, Ease::out_cubic);
    tween_dissolve(*title_, 0.2s);
    button_->exit();
    animate_to(image_alpha, 0, 0.2s);
    after(rs_alarm(120), [this] {
        // The display is created before the popup goes, so show_next_pack() finds one of the two
        // throughout and cannot start another pack in between.
        create<ctr_card_display>(world(), bought_.iapCardList);
        destroy();
    });
}

void obj_iap_bought_popup::on_destroy()
{
    title_.destroy();
    button_.destroy();
    pack_.destroy();
}

void obj_iap_bought_popup::on_draw(Canvas& canvas)
{
    // Only the panel takes image_alpha. The backdrop stays opaque during the fade, so the room
    // below is not uncovered.
    draw_store_backdrop(canvas);
    panel_.draw(canvas, image_alpha);
}

} // namespace kiv
