/*
 * Deals out opponents by walking round a shuffled list, with the position kept in the save. The
 * list must be filled by scr_init_team_queue before a team is asked for. The player's own team is
 * dropped on the first request that finds it there.
 */
#include "career/teams/team_queue.h"

#include "framework/util/log.h"

namespace kiv {

void scr_init_team_queue(World& world)
{
    std::vector<Team>& queue = world.state<OpponentQueue>().teamQueue;
    queue.assign(TOURING_TEAMS.begin(), TOURING_TEAMS.end());
    world.random().shuffle(queue);
}

Team scr_team_queue_next(World& world)
{
    scr_team_queue_remove_player_team(world);
    SaveStore& save = save_store(world);
    const std::vector<Team>& queue = world.state<OpponentQueue>().teamQueue;
    const int extra_step = world.random().between(0, 100) >= 80 ? 1 : 0;
    int position = mat_dataset_get_int(save, SECTION_SERIES, SERIES_TEAM_QUEUE_POS) + 1 + extra_step;
    // With nine teams and 8 stored, a single step gives 9 and wraps to 0, while a double step
    // wraps to 1.
    if (position >= std::ssize(queue))
        position = extra_step;
    mat_dataset_set(save, SECTION_SERIES, SERIES_TEAM_QUEUE_POS, position);
    return queue[position];
}

void scr_team_queue_remove_player_team(World& world)
{
    std::vector<Team>& queue = world.state<OpponentQueue>().teamQueue;
    const auto own = std::find(queue.begin(), queue.end(), scr_get_player_team(save_store(world)));
    if (own == queue.end())
        return;
    log(world, "Removing players team from team queue at position ", own - queue.begin());
    queue.erase(own);
    // This calls back into the removal, which now finds nothing, so the recursion ends there.
    scr_team_queue_next(world);
}

} // namespace kiv
