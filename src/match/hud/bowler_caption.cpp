/*
 * Shows the bowler's name and type side by side on one plate. The name looks the bowler up on a
 * timer that it keeps re-arming, and at the end of each step it moves the type to follow its own
 * width. It also draws the plate, which spans both texts.
 */
#include "match/hud/bowler_caption.h"

#include "career/bowlers/bowlers.h"
#include "framework/util/strings.h"
#include "match/hud/layout.h"

namespace kiv {
namespace {

constexpr Point PLACE{282, 1116};
constexpr double POINTS = 40;
constexpr double GAP = 32;
constexpr double LOOK_UP_FRAMES = 60;

constexpr double PLATE_MARGIN = 16;
constexpr double PLATE_HEIGHT = 48;
constexpr double PLATE_OPACITY = 0.72;

} // namespace

void text_bowler_name::on_create()
{
    look_up_.arm(rs_alarm(LOOK_UP_FRAMES));
}

void text_bowler_name::look_up()
{
    if (std::string name = casify(scr_get_current_bowler_name(world())); name != myText)
        show(std::move(name));
    // Each look-up arms the next, whether or not the name has changed. Without this the name would
    // be looked up just once.
    look_up_.arm(rs_alarm(LOOK_UP_FRAMES));
}

void text_bowler_name::on_end_step()
{
    // A name 200 wide at x 282 puts the type at 282 + 200 + 32 = 514.
    bowler_type->x = x + width() + GAP;
}

void text_bowler_name::on_draw(Canvas& canvas)
{
    const double right = bowler_type->x + bowler_type->width();
    canvas.fill_round_rect({x - PLATE_MARGIN, y, right + PLATE_MARGIN, y + PLATE_HEIGHT}, PLATE_HEIGHT, PLATE_COLOUR,
                           PLATE_OPACITY);
    // The name is drawn after the plate, or the plate would cover it.
    par_hud_text::on_draw(canvas);
}

void text_bowler_type::update()
{
    const BowlerType type = scr_get_current_bowler_type(world());
    color = scr_bowler_get_type_colour(type);
    show(casify(scr_bowler_type_const_to_text(type)));
}

void create_bowler_caption(World& world)
{
    auto& name =
        scr_text_create_ext<text_bowler_name>(world, PLACE.x, PLACE.y, fnt_display, POINTS, HAlign::left, VAlign::top);
    // This x is provisional, since the name's end step sets the real one. The handle must be set
    // before that step runs, because the step and the drawing both use it.
    name.bowler_type = scr_text_create_ext<text_bowler_type>(world, PLACE.x + GAP, PLACE.y, fnt_display, POINTS,
                                                             HAlign::left, VAlign::top);
}

} // namespace kiv
