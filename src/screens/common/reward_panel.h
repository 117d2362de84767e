#pragma once

#include "framework/util/cached_image.h"

namespace kiv {

/// The tall black panel on which the game hands something over, with its heading on a coloured band.
class RewardPanel {
public:
    static constexpr Color GREEN{0, 178, 0};
    static constexpr Size USUAL_SIZE{994, 1790};

    explicit RewardPanel(std::string_view heading, Color band = GREEN, Size size = USUAL_SIZE);

    /// Where it lies: about the room's centre.
    Box box() const;
    /// Dims the whole view, then draws the panel. Only the panel takes `alpha`.
    void draw(Canvas& canvas, double alpha);

private:
    void paint(Canvas& canvas) const;

    std::string heading_;
    Color band_;
    Size size_;
    CachedImage image_;
};

} // namespace kiv
