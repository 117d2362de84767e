#pragma once

#include "framework/text/cached_text.h"

namespace kiv {

/// A cached text with a drop shadow, which knows its width without measuring itself again.
class par_hud_text : public par_text_local {
public:
    double width() const { return width_; }

protected:
    par_hud_text() { drawShadow = true; }

    void show(std::string text)
    {
        newText = std::move(text);
        par_text_local::update();
        width_ = image_box().width();
    }

private:
    double width_ = 0;
};

} // namespace kiv
