#pragma once

#include "framework/ui/drag_strip.h"

namespace kiv {

/// A row of pages, one view's width apart, that is dragged sideways and comes to rest with a page centred.
class PagedStrip {
public:
    struct Layout {
        int pages = 1;
        /// Where the first page would stand if scroll_x were 0.
        double first_page_x = 0;
        /// The finger's last movement is divided by this to give the momentum.
        double intensity = 3;
        /// The share of an overshoot that is taken back each frame.
        double spring = 0.2;
        /// The share of its way to the centre that the nearest page covers each frame.
        double snap = 0.25;
        /// A floor for scroll_x, in place of the strip's left limit.
        std::optional<double> lowest{};
    };

    PagedStrip() = default;
    PagedStrip(World& world, const Layout& layout);

    /// One frame of dragging, coasting and snapping.
    void step(const Instance& owner);

    /// Where a page's centre is now. Pages count from 0.
    double page_x(int page) const { return layout_.first_page_x + page * page_width_ - strip_.scroll_x; }
    /// The page that the strip is settling on; none before the first frame without a finger.
    std::optional<int> closest_page() const { return closest_page_; }

    /// A dot for each page along the bottom of the screen, the closest lit. A single page has none.
    void draw_dots(Canvas& canvas, const Sprite& lit, const Sprite& unlit, double alpha = 1) const;

private:
    void snap();

    Layout layout_;
    double page_width_ = 0;
    DragStrip::Rules rules_;
    DragStrip strip_;
    std::optional<int> closest_page_;
};

} // namespace kiv
