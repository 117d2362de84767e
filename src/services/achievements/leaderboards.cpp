/*
 * Signs in to the game service, posts the character's profile values as scores and opens the
 * service's view of the boards. Posting and showing walk the same table and turn each name into
 * the current device's id, so a new board needs a row here and an id in the build settings.
 */
#include "services/achievements/leaderboards.h"

#include "framework/save/save_store.h"

namespace kiv {
namespace {

struct Board {
    std::string_view name;
    std::string_view title;
    int profile_key;
};

constexpr Board BOARDS[] = {
    {"kiv_lead_most_runs", "Most career runs", PROFILE_RUNS},
    {"kiv_lead_challenge_score", "Highest score", PROFILE_HIGH_SCORE},
    {"kiv_over_bash", "Best 20 Rura Reda", PROFILE_HIGH_SCORE_20OB},
    {"kiv_lead_most_100s", "Most hundreds", PROFILE_HUNDREDS},
};

GameService& game_service(const World& world)
{
    return world.platform().services.game_service();
}

std::string_view id_of(const World& world, const Board& board)
{
    return world.platform().settings.service_id(world.device(), board.name);
}

} // namespace

void sign_in_to_game_service(const World& world)
{
    if (!game_service(world).signed_in())
        game_service(world).sign_in();
}

void post_leaderboards(World& world)
{
    // Scores are read from the save store as it stands, so the profile must be up to date before
    // this runs.
    for (const Board& board : BOARDS)
        if (const int score = mat_dataset_get_int(save_store(world), SECTION_PROFILE, board.profile_key); score > 0)
            game_service(world).post_score(id_of(world, board), score);
}

void show_leaderboards(const World& world)
{
    sign_in_to_game_service(world);
    std::vector<Leaderboard> boards;
    // Unlike posting, this lists a board even when the character has no score on it.
    for (const Board& board : BOARDS)
        boards.push_back({id_of(world, board), board.title});
    game_service(world).show_leaderboards(boards);
}

} // namespace kiv
