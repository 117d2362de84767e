/*
 * Fits the view to the display when the object is created and stores the result twice: in the
 * world's view area, and in the shared Anchors that other screen code reads. A touch display gets
 * a view stretched to its own shape, while any other display keeps the design area and gets a
 * window sized to fit. After that the object draws debug marks and figures while mat_debug_key()
 * allows it.
 */
#include "framework/screen/ctr_mat_scale.h"

#include "framework/screen/anchors.h"
#include "framework/util/colors.h"
#include "framework/util/log.h"

#include <fmt/format.h>

namespace kiv {
namespace {

constexpr std::string_view ASPECT_LIST =
    "1 - 4:3#2 - 3:2#3 - 8:5#3 - 16:10#4 - 5:3#5 - 16:9#6 - 2:1#7 - 19.5:9#8 - 20:9#L - Landscape#P - Portrait";

/// All of the design area, and as much more of the room as the display's shape has space for.
Size view_for(Size display)
{
    // Cross-multiplying compares the two shapes without dividing. A 1536 x 2048 display is wider
    // than the design area, so the height stays 1920 and the width becomes floor(1920 * 1536 /
    // 2048) = 1440, or the room's width if that is less.
    if (display.width * GAME_HEIGHT > display.height * GAME_WIDTH)
        return {std::min(ROOM.width(), std::floor(GAME_HEIGHT * display.width / display.height)), GAME_HEIGHT};
    // A 1080 x 2400 display lands here and gets 1080 x 2400, cut to the room's height if that is
    // less.
    return {GAME_WIDTH, std::min(ROOM.height(), std::floor(GAME_WIDTH * display.height / display.width))};
}

void mark_corners(Canvas& canvas, const Box& box, Color color)
{
    for (const double x : {box.left, box.right})
        for (const double y : {box.top, box.bottom})
            canvas.fill_circle({x, y}, 16, color);
}

} // namespace

void ctr_mat_scale::on_create()
{
    persistent = true;
    runs_while_paused = true;
    visible = mat_is_debug(world());
    depth = DEPTH_DEBUG_OVERLAY;
    mat_screen_size();
}

void ctr_mat_scale::mat_screen_size()
{
    System& system = world().platform().system;
    Size view{GAME_WIDTH, GAME_HEIGHT};
    if (mat_device_is_touch(world())) {
        port_ = view = view_for(system.display_size());
    } else {
        // Halving both sides keeps the shape: on a display 1080 high, 1080 x 1920 becomes 540 x
        // 960. The view itself keeps its full size.
        for (port_ = view; port_.height > system.display_size().height;)
            port_ = {port_.width / 2, port_.height / 2};
        system.set_window_size(port_);
    }
    // The area must be set before the anchors, which are copied from it. Flooring puts the corner
    // on whole pixels.
    world().view.area = Box::at({std::floor(XC - view.width / 2), std::floor(YC - view.height / 2)}, view);
    mat_screen_update_anchors();
}

void ctr_mat_scale::mat_screen_update_anchors()
{
    const Box& view = world().view.area;
    world().state<Anchors>() = {view.left, view.top, view.right, view.bottom, view.width(), view.height()};
    log_sep(world(), X1, Y1, X2, Y2);
}

void ctr_mat_scale::on_draw(Canvas& canvas)
{
    if (!mat_debug_key(world()))
        return;
    mark_corners(canvas, {X1, Y1, X2, Y2}, DEBUG_RED);
    canvas.fill_circle({XC, YC}, 16, DEBUG_RED);
    mark_corners(canvas, anchors(world()).view(), {64, 64, 64});
}

void ctr_mat_scale::on_draw_gui(Canvas& canvas)
{
    if (!mat_debug_key(world()))
        return;
    constexpr double MARGIN = 24;
    // Both columns are placed by the view's size, so they keep to its edges whatever its shape.
    const Size view = anchors(world()).view().size();
    const Size window = world().platform().system.window_size();
    TextStyle style{.font = fnt_body, .scale = 0.25, .color = BLACK, .halign = HAlign::left, .valign = VAlign::top};
    canvas.draw_text(MARGIN, MARGIN, ASPECT_LIST, style);
    style.halign = HAlign::right;
    canvas.draw_text(view.width - MARGIN, MARGIN,
                     fmt::format("View {} x {}#Port {} x {}#Window {} x {}#View aspect {:.2f}#Window aspect {:.2f}",
                                 view.width, view.height, port_.width, port_.height, window.width, window.height,
                                 view.width / view.height, window.width / window.height),
                     style);
}

} // namespace kiv
