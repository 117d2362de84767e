#pragma once

#include "framework/save/save_store.h"
#include "framework/util/cached_image.h"
#include "screens/common/paged_strip.h"

namespace kiv {

/// The card of the current character or of one in the hall of fame.
class obj_character final : public Instance {
public:
    obj_character(Section shown, int place) : section{shown}, num{place} {}

    const Section section;
    /// Its place in the strip, from 0.
    const int num;

    void fade_out();

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void appear();
    void paint(Canvas& canvas);

    bool draw_yet = false;
    Timer appear_{*this, [this] { appear(); }};
    CachedImage image_;
};

/// Deals a card for each character, one to a page, and carries them under the finger.
class obj_characters_scroll final : public Instance {
public:
    void draw_dots(Canvas& canvas, double alpha) const;

private:
    void on_create() override;
    void on_step() override;

    PagedStrip pages_;
};

} // namespace kiv
