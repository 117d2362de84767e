#pragma once

#include "platform/engine/easing.h"

#include <vector>

namespace kiv {

/// Each leg of an animation takes its whole duration.
enum class Play {
    once,
    /// To the end and back.
    bounce,
    /// To the end and back, for ever.
    patrol,
    /// From the start to the end, for ever.
    loop,
    /// For ever, each leg going on from where the last one ended.
    repeat,
};

/// What an animation writes: a number that belongs to the animated instance, or two that move together.
struct Property {
    Property(double& number) : first{&number}, second{&number} {}
    Property(double& one, double& other) : first{&one}, second{&other} {}

    void set(double value) const { *first = *second = value; }

    double* first;
    double* second;
};

/// Names one animation of an instance. The default names none.
enum class AnimationId : unsigned {};

/// The running animations of one instance. Of two that write one property, the one started later governs.
class Animator {
public:
    struct Animation {
        Property property;
        double from;
        double to;
        double frames;
        double delay;
        Ease ease;
        Play play;
    };

    /// Without a delay the property takes its start value at once; with one it is left alone until the delay ends.
    AnimationId start(const Animation& animation);
    void stop(AnimationId id);
    void stop_all(Property property);
    bool is_playing(AnimationId id) const;

    void advance();

private:
    struct Running : Animation {
        AnimationId id;
        double elapsed = 0;
        bool finished = false;

        void apply();
    };

    std::vector<Running> running_;
    unsigned started_ = 0;
};

} // namespace kiv
