#pragma once

#include "platform/engine/canvas.h"

namespace kiv {

/// An image that is painted once and then only copied. It is painted again when it was invalidated, when its size
/// changes, after a flush, and when the system has taken its surface away.
class CachedImage {
public:
    void invalidate() { invalid_ = true; }

    /// Draws the image with `placement` applied to its top left corner. `paint` draws its content, when that is
    /// needed, with (0, 0) at that corner.
    template <class Paint>
    void draw(Canvas& canvas, Size size, const Transform& placement, double alpha, Paint paint)
    {
        if (prepare(canvas, size))
            canvas.paint_surface(*surface_, paint);
        canvas.draw_surface(*surface_, placement, alpha);
    }

    /// The same, with `placement` applied to the image's centre.
    template <class Paint>
    void draw_centred(Canvas& canvas, Size size, const Transform& placement, double alpha, Paint paint)
    {
        draw(canvas, size, placement * Transform::shift(-size.width / 2, -size.height / 2), alpha, paint);
    }

private:
    /// Makes sure of a surface; true when it has to be painted.
    bool prepare(Canvas& canvas, Size size);

    std::unique_ptr<Surface> surface_;
    Size size_;
    unsigned generation_ = 0;
    bool invalid_ = true;
};

} // namespace kiv
