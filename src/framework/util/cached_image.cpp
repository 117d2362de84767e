/*
 * Decides whether a cached image can be copied or must be painted first.
 */
#include "framework/util/cached_image.h"

namespace kiv {

bool CachedImage::prepare(Canvas& canvas, Size size)
{
    if (!surface_ || surface_->lost() || size != size_) {
        surface_.reset();
        surface_ = canvas.renderer().create_surface({std::max(1.0, size.width), std::max(1.0, size.height)});
        // The size as asked for, not as raised to 1, or a zero size would mismatch at every call.
        size_ = size;
        invalid_ = true;
    }
    const bool stale = invalid_ || generation_ != canvas.generation();
    invalid_ = false;
    generation_ = canvas.generation();
    return stale;
}

} // namespace kiv
