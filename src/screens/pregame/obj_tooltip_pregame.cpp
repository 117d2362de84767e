/*
 * Shows one of two hint pages, with picture and button text picked by the page number given at
 * construction. Closing page 1 opens page 2, while dismissing it ends the hints; either way page 1
 * records in the save that it was seen.
 */
#include "screens/pregame/obj_tooltip_pregame.h"

#include "framework/save/save_store.h"
#include "framework/util/instances.h"

namespace kiv {
namespace {

/// The box's bottom left corner, just above the picker.
constexpr Point FOOT{243, 1380};
constexpr Size BOX{1050, 696};

struct Page {
    Sprite picture;
    std::string_view button;
};
constexpr Page PAGES[] = {{"spr_onboarding_13", "next hint"}, {"spr_onboarding_14", "got it"}};

} // namespace

void obj_tooltip_pregame::on_create()
{
    x = FOOT.x;
    y = FOOT.y;
}

void obj_tooltip_pregame::lay_out()
{
    add_button<btn_tooltip_close>(x + 984, card().top + 56);
    add_button<btn_tooltip_okay>(x + 520, y - 134, *this, PAGES[page - 1].button);
    pop_in();
}

Box obj_tooltip_pregame::card() const
{
    const double pointer = world().canvas().sprite_size("spr_tooltip_arrow").height;
    // y is the foot of the box, so the card reaches up by the box's height and down by the
    // pointer's.
    return {x, y - BOX.height, x + BOX.width, y + pointer};
}

void obj_tooltip_pregame::paint(Canvas& canvas)
{
    canvas.draw_sprite(PAGES[page - 1].picture, 0, 0);
}

void obj_tooltip_pregame::close()
{
    if (page == 1)
        create<obj_tooltip_pregame>(world(), 2);
    dismiss();
}

void obj_tooltip_pregame::dismiss()
{
    // Page 2 has nothing to record, since close() on page 1 passes through here too.
    if (page == 1)
        mat_dataset_set(save_store(world()), SECTION_OPTIONS, FLAG_PREGAME_TOOLTIP, 1);
    destroy();
}

void close_pregame_tooltip(World& world)
{
    if (auto* tooltip = world.first<obj_tooltip_pregame>())
        tooltip->close();
}

} // namespace kiv
