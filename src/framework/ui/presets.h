#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// The image scale grows from nothing to what it is now.
void TweenEnterZoomIn(Instance& instance, Frames duration, Frames delay);

/// Swings to one side, `count` times across and back, and to rest: 2 * count + 2 steps.
void TweenWiggle(Instance& instance, int count, double amplitude, Seconds step, Seconds delay = {});

/// Hides it, then fades it in while its own scale springs to 1. For buttons; replaces their entrance's animation.
void tween_pop_in(Instance& instance, Seconds duration, Seconds delay = {});

/// The same for what is drawn at its image scale, such as animated elements.
void tween_pop_in_to_scale(Instance& instance, double target, Seconds duration, Seconds delay = {});

/// Shakes by five degrees.
void tween_jiggle(Instance& instance, Seconds duration, Seconds delay = {});

/// The image scale jumps to 1.2 and settles to 1.
void tween_pop(Instance& instance, Seconds duration, Seconds delay = {});

void tween_dissolve(Instance& instance, Seconds duration, Seconds delay = {});

/// Hides it, then fades it in.
void tween_dissolve_in(Instance& instance, Seconds duration, Seconds delay = {});

/// Moves it above the view, then drops it to where it is now.
void tween_drop_in(Instance& instance, Seconds duration, Seconds delay = {});

/// Sets the property to `from` at once and animates it to `to` after the delay, in place of its other animations.
void tween_from(Instance& instance, Property property, double from, double to, Duration duration,
                Ease ease = Ease::linear, Duration delay = {});

} // namespace kiv
