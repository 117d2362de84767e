/*
 * Places the back of the appeals row and creates its icons, which draw and update themselves. An
 * icon compares its number with the innings' appeals when updated, so no list of icons is kept
 * here.
 */
#include "match/hud/obj_ui_howzats.h"

#include "career/innings.h"
#include "framework/ui/presets.h"
#include "match/hud/layout.h"

namespace kiv {
namespace {

constexpr Sprite PLAIN = "spr_hud_appeal";
constexpr Sprite RED = "spr_hud_appeal_red";
constexpr double BACK_IN_VIEW = 240;
constexpr double FIRST_ICON_X = 33;

struct RowLayout {
    double back_shift;
    double icon_pitch;
    double icon_scale;
};

// Read by both the row and its icons, so that spacing and size change together.
constexpr RowLayout row_layout(bool big_screen)
{
    return big_screen ? RowLayout{-80, 45, 1.25} : RowLayout{0, 42, 1};
}

} // namespace

void obj_ui_howzats::on_create()
{
    const RowLayout layout = row_layout(mat_screen_is_big(world()));
    sprite_index = "spr_hud_appeals_back";
    depth = HUD_DEPTH;
    image_alpha = TAB_OPACITY;
    // Leaves 240 of the unscaled back to the right of its starting x: a sprite 300 wide moves 60
    // left, or 140 on a big screen.
    x += BACK_IN_VIEW - sprite_size().width + layout.back_shift;
    y += lower_rows_drop(world());
    image_scale().set(tab_scale(world()));
    // Counted from xstart, so the back's shift does not move the icons: normally they stand 33,
    // 75, 117 and so on from it.
    for (int place = 0; place < MAX_HOWZATS; ++place)
        world().create<obj_ui_howzat_icon>(xstart + FIRST_ICON_X + layout.icon_pitch * place,
                                           y + sprite_size().height / 2, place + 1);
}

void obj_ui_howzat_icon::on_create()
{
    sprite_index = PLAIN;
    depth = HUD_DEPTH;
    const Seconds delay = 0.25s * (number_ - 1);
    tween_dissolve_in(*this, 1s, delay);
    tween_from(*this, own_scale(), 0, row_layout(mat_screen_is_big(world())).icon_scale, 1s, Ease::out_back, delay);
}

void obj_ui_howzat_icon::update()
{
    // With five places and two appeals, numbers 4 and 5 are red.
    const bool used = number_ > MAX_HOWZATS - innings(world()).howzats;
    sprite_index = used ? RED : PLAIN;
    if (used)
        animate(image_scale(), 1, 1.25, 0.25s, Ease::linear, {}, Play::bounce);
}

void obj_ui_howzat_icon::on_draw(Canvas& canvas)
{
    // Multiplying the two scales lets the bounce run without overwriting the pop-in.
    canvas.draw_sprite(sprite_index, x, y,
                       {.xscale = xscale * image_xscale, .yscale = yscale * image_yscale, .alpha = image_alpha});
}

} // namespace kiv
