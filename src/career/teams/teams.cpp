/*
 * Turns a team number into its name, colours and picture names, and reads the player's team and
 * skin from the save. Picture names are put together from a prefix, a code from the table and
 * sometimes the skin, so the codes must match the names of the sprites exactly. Stored numbers are
 * checked or clamped as they are read, which is what lets the rest index the tables directly.
 */
#include "career/teams/teams.h"

#include <fmt/format.h>

namespace kiv {
namespace {

struct TeamRecord {
    std::string_view name;
    // The three families of pictures spell a side differently.
    std::string_view anim_code;
    std::string_view card_code;
    std::string_view pose_code;
    TeamColours colours;
};

// Indexed by the Team value, so the rows must stay in the order of the enum.
constexpr std::array<TeamRecord, TEAM_COUNT> TEAMS{{
    {"Australia", "aus", "aus", "aus", {{9, 138, 27}, {241, 221, 23}, {8, 94, 10}, {242, 223, 0}, {242, 223, 0}}},
    {"Bangladesh", "ban", "bang", "bang", {{33, 50, 3}, {233, 137, 0}, {56, 86, 0}, {233, 137, 0}, {233, 137, 0}}},
    {"England", "eng", "eng", "eng", {{13, 0, 76}, {23, 139, 236}, {23, 139, 236}, {35, 141, 233}, {13, 0, 76}}},
    {"India", "ind", "ind", "india", {{40, 126, 213}, {222, 133, 10}, {9, 77, 145}, {76, 210, 255}, {224, 134, 0}}},
    {"New Zealand", "nz", "nz", "nz", {{38, 41, 52}, {171, 174, 187}, {3, 5, 8}, {171, 174, 188}, {171, 174, 187}}},
    {"Pakistan", "pak", "pak", "pak", {{11, 88, 13}, {0, 255, 0}, {5, 64, 7}, {0, 255, 0}, {0, 255, 0}}},
    {"South Africa", "sa", "sa", "saf", {{6, 97, 45}, {238, 213, 42}, {0, 67, 29}, {255, 255, 0}, {255, 255, 0}}},
    {"Sri Lanka", "sri", "sri", "sri", {{3, 36, 65}, {238, 213, 42}, {0, 20, 38}, {239, 215, 0}, {240, 217, 0}}},
    {"West Indies", "wst", "west", "west", {{66, 17, 25}, {0, 174, 239}, {0, 173, 242}, {0, 173, 242}, {46, 13, 18}}},
    {"Zimbabwe", "zim", "zim", "zim", {{102, 15, 8}, {0, 0, 0}, {0, 0, 0}, {30, 186, 58}, {6, 188, 48}}},
    {"Ireland", "ire", "ire", "ireland", {{17, 30, 77}, {31, 189, 87}, {0, 195, 69}, {31, 189, 87}, {1, 23, 89}}},
}};

constexpr std::array<std::string_view, SKIN_COUNT> SKIN_WORDS{"white", "brown", "black"};

// The first test is needed because an empty optional also compares unequal to TEAM_ZIMBABWE.
bool tours(std::optional<Team> team)
{
    return team && team != TEAM_ZIMBABWE;
}

const TeamRecord& touring_or_australia(std::optional<Team> team)
{
    return TEAMS[tours(team) ? *team : TEAM_AUSTRALIA];
}

Sprite picture(std::string_view prefix, std::string_view code)
{
    return Sprite::named(fmt::format("{}{}", prefix, code));
}

Sprite player_pose(const SaveStore& save, std::string_view prefix)
{
    const std::optional<Team> team = scr_get_player_team(save);
    // India with skin 1 and the prefix spr_pose_50_ gives spr_pose_50_ind_1.
    return team ? picture(prefix, fmt::format("{}_{}", TEAMS[*team].anim_code, scr_get_player_skin(save))) : Sprite{};
}

} // namespace

std::optional<Team> stored_team(const SaveStore& save, Section section, int key)
{
    // The default matters: falling back to 0 would turn a missing team into Australia.
    const int number = mat_dataset_get_int(save, section, key, STORED_NONE);
    return number >= 0 && number < TEAM_COUNT ? std::optional{static_cast<Team>(number)} : std::nullopt;
}

std::optional<Team> scr_get_player_team(const SaveStore& save)
{
    return stored_team(save, SECTION_PROFILE, PROFILE_TEAM);
}

int scr_get_player_skin(const SaveStore& save, Section section)
{
    // Clamping keeps a stored number within SKIN_WORDS. The same key is read in whichever section
    // is given, so a past character must store its skin under PROFILE_SKIN too.
    return std::clamp(mat_dataset_get_int(save, section, PROFILE_SKIN), 0, SKIN_COUNT - 1);
}

std::string_view scr_team_get_name(std::optional<Team> team)
{
    return team ? TEAMS[*team].name : "";
}

std::string_view scr_player_anim_get_team_prefix(std::optional<Team> team)
{
    return team ? TEAMS[*team].anim_code : "";
}

Sprite scr_team_get_card_back(std::optional<Team> team)
{
    // Unlike the flag and the stadium, this keeps Zimbabwe: its back is spr_card_back_zim, but its
    // flag is spr_card_flag_aus.
    return picture("spr_card_back_", TEAMS[team.value_or(TEAM_AUSTRALIA)].card_code);
}

Sprite scr_team_get_card_back_flag(std::optional<Team> team)
{
    return picture("spr_card_flag_", touring_or_australia(team).card_code);
}

Sprite teamBackground(std::optional<Team> team)
{
    return picture("bg_stadium_", touring_or_australia(team).anim_code);
}

Sprite scr_team_get_pose_howzat(std::optional<Team> team)
{
    return tours(team) ? picture("spr_howzat_body_", TEAMS[*team].anim_code) : Sprite{};
}

const TeamColours& teamColour(Team team)
{
    return TEAMS[team].colours;
}

Sprite scr_team_get_pose_50(const SaveStore& save)
{
    return player_pose(save, "spr_pose_50_");
}

Sprite scr_team_get_pose_runout(const SaveStore& save)
{
    return player_pose(save, "spr_pose_runout_");
}

ProfilePose profile_pose(Team team, int skin)
{
    const std::string prefix = fmt::format("spr_profile_pose_{}_", TEAMS[team].pose_code);
    // The skin indexes the words unchecked, so it must be 0 to 2, as scr_get_player_skin ensures.
    // India with skin 1 gives spr_profile_pose_india_brown for the top, while both pairs of legs
    // are the same for every skin.
    return {picture(prefix, SKIN_WORDS[skin]), picture(prefix, "full"), picture(prefix, "trans")};
}

} // namespace kiv
