#pragma once

#include "career/bowlers/bowlers.h"
#include "platform/engine/particles.h"

namespace kiv {

/// The bar under the batsman, made anew for each over. While a first card is up it drains against pace, and against
/// spin its marker sweeps past the sweet spot.
class obj_ui_meter final : public Instance {
public:
    BowlerType bowlerType{};
    /// The length of the pace bar, or the place of the spin marker.
    double custom = 0;
    /// The width of the sweet spot.
    double custom2 = 0;
    /// The red ghost of what an appeal has taken: a length against pace, a width against spin.
    double custom3 = 0;
    bool timer_on = false;
    /// Whether the ghost is drawn.
    bool animationHowzat = false;

    /// A first card has been turned.
    void begin_turn();
    /// Stops, glides back to the start, and asks for the table's activation.
    void refill();
    /// Appeals have been added or forgiven.
    void show_appeal_change(int amount);
    /// Gives the sweet spot the width for the appeals standing.
    void update_sweet_spot();
    /// Shows the refill in drinks blue, if `blue`, and settles after that time.
    void show_drinks_for(Duration time, bool blue = true);
    /// Whether the marker is in the sweet spot, which then pops, or shakes if not.
    bool test_sweet_spot();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;

    void sweep();
    void emit_sparkle();
    void draw_bar(Canvas& canvas) const;
    void draw_sweet_spot(Canvas& canvas) const;
    void request_table();
    void end_drinks();

    double rate = 0;
    int spinDirection = 1;
    /// What custom2 is, or is on its way to.
    double sweet_spot_width_ = 0;
    bool drinksInc = false;
    Timer missed_{*this, [] {}};
    Timer activation_{*this, [this] { request_table(); }};
    Timer drinks_{*this, [this] { end_drinks(); }};
    ParticleSystem sparkles_{*this, -601};
};

/// Where a turn starts: against pace the full bar, shorter for each appeal; against spin the left end.
double scr_get_max_confidence(World& world);

/// Always true against pace.
bool scr_spin_meter_in_sweet_spot(World& world);

} // namespace kiv
