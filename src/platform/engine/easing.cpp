/*
 * Maps a time between 0 and 1 to a progress along one of several curves. Each family is written
 * once, as a curve that starts slowly, and `out` and `in_out` derive the other two forms by
 * mirroring it. `eased` settles the two ends itself and picks the curve for the rest.
 */
#include "platform/engine/easing.h"

#include <cmath>
#include <numbers>

namespace kiv {
namespace {

// Each family is given by its "in" form. The standard in-out forms of back and elastic are tuned a little wider.

double quad(double t)
{
    return t * t;
}

double cubic(double t)
{
    return t * t * t;
}

// Runs backwards before it goes forwards: the narrow form is at about -0.064 when t is 0.25.
// Results below 0, or above 1 once mirrored, are intended.
template <bool wide>
double back(double t)
{
    constexpr double OVERSHOOT = 1.70158 * (wide ? 1.525 : 1);
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double bounce(double t)
{
    // Time runs backwards from the landing, in units where the first arc ends at 1. The arcs meet
    // at height 0 at 1, 2 and 2.5, and the last one reaches 0 at 2.75, where t is 0.
    const double fallen = (1 - t) * 2.75;
    const auto arc = [&](double middle, double height) { return height - (fallen - middle) * (fallen - middle); };
    if (fallen < 1)
        return arc(0, 1);
    if (fallen < 2)
        return arc(1.5, 0.25);
    return fallen < 2.5 ? arc(2.25, 0.0625) : arc(2.625, 0.015625);
}

template <bool wide>
double elastic(double t)
{
    constexpr double PERIOD = wide ? 0.45 : 0.3;
    // At t = 0 this still has a swing of about 0.001, so `eased` must supply the exact 0.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / PERIOD);
}

using Curve = double(double);

double out(Curve in, double t)
{
    return 1 - in(1 - t);
}

double in_out(Curve in, double t)
{
    // Two half-size copies, the second turned round: for `quad`, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double eased(Ease ease, double time)
{
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::linear: break;
    case Ease::in_quad: return quad(time);
    case Ease::out_quad: return out(quad, time);
    case Ease::in_out_quad: return in_out(quad, time);
    case Ease::in_cubic: return cubic(time);
    case Ease::out_cubic: return out(cubic, time);
    case Ease::in_out_cubic: return in_out(cubic, time);
    case Ease::in_back: return back<false>(time);
    case Ease::out_back: return out(back<false>, time);
    case Ease::in_out_back: return in_out(back<true>, time);
    case Ease::in_bounce: return bounce(time);
    case Ease::out_bounce: return out(bounce, time);
    case Ease::in_out_bounce: return in_out(bounce, time);
    case Ease::in_elastic: return elastic<false>(time);
    case Ease::out_elastic: return out(elastic<false>, time);
    case Ease::in_out_elastic: return in_out(elastic<true>, time);
    }
    return time;
}

} // namespace kiv
