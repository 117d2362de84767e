#include "platform/sdl/frame_clock.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

// The display paces the frames only where its beat falls on every frame; elsewhere, waiting for it as well as for the
// clock would drop the game to a fraction of its speed.
TEST(FramePacing, TheDisplayPacesOnlyAtTheRoomSpeedOrAWholeMultipleOfIt)
{
    struct Case {
        int display_rate;
        int room_speed;
        std::optional<int> refreshes;
    };
    for (const auto& [rate, speed, refreshes] : std::initializer_list<Case>{{60, 60, 1},
                                                                            {120, 60, 2},
                                                                            {60, 30, 2},
                                                                            {240, 60, 4},
                                                                            {144, 60, std::nullopt},
                                                                            {59, 60, std::nullopt},
                                                                            {50, 60, std::nullopt},
                                                                            {30, 60, std::nullopt},
                                                                            {0, 60, std::nullopt}})
        EXPECT_EQ(refreshes_a_frame(rate, speed), refreshes) << rate << " Hz at " << speed << " frames a second";
}

} // namespace
} // namespace kiv
