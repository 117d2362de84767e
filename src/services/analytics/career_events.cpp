/*
 * Builds the career events from the save and the current innings, and hands them to
 * send_analytics. The challenge events share career_position; those after the pregame go through
 * send_chosen_challenge, which adds the opponent and the challenge type. The two instances each
 * send one event and then destroy themselves, so creating one is all that a caller does.
 */
#include "services/analytics/career_events.h"

#include "career/innings.h"
#include "career/progression/experience.h"
#include "career/series/series.h"
#include "career/specials/special_catalogue.h"
#include "career/teams/teams.h"
#include "services/analytics/analytics.h"

namespace kiv {
namespace {

int matches_played(const SaveStore& save)
{
    return mat_dataset_get_int(save, SECTION_PROFILE, PROFILE_MATCHES);
}

/// Only a finished innings has a result; it has been counted by then, and still reports the match it began as.
AnalyticsParameters career_position(const SaveStore& save, std::string_view action, std::string_view result = {})
{
    AnalyticsParameters parameters{{"Action", action}, {"Level", scr_get_player_level(save)}};
    if (!result.empty())
        parameters.emplace_back("Result", result);
    // With 7 matches counted, the start reports 7; at the end the innings has made it 8, and 8 - 1
    // reports 7 again, so the events of one match agree.
    parameters.emplace_back("Match", matches_played(save) - (result.empty() ? 0 : 1));
    parameters.emplace_back("Series", series_number(save));
    parameters.emplace_back("UserTeam", scr_team_get_name(scr_get_player_team(save)));
    return parameters;
}

// Needs the innings and its challenge to be chosen already, as it reads both from the world. The
// pregame event names neither and uses career_position alone.
void send_chosen_challenge(World& world, std::string_view action, std::string_view result = {})
{
    AnalyticsParameters parameters = career_position(save_store(world), action, result);
    parameters.emplace_back("OppTeam", scr_team_get_name(current_innings(world).team));
    parameters.emplace_back("ChallengeType", scr_get_challenge_name(current_challenge(world).type));
    send_analytics(world, "Challenge", parameters);
}

} // namespace

void send_challenge_pregame(World& world)
{
    send_analytics(world, "Challenge", career_position(save_store(world), "PreGame"));
}

void send_challenge_start(World& world)
{
    send_chosen_challenge(world, "Start");
}

void send_challenge_intro(World& world)
{
    send_chosen_challenge(world, "Intro");
}

void send_challenge_end(World& world, bool won)
{
    send_chosen_challenge(world, "End", won ? "Win" : "Lose");
}

void send_level_up(World& world)
{
    const SaveStore& save = save_store(world);
    send_analytics(world, "LevelUp",
                   {{"Level", scr_get_player_level(save)},
                    {"MatchesPlayed", matches_played(save)},
                    {"Series", series_number(save)}});
}

void ana_special_card_used::on_create()
{
    // The event is put together when the timer fires, so its numbers are those the save holds ten
    // frames on, not those at creation.
    after(10_frames, [this] { send(); });
}

void ana_special_card_used::send()
{
    const SaveStore& save = save_store(world());
    // This event's Level is the matches played.
    send_analytics(world(), "CardUsed",
                   {{"Level", matches_played(save)},
                    {"Series", series_number(save)},
                    {"Card", scr_special_const_to_title(special)}});
    destroy();
}

// The stored series number must have moved on before this is created: with 5 stored, the event
// reports series 4.
void ana_made_it_to_series::on_create()
{
    const SaveStore& save = save_store(world());
    send_analytics(world(), "Series",
                   {{"Level", scr_get_player_level(save)},
                    {"MatchesPlayed", matches_played(save)},
                    {"Series", series_number(save) - 1},
                    {"Runs", mat_dataset_get_int(save, SECTION_PROFILE, PROFILE_RUNS)},
                    {"CardsUsed", mat_dataset_get_int(save, SECTION_PROFILE, PROFILE_CARDS_USED)}});
    destroy();
}

} // namespace kiv
