#pragma once

#include "platform/engine/duration.h"

#include <cstdint>
#include <functional>

namespace kiv {

class Instance;

/// A named alarm of an instance, declared as its member: `Timer blink_{*this, [this] { toggle(); }};`
/// It stands still while the instance is frozen and never rings once that is destroyed.
class Timer {
public:
    Timer(Instance& owner, std::function<void()> ring);
    Timer(const Timer&) = delete;

    /// Rings that much later, rounded to whole frames and at least 1, in place of any earlier arming.
    void arm(Duration wait);
    void cancel() { due_ = NEVER; }
    bool armed() const { return due_ != NEVER; }

private:
    friend class Instance;
    static constexpr std::int64_t NEVER = INT64_MAX;

    Instance& owner_;
    std::function<void()> ring_;
    std::int64_t due_ = NEVER;
};

} // namespace kiv
