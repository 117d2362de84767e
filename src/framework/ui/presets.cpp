/*
 * Builds entrances, exits and shakes out of animate() calls. Entrances go through tween_from(),
 * which clears the property's other animations and puts it at its start value. Shakes chain
 * several animations of image_angle by giving each a later delay. tween_pop() and tween_dissolve()
 * call animate() directly, without that clearing.
 */
#include "framework/ui/presets.h"

#include "framework/screen/anchors.h"

namespace kiv {

void tween_from(Instance& instance, Property property, double from, double to, Duration duration, Ease ease,
                Duration delay)
{
    instance.animations().stop_all(property);
    // Set here because the animation begins only after the delay; until then the instance would
    // show its old value.
    property.set(from);
    instance.animate(property, from, to, duration, ease, delay);
}

void TweenEnterZoomIn(Instance& instance, Frames duration, Frames delay)
{
    // The call copies the target out of *scale before tween_from() sets it to 0. Called in
    // mid-growth, it would take the scale reached so far as the target.
    for (double* scale : {&instance.image_xscale, &instance.image_yscale})
        tween_from(instance, *scale, 0, *scale, duration, Ease::out_cubic, delay);
}

void TweenWiggle(Instance& instance, int count, double amplitude, Seconds step, Seconds delay)
{
    const auto swing = [&](double from, double to, Ease ease) {
        instance.animate(instance.image_angle, from, to, step, ease, delay);
        // Captured by reference, so each swing starts when the one before ends: count 2 and a step
        // of 0.1 s make 6 swings in 0.6 s.
        delay += step;
    };
    swing(0, -amplitude, Ease::in_out_cubic);
    for (int i = 0; i < count; ++i) {
        swing(-amplitude, amplitude, Ease::in_out_cubic);
        swing(amplitude, -amplitude, Ease::in_out_cubic);
    }
    swing(-amplitude, 0, Ease::in_cubic);
}

void tween_pop_in(Instance& instance, Seconds duration, Seconds delay)
{
    tween_dissolve_in(instance, duration, delay);
    tween_from(instance, instance.own_scale(), 0, 1, duration, Ease::out_back, delay);
}

void tween_pop_in_to_scale(Instance& instance, double target, Seconds duration, Seconds delay)
{
    tween_dissolve_in(instance, duration, delay);
    tween_from(instance, instance.image_scale(), 0, target, duration, Ease::out_back, delay);
}

void tween_jiggle(Instance& instance, Seconds duration, Seconds delay)
{
    struct Swing {
        double to;
        double eighths;
    };
    // The eighths add up to 8, so the shake fills the duration: 0.4 s is split into 0.05, 0.1,
    // 0.1, 0.1 and 0.05.
    constexpr Swing SWINGS[] = {{-5, 1}, {5, 2}, {-5, 2}, {5, 2}, {0, 1}};
    double from = 0;
    for (const auto& [to, eighths] : SWINGS) {
        const Seconds length = duration * eighths / 8;
        instance.animate(instance.image_angle, from, to, length, Ease::in_out_cubic, delay);
        from = to;
        delay += length;
    }
}

void tween_pop(Instance& instance, Seconds duration, Seconds delay)
{
    instance.animate(instance.image_scale(), 1.2, 1, duration, Ease::in_out_back, delay);
}

void tween_dissolve(Instance& instance, Seconds duration, Seconds delay)
{
    instance.animate(instance.image_alpha, 1, 0, duration, Ease::linear, delay);
}

void tween_dissolve_in(Instance& instance, Seconds duration, Seconds delay)
{
    tween_from(instance, instance.image_alpha, 0, 1, duration, Ease::linear, delay);
}

void tween_drop_in(Instance& instance, Seconds duration, Seconds delay)
{
    const double above = anchors(instance.world()).VY1 - instance.sprite_size().height;
    tween_from(instance, instance.y, above, instance.y, duration, Ease::linear, delay);
}

} // namespace kiv
