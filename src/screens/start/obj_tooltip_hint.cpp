/*
 * Shows one hint in a popup on the start screen, with a button to close it and one for the next.
 * Creation takes a number from the rotation and sets the height to suit; lay_out() adds the
 * buttons and paint() draws from the box's own corner. The next hint is not swapped in: this popup
 * closes and a new one is created. The tap area is lifted while a popup is up, and creatingAnother
 * keeps it lifted between two of them.
 */
#include "screens/start/obj_tooltip_hint.h"

#include "framework/events/generic_events.h"
#include "framework/util/colors.h"
#include "framework/util/strings.h"
#include "screens/start/hints.h"
#include "screens/start/start_buttons.h"

#include <fmt/format.h>

namespace kiv {
namespace {

constexpr double LEFT = 249;
constexpr double BOTTOM = 1820;
constexpr double WIDTH = 1040;
constexpr double HEIGHT = 500;
constexpr double HEIGHT_WITH_PICTURE = 560;
constexpr double CORNER_RADIUS = 36;

constexpr Sprite POINTER = "spr_tooltip_arrow";
constexpr double POINTER_X = 884;

constexpr double TITLE_Y = 70;
constexpr double TEXT_TOP = 150;
constexpr double LINE_SPACING = 50;
constexpr Point HIGHLIGHT{807, 201};
constexpr double PICTURE_RISE = 250;

constexpr TextStyle TITLE_STYLE{.scale = scr_rararerov_font_size(48), .color = {255, 221, 0}};
constexpr TextStyle TEXT_STYLE{
    .font = fnt_body, .scale = scr_rararerov_font_size(38), .color = {204, 204, 204}, .valign = VAlign::top};
constexpr TextStyle HIGHLIGHT_STYLE{
    .font = fnt_body, .scale = scr_rararerov_font_size(36), .color = {39, 223, 156}, .valign = VAlign::top};

constexpr Seconds FADE = 0.15s;
/// The scale to which the popup shrinks, and from and to which its button does.
constexpr double SHRUNK = 0.75;
/// How far the start screen's tap area is lifted clear of the popup's button.
constexpr double TAP_AREA_LIFT = 200;

void move_tap_area(World& world, double y)
{
    for (btn_start_screen& area : world.all<btn_start_screen>())
        area.y = y;
}

void draw_lines(Canvas& canvas, std::string_view text)
{
    // Without a "#" the first substr() takes the whole text, as npos reaches to its end. With one,
    // the second line is drawn at 150 + 50 = 200.
    const std::size_t line_break = text.find('#');
    canvas.draw_text(WIDTH / 2, TEXT_TOP, text.substr(0, line_break), TEXT_STYLE);
    if (line_break != std::string_view::npos)
        canvas.draw_text(WIDTH / 2, TEXT_TOP + LINE_SPACING, text.substr(line_break + 1), TEXT_STYLE);
}

} // namespace

void obj_tooltip_hint::on_create()
{
    myHint = take_next_hint(save_store(world()));
    // Set here because box() and paint() both build on hh.
    hh = hint(myHint).picture ? HEIGHT_WITH_PICTURE : HEIGHT;
    move_tap_area(world(), -TAP_AREA_LIFT);
}

void obj_tooltip_hint::on_destroy()
{
    par_tooltip::on_destroy();
    // When another popup follows, the area stays lifted; dropping it would put it back for the
    // short time between the two.
    if (!creatingAnother)
        move_tap_area(world(), 0);
}

void obj_tooltip_hint::lay_out()
{
    add_button<btn_tooltip_close>(box().right - 56, box().top + 68);
    add_button<btn_tooltip_next_hint>(box().centre().x, BOTTOM - 114, *this);
    pop_in(FADE, 0.8);
}

// The bottom stays at 1820 and the box grows upwards: its top is at 1320, or at 1260 with a
// picture.
Box obj_tooltip_hint::box() const
{
    return {LEFT, BOTTOM - hh, LEFT + WIDTH, BOTTOM};
}

Box obj_tooltip_hint::card() const
{
    Box whole = box();
    whole.bottom += world().canvas().sprite_size(POINTER).height;
    return whole;
}

void obj_tooltip_hint::paint(Canvas& canvas)
{
    const Hint& shown = hint(myHint);
    canvas.fill_round_rect({0, 0, WIDTH, hh}, CORNER_RADIUS, NIGHT_BLUE);
    canvas.draw_sprite(POINTER, POINTER_X, hh - 1);
    // The "#" before the number would otherwise be taken as a line break.
    canvas.draw_text(WIDTH / 2, TITLE_Y, escape_line_breaks(fmt::format("{} #{}", casify("hint "), myHint)),
                     TITLE_STYLE);
    draw_lines(canvas, shown.text);
    if (!shown.highlight.empty())
        canvas.draw_text(HIGHLIGHT.x, HIGHLIGHT.y, casify(shown.highlight), HIGHLIGHT_STYLE);
    canvas.draw_sprite(shown.picture, WIDTH / 2, hh - PICTURE_RISE);
}

void obj_tooltip_hint::close()
{
    // An armed timer means that the popup is closing already, and a second call would start the
    // fade again.
    if (remove_.armed())
        return;
    exit_buttons();
    animate(image_alpha, 1, 0, FADE, Ease::out_back);
    animate(image_scale(), 1, SHRUNK, FADE, Ease::out_back);
    remove_.arm(0.16s);
}

void obj_tooltip_hint::show_next()
{
    creatingAnother = true;
    close();
    // The delay is 0.17 s turned into frames, just longer than the 0.16 s after which close() has
    // this popup removed, so the old one goes first.
    mat_event_create<eve_create_object>(world(), 0.17 * world().room_speed(), UNQUEUED, object<obj_tooltip_hint>);
}

btn_tooltip_next_hint::btn_tooltip_next_hint(obj_tooltip_hint& popup) : creator{popup}
{
    sprite_index = "spr_btn_yellow_sm";
    depth = popup.depth - 1;
    set_label("next hint", 60);
}

void btn_tooltip_next_hint::enter()
{
    // Active from the start, so a tap counts while the button is still growing.
    activate();
    tween_scale({SHRUNK, SHRUNK}, scale_normal, STYLE_ENTER);
    tween_alpha(0, 1, STYLE_ENTER);
}

void btn_tooltip_next_hint::exit()
{
    par_button::exit();
    tween_scale({xscale, yscale}, SHRUNK, STYLE_EXIT);
}

void btn_tooltip_next_hint::on_click()
{
    par_button::on_click();
    if (creator)
        creator->show_next();
}

} // namespace kiv
