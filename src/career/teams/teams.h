#pragma once

#include "career/teams/team.h"
#include "framework/save/save_store.h"

namespace kiv {

/// The colours of a side's character card.
struct TeamColours {
    Color fill;
    Color outline;
    Color name_strip;
    Color labels;
    Color level;
};

/// The team under that key, if one is stored.
std::optional<Team> stored_team(const SaveStore& save, Section section, int key);
std::optional<Team> scr_get_player_team(const SaveStore& save);
/// The skin of the current character or of a past one; 0 when there is none.
int scr_get_player_skin(const SaveStore& save, Section section = SECTION_PROFILE);

// Without a team these give an empty text, Australia's picture, or no picture.
std::string_view scr_team_get_name(std::optional<Team> team);
/// The code in the names of the batsman's pictures.
std::string_view scr_player_anim_get_team_prefix(std::optional<Team> team);
Sprite scr_team_get_card_back(std::optional<Team> team);
Sprite scr_team_get_card_back_flag(std::optional<Team> team);
Sprite teamBackground(std::optional<Team> team);
/// The appealing bowler's body.
Sprite scr_team_get_pose_howzat(std::optional<Team> team);

const TeamColours& teamColour(Team team);

// The player's batsman in his kit and skin; no picture without a team.
Sprite scr_team_get_pose_50(const SaveStore& save);
Sprite scr_team_get_pose_runout(const SaveStore& save);

/// The standing batsman, drawn from the top left corner of a character card.
struct ProfilePose {
    Sprite top;
    Sprite full_legs;
    Sprite transparent_legs;
};
ProfilePose profile_pose(Team team, int skin);

/// Every team that can be an opponent.
inline constexpr std::array TOURING_TEAMS{TEAM_IRELAND,    TEAM_WEST_INDIES, TEAM_SRI_LANKA, TEAM_SOUTH_AFRICA,
                                          TEAM_PAKISTAN,   TEAM_NEW_ZEALAND, TEAM_INDIA,     TEAM_ENGLAND,
                                          TEAM_BANGLADESH, TEAM_AUSTRALIA};

inline Team scr_team_get_random(Random& random)
{
    return random.pick(TOURING_TEAMS);
}

} // namespace kiv
