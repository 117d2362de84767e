/*
 * Animates the bought pack, which pops in, can give off sparks, and on opening shakes, swells and
 * dissolves in a sequence that is queued in one call by start times.
 */
#include "screens/store/obj_pack.h"

#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"

namespace kiv {
namespace {

/// Spread wide and thin: the sparks are opaque, and any thicker they hide the pack.
constexpr Box SPARK_SOURCE{X1, Y1, X2, Y2};
constexpr int SPARKS_A_FRAME = 1;

constexpr double TILT = 4;
constexpr Seconds SWING = 0.05s;
constexpr int SHAKES = 15;
// The moment the shaking ends: 0.05 s out, a 0.05 s hold, 0.05 s across, 15 pairs of swings for
// 1.5 s and 0.05 s back make 1.7 s. If SWING or SHAKES changes, this has to follow.
constexpr Seconds BURST_AT = 1.7s;

} // namespace

void obj_pack::on_create()
{
    image_scale().set(0);
    tween_pop(*this, 0.2s, 0.2s);
    tween_dissolve_in(*this, 0.2s, 0.2s);
}

void obj_pack::sparkle()
{
    const ParticleType spark{
        .size = {0.25, 0.5},
        .scale = 1.7,
        .colors = {{{0, 255, 255}, {128, 255, 255}, WHITE}},
        .shortest_life = rs_alarm(160),
        .longest_life = rs_alarm(700),
        .speed = {rs_step(0.01), rs_step(0.15), rs_step(0.07), rs_step(0.4)},
        .direction = {90, 90, 0, rs_step(15)},
        .gravity = rs_step(0.01),
        .gravity_direction = 90,
    };
    sparks_.stream(spark, SPARK_SOURCE, SPARKS_A_FRAME);
}

void obj_pack::shake_and_burst()
{
    sparks_.clear();

    Seconds start{};
    // Each swing must begin at the angle where the one before ended; start moves on to queue them
    // end to end.
    const auto swing = [&](double from, double to) {
        animate(image_angle, from, to, SWING, Ease::in_out_cubic, start);
        start += SWING;
    };
    swing(0, TILT);
    start += SWING;
    swing(TILT, -TILT);
    for (int i = 0; i < SHAKES; ++i) {
        swing(-TILT, TILT);
        swing(TILT, -TILT);
    }
    swing(-TILT, 0);

    animate(image_scale(), 1, 10, 0.5s, Ease::out_cubic, BURST_AT);
    tween_dissolve(*this, 0.5s, BURST_AT);
}

} // namespace kiv
