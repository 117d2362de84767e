#pragma once

#include "platform/engine/duration.h"

#include <string_view>

namespace kiv {

/// The name of a sound of the catalogue.
struct Sound {
    std::string_view name;
    bool operator==(const Sound&) const = default;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(Sound sound, double pitch) = 0;
    /// Stops every playing copy.
    virtual void stop(Sound sound) = 0;
    virtual bool is_playing(Sound sound) const = 0;
    /// Called once a frame, so that a back end without a device can tell when its sounds end.
    virtual void advance(Seconds elapsed) = 0;
};

} // namespace kiv
