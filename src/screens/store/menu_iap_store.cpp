/*
 * Builds the pack store from a table of shelves and passes taps on its buttons to the purchase
 * service. on_create() lays out the header and shelves, adds the overlay and leaves the close
 * button for later. A buy button only asks ctr_mat_iap to buy; the overlay reads the store's
 * status at each draw and darkens the screen while it is processing. When the menu is destroyed it
 * calls on_closed_ and removes the overlay, which is an instance of its own.
 */
#include "screens/store/menu_iap_store.h"

#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/instances.h"
#include "framework/util/strings.h"
#include "screens/store/pack_look.h"
#include "screens/store/store_backdrop.h"
#include "services/purchases/ctr_mat_iap.h"

namespace kiv {
namespace {

struct Shelf {
    Pack pack;
    Point picture;
    Point label;
    Point button;
    Point divider;
};
// The rows are not evenly spaced: the pictures are 500 apart, then 496. Moving a shelf means
// changing all four of its points.
constexpr Shelf SHELVES[] = {
    {Pack::starter, {439, 718}, {655, 546}, {880, 815}, {162, 960}},
    {Pack::value, {439, 1218}, {655, 1046}, {880, 1319}, {162, 1460}},
    {Pack::super, {439, 1714}, {655, 1542}, {880, 1817}, {162, 1950}},
};

constexpr double PACK_SCALE = 0.5;
constexpr double DIVIDER_STRETCH = 12.2;

} // namespace

void menu_iap_store::on_create()
{
    par_menu::on_create();
    depth = -3000;
    shields_pointer = true;

    const double top = anchors(world()).VY1;
    obj_tweener& header = add_picture({0, top}, "spr_iap_header");
    tween_from(header, header.y, top - 250, top, 0.5s, Ease::out_cubic, 0.5s);
    stock_shelves();
    // Its depth of -999'999'999 keeps it in front of the menu and its parts, which lie at about
    // -3000.
    create<obj_iap_processing_overlay>(world());
    after(rs_alarm(60), [this] { add_close_button(); });
}

// Puts a picture one step in front of the backdrop, which the menu draws at its own depth, and
// returns it so that the caller can scale or animate it.
obj_tweener& menu_iap_store::add_picture(Point at, const Sprite& picture)
{
    obj_tweener& element = mat_menu_tweener_create(at.x, at.y, picture);
    element.depth = depth - 1;
    return element;
}

void menu_iap_store::stock_shelves()
{
    for (const Shelf& shelf : SHELVES) {
        const PackLook& look = pack_look(shelf.pack);
        add_picture(shelf.picture, look.picture).image_scale().set(PACK_SCALE);
        add_picture(shelf.label, look.shelf_label);
        add_picture(shelf.divider, "spr_iap_divider").image_xscale = DIVIDER_STRETCH;
        mat_menu_button_create<btn_iap_buy_pack>(shelf.button.x, shelf.button.y, shelf.pack).depth = depth - 1;
    }
}

void menu_iap_store::add_close_button()
{
    // A quick purchase has the store on its way out already, and it would wait for this button for ever.
    if (toldToExit())
        return;
    const Anchors& view = anchors(world());
    mat_menu_button_create<btn_iap_exit>(view.VX2 - 84, view.VY1 + 106).depth = depth - 10;
}

void menu_iap_store::on_destroy()
{
    on_closed_(world());
    world().destroy<obj_iap_processing_overlay>();
}

void menu_iap_store::on_draw(Canvas& canvas)
{
    draw_store_backdrop(canvas);
}

void btn_iap_buy_pack::on_create()
{
    sprite_index = "spr_btn_iap_buy";
    par_button::on_create();
    // The label is settled here: with no purchase service, or an empty price from it, the button
    // reads "buy", and a price that arrives later does not replace that.
    const auto* purchases = world().first<ctr_mat_iap>();
    casifyBuy = purchases && !purchases->price(pack).empty() ? purchases->price(pack) : casify("buy");
}

void btn_iap_buy_pack::on_click()
{
    par_button::on_click();
    if (auto* purchases = world().first<ctr_mat_iap>())
        purchases->buy(pack);
}

void btn_iap_buy_pack::on_draw(Canvas& canvas)
{
    par_button::on_draw(canvas);
    canvas.draw_text(x, y - 4, casifyBuy,
                     {.scale = scr_rararerov_font_size(56), .color = BLACK, .xscale = xscale, .yscale = yscale});
}

void btn_iap_exit::on_create()
{
    sprite_index = "spr_btn_close";
    direct_release = true;
    click_lock = true;
    par_button::on_create();
}

void btn_iap_exit::on_click()
{
    par_button::on_click();
    mat_menu_exit<menu_iap_store>(world());
}

void obj_iap_processing_overlay::on_draw(Canvas& canvas)
{
    if (store_status(world()) != StoreStatus::processing)
        return;
    canvas.fill_rect(ROOM, BLACK, 0.75);
    canvas.draw_text(XC, YC, casify("processing"), {.scale = scr_rararerov_font_size(64)});
}

} // namespace kiv
