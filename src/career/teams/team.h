#pragma once

namespace kiv {

enum Team {
    TEAM_AUSTRALIA,
    TEAM_BANGLADESH,
    TEAM_ENGLAND,
    TEAM_INDIA,
    TEAM_NEW_ZEALAND,
    TEAM_PAKISTAN,
    TEAM_SOUTH_AFRICA,
    TEAM_SRI_LANKA,
    TEAM_WEST_INDIES,
    /// Never offered to the player and never an opponent.
    TEAM_ZIMBABWE,
    TEAM_IRELAND,
};

inline constexpr int TEAM_COUNT = TEAM_IRELAND + 1;

/// Skins are numbered 0 to 2.
inline constexpr int SKIN_COUNT = 3;

} // namespace kiv
