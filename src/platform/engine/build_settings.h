#pragma once

namespace kiv {

enum class BuildProfile { debug, development, production };

/// Everything that is fixed for a build. The values below are those of the shipped game.
struct BuildSettings {
    BuildProfile BUILD_PROFILE = BuildProfile::production;
    /// Frames a second: 60 or 30.
    int room_speed = 60;
};

} // namespace kiv
