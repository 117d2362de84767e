#include "bench/hosts.h"
#include "bench/innings.h"
#include "support/saves.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv::bench {
namespace {

// The benchmark only means something while its player can finish innings by tapping; CI never runs the benchmark.
TEST(BenchInnings, EndByTapsAloneAgainstOneTeamAfterAnother)
{
    HeadlessGame game{test_catalogue(), seasoned_save(), 1};
    for (int played = 0; played < 3; ++played) {
        ASSERT_TRUE(play_innings(game, played)) << "innings " << played << " never ended";
        EXPECT_GT(innings(game.world()).ballsFaced, 0);
        EXPECT_EQ(current_innings(game.world()).team, opponent(played));
    }
}

} // namespace
} // namespace kiv::bench
