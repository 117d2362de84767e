#pragma once

#include "framework/ui/button.h"
#include "match/hud/par_hud_text.h"

namespace kiv {

/// One of the two ways of counting the balls; the player chooses which is shown.
class par_ball_count : public par_hud_text {
public:
    void update() final;

private:
    virtual std::string wanted() const = 0;
};

class text_balls_left final : public par_ball_count {
    std::string wanted() const override;
};

class text_over final : public par_ball_count {
    std::string wanted() const override;
};

/// The plate under the count. A tap swaps the two.
class btn_ui_over_change final : public par_button {
public:
    /// It reaches to the left of its position, by the width of the text shown.
    Box hit_box() const override;

private:
    void on_create() override;
    void on_click() override;
    void on_end_step() override;
    void on_draw(Canvas& canvas) override;
};

void create_ball_count(World& world);

} // namespace kiv
