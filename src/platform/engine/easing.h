#pragma once

namespace kiv {

enum class Ease {
    linear,
    in_quad,
    out_quad,
    in_out_quad,
    in_cubic,
    out_cubic,
    in_out_cubic,
    in_back,
    out_back,
    in_out_back,
    in_bounce,
    out_bounce,
    in_out_bounce,
    in_elastic,
    out_elastic,
    in_out_elastic,
};

/// How far along the way a curve is at `time`; both run from 0 to 1.
double eased(Ease ease, double time);

} // namespace kiv
