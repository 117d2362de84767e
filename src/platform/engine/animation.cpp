/*
 * Moves numbers over time, counted in frames. Each advance adds one frame to every running
 * animation, writes the values that are due and then drops the finished ones. They are walked in
 * the order of their start, so the later of two on one property writes last. Properties are plain
 * pointers, so the numbers must outlive their animations.
 */
#include "platform/engine/animation.h"

#include <algorithm>
#include <cmath>

namespace kiv {
namespace {

/// Seconds such as 0.1 turn into frames with a rounding error, which must not cost a whole frame.
constexpr double SLACK = 1e-6;

} // namespace

void Animator::Running::apply()
{
    if (elapsed < delay - SLACK)
        return;
    // Counts the legs done: 12 frames into legs of 8 is 1.5, which there_and_back folds to 0.5. A
    // duration of 0 counts as 2 legs, so that both once and bounce finish at once.
    const double legs = frames > 0 ? std::max(0.0, elapsed - delay) / frames : 2;
    const double there_and_back = 1 - std::abs(1 - std::fmod(legs, 2));
    double way = 0;
    switch (play) {
    case Play::once:
        finished = legs >= 1 - SLACK;
        way = finished ? 1 : eased(ease, legs);
        break;
    case Play::bounce:
        finished = legs >= 2 - SLACK;
        way = finished ? 0 : eased(ease, there_and_back);
        break;
    case Play::patrol: way = eased(ease, there_and_back); break;
    case Play::loop: way = eased(ease, std::fmod(legs, 1)); break;
    case Play::repeat: way = std::floor(legs) + eased(ease, std::fmod(legs, 1)); break;
    }
    property.set(std::lerp(from, to, way));
}

AnimationId Animator::start(const Animation& animation)
{
    // Counts from 1, as 0 is the default that names none.
    const AnimationId id{++started_};
    running_.push_back({animation, id});
    if (animation.delay <= 0)
        animation.property.set(animation.from);
    return id;
}

void Animator::stop(AnimationId id)
{
    std::erase_if(running_, [id](const Running& each) { return each.id == id; });
}

void Animator::stop_all(Property property)
{
    // A single number fills both members, so it also matches a pair that holds it in either place.
    std::erase_if(running_, [property](const Running& each) {
        return each.property.first == property.first || each.property.second == property.second;
    });
}

bool Animator::is_playing(AnimationId id) const
{
    return std::ranges::find(running_, id, &Running::id) != running_.end();
}

void Animator::advance()
{
    if (running_.empty())
        return;
    for (Running& each : running_) {
        ++each.elapsed;
        each.apply();
    }
    std::erase_if(running_, [](const Running& each) { return each.finished; });
}

} // namespace kiv
