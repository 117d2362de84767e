#pragma once

#include "career/series/challenge_slots.h"
#include "framework/util/cached_image.h"

namespace kiv {

/// The chosen card, turned face up.
class obj_challenge_selected final : public Instance {
public:
    explicit obj_challenge_selected(const Challenge& challenge) : challenge_{challenge} {}

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    Challenge challenge_;
    /// Radians by which it is turned about its vertical axis.
    double xscale_sin = 0;
    CachedImage image_;
};

} // namespace kiv
