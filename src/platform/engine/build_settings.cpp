/*
 * Translates the game's names for achievements and leaderboards into the ids for a device's game
 * service. Only Android uses the table, whose keys must be spelled exactly as the names passed in;
 * other devices get the name back.
 */
#include "platform/engine/build_settings.h"

namespace kiv {

ServiceIds default_android_service_ids()
{
    return {
        {"ach_complete_first_series", "KivA01"},
        {"ach_reach_series_10", "KivA02"},
        {"ach_reach_series_20", "KivA03"},
        {"ach_reach_series_30", "KivA04"},
        {"ach_complete_a_career", "KivA05"},
        {"ach_hit_28_in_over", "KivA06"},
        {"ach_earn_free_card", "KivA07"},
        {"ach_get_rating_mastery", "KivA08"},
        {"ach_get_rating_legendary", "KivA09"},
        {"ach_out_zero_runs", "KivA10"},
        {"ach_score_first_hundred", "KivA11"},
        {"ach_score_200", "KivA12"},
        {"ach_nervous_nineties", "KivA13"},
        {"ach_runs_chase_last_ball", "KivA14"},
        {"ach_50_first_game", "KivA15"},
        {"ach_100_first_game", "KivA16"},
        {"ach_unlock_all_specials", "KivA17"},
        {"ach_use_20_specials", "KivA18"},
        {"ach_1000_career_runs", "KivA19"},
        {"ach_5000_career_runs", "KivA20"},
        {"ach_10000_career_runs", "KivA21"},
        {"ach_15000_career_runs", "KivA22"},
        {"ach_20000_career_runs", "KivA23"},
        {"ach_5_100s", "KivA24"},
        {"ach_10_100s", "KivA25"},
        {"ach_25_100s", "KivA26"},
        {"ach_50_50s", "KivA27"},
        {"kiv_lead_most_runs", "KivL01"},
        {"kiv_lead_challenge_score", "KivL02"},
        {"kiv_over_bash", "KivL03"},
        {"kiv_lead_most_100s", "KivL04"},
    };
}

std::string_view BuildSettings::service_id(Device device, std::string_view name) const
{
    // This view is the caller's own and lasts as long as the caller's string. The Android one
    // below points into the map and lasts as long as its entry.
    if (device != Device::android)
        return name;
    // The map's std::less<> allows a search by string_view without building a std::string.
    const auto issued = android_service_ids.find(name);
    return issued == android_service_ids.end() ? std::string_view{} : issued->second;
}

} // namespace kiv
