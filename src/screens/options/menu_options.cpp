#include "screens/options/menu_options.h"

#include "framework/screen/anchors.h"
#include "framework/ui/ctr_pause.h"
#include "framework/ui/presets.h"
#include "framework/util/instances.h"
#include "framework/util/strings.h"
#include "screens/options/options_pages.h"

namespace kiv {
namespace {

constexpr double DIMMING = 0.7;
constexpr double HEADER_HEIGHT = 212;
constexpr Color HEADER_PURPLE{102, 45, 145};
constexpr double HEADER_POINTS = 90;
/// From the view's top right corner.
constexpr Point BACK_BUTTON{84, 103};

/// The floating run counts of the last pair, which would hang over the menu while the table is frozen.
bool is_floating_run_count(const obj_tweener& element)
{
    return element.txt_string.find('+') != std::string::npos && element.txt_font == fnt_display &&
           element.txt_color == WHITE;
}

} // namespace

bool in_a_match_room(const World& world)
{
    return world.room() == rm_main || world.room() == rm_20_OB;
}

void menu_options::on_create()
{
    par_menu::on_create();
    shields_pointer = true;
    if (world().room() == rm_main)
        for (obj_tweener& element : world().all<obj_tweener>())
            if (is_floating_run_count(element))
                element.destroy();
    strip_ = create<obj_options_scroll>(world());
    const Anchors& view = anchors(world());
    mat_menu_button_create<btn_options_back>(view.VX2 - BACK_BUTTON.x, view.VY1 + BACK_BUTTON.y);
    header_ = create<obj_options_header>(world());
}

void menu_options::on_draw(Canvas& canvas)
{
    canvas.fill_rect(anchors(world()).view(), BLACK, DIMMING);
    if (strip_)
        strip_->draw_dots(canvas);
}

void menu_options::on_destroy()
{
    if (strip_)
        strip_->destroy();
    if (header_)
        header_->destroy();
    // The table is left exactly as tappable as it was when play stopped: waking it is enough, and asking for its
    // activation here would open it in the middle of a deal or a shuffle.
    if (in_a_match_room(world())) {
        for (ctr_pause& pause : world().all<ctr_pause>())
            pause.resume();
    }
    world().wake_all();
    if (world().room() == rm_options)
        world().room_goto(rm_startscreen);
}

void obj_options_header::on_draw(Canvas& canvas)
{
    const Anchors& view = anchors(world());
    canvas.fill_rect({view.VX1, view.VY1, view.VX2, view.VY1 + HEADER_HEIGHT}, HEADER_PURPLE);
    canvas.draw_text(XC, view.VY1 + HEADER_HEIGHT / 2, casify("settings"),
                     {.font = fnt_display, .scale = scr_rararerov_font_size(HEADER_POINTS), .color = WHITE});
}

void btn_options_back::on_create()
{
    par_button::on_create();
    // Taken from its first frame, so that a player who opened the settings by mistake is never held there.
    activate();
}

void btn_options_back::on_click()
{
    par_button::on_click();
    // The pages' buttons go with the menu, so that no late tap retires or opens a link as it leaves.
    for (par_options_page_button& button : world().all<par_options_page_button>())
        button.exit();
    for (menu_options& menu : world().all<menu_options>())
        menu.mat_menu_exit();
}

void open_pause_menu(World& world)
{
    if (in_a_match_room(world) && !world.exists<menu_options>())
        create<menu_options>(world);
}

void close_pause_menu(World& world)
{
    for (menu_options& menu : world.all<menu_options>())
        if (!menu.toldToExit())
            menu.mat_menu_exit();
}

} // namespace kiv
