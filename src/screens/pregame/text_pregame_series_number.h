/*
 * Declares a line of text with a timer that calls its own update().
 */
#pragma once

#include "framework/text/cached_text.h"

namespace kiv {

/// "series 4/45: india".
class text_pregame_series_number final : public par_text_local {
public:
    void update() override;

private:
    Timer refresh_timer_{*this, [this] { update(); }};
};

} // namespace kiv
