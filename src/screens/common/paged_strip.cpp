/*
 * Brings a dragged strip to rest on whole pages. The constructor works out the page width, the
 * limits and the starting scroll from the view. Then step hands those limits to the strip together
 * with snap, which picks the nearest page and moves the scroll towards it. That pick also decides
 * which dot draw_dots lights.
 */
#include "screens/common/paged_strip.h"

#include "framework/screen/anchors.h"

namespace kiv {
namespace {

/// Touches on the header do not drag.
constexpr double DRAG_TOP = Y1 + 200;
constexpr double DOTS_Y = 2112;
constexpr double DOT_SPACING = 70;

} // namespace

PagedStrip::PagedStrip(World& world, const Layout& layout) : layout_{layout}
{
    const Anchors& view = anchors(world);
    const double left = view.VX1 - view.VW / 2;
    page_width_ = view.VW;
    rules_ = {.top_boundry = DRAG_TOP,
              .bottom_boundry = Y2,
              .left = left,
              .right = view.VX1 + layout.pages * view.VW,
              .intensity = layout.intensity,
              .spring = layout.spring,
              .lowest = layout.lowest.value_or(left)};
    strip_.scroll_x = view.VX1;
}

void PagedStrip::step(const Instance& owner)
{
    strip_.step(owner, rules_, [this] { snap(); });
}

void PagedStrip::snap()
{
    // If pages are 1000 wide and the first one's centre is 1300 left of the looked-ahead point,
    // this gives 1.3 and page 1 is chosen. The clamp keeps a throw past either end on an existing
    // page.
    const double pages_ahead = (XC + strip_.look_ahead() - page_x(0)) / page_width_;
    closest_page_ = std::clamp(static_cast<int>(std::lround(pages_ahead)), 0, layout_.pages - 1);
    strip_.scroll_x += (page_x(*closest_page_) - XC) * layout_.snap;
}

void PagedStrip::draw_dots(Canvas& canvas, const Sprite& lit, const Sprite& unlit, double alpha) const
{
    if (layout_.pages < 2 || !closest_page_)
        return;
    // Three pages put the dots at XC - 70, XC and XC + 70.
    const double first_dot = XC - (layout_.pages - 1) * DOT_SPACING / 2;
    for (int page = 0; page < layout_.pages; ++page)
        canvas.draw_sprite(page == closest_page_ ? lit : unlit, first_dot + page * DOT_SPACING, DOTS_Y,
                           {.alpha = alpha});
}

} // namespace kiv
