#pragma once

#include "match/hud/par_hud_text.h"

namespace kiv {

/// Looks the bowler up once a second. It also draws the plate that lifts the whole caption off the pitch.
class text_bowler_name final : public par_hud_text {
public:
    Handle<par_hud_text> bowler_type;

private:
    void on_create() override;
    void on_end_step() override;
    void on_draw(Canvas& canvas) override;
    void look_up();

    Timer look_up_{*this, [this] { look_up(); }};
};

class text_bowler_type final : public par_hud_text {
public:
    void update() override;
};

/// The bowler's name and type, above the meter.
void create_bowler_caption(World& world);

} // namespace kiv
