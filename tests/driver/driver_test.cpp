/*
 * Plays scripted commands through a Driver over storage in memory and compares the JSON answers as
 * text. One test runs a script twice to show that seed and commands alone decide the answers, and
 * the other shows that refused commands leave the game as it was.
 */
#include "driver/driver.h"
#include "platform/headless/memory_storage.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// From the boot room through the start screen into character creation, with a name typed and a skin chosen.
constexpr std::string_view A_NEW_PLAYER[] = {"step 400",
                                             "down 768 1000",
                                             "step 2",
                                             "up",
                                             "step 150",
                                             "down 768 575",
                                             "step 2",
                                             "up",
                                             "step 20",
                                             "type Ravi Kumar",
                                             "key return down",
                                             "step 1",
                                             "key return up",
                                             "step 60",
                                             "look",
                                             "events",
                                             "down 800 1000",
                                             "step 2",
                                             "up",
                                             "step 90",
                                             "look",
                                             "events"};

// Each call starts with empty storage and a new driver, so nothing carries over from one run to
// the next. The storage is declared first because the driver is given a reference to it and must
// be destroyed before it.
std::vector<std::string> play(std::uint64_t seed, std::span<const std::string_view> commands)
{
    MemoryStorage storage;
    Driver driver{test_catalogue(), storage, {.seed = seed}};
    std::vector<std::string> answers;
    for (const std::string_view command : commands)
        answers.push_back(driver.answer(command));
    return answers;
}

TEST(Driver, TheSameSeedAndCommandsGiveTheSameAnswersEveryTime)
{
    const auto first = play(7, A_NEW_PLAYER);
    // The comparison covers the answers to all the commands, including both looks and both lists
    // of events.
    EXPECT_EQ(play(7, A_NEW_PLAYER), first);
    // Answer 14 is the first look, counting from 0. By then the name has been typed and confirmed
    // with return, and the room is still the one for creating a profile.
    EXPECT_THAT(first[14], HasSubstr(R"("room":"rm_profile_create")"));
    EXPECT_THAT(first[14], HasSubstr("Ravi"));
}

TEST(Driver, ABadCommandIsRefusedAndChangesNothing)
{
    MemoryStorage storage;
    Driver driver{test_catalogue(), storage, {}};
    driver.answer("step 30");
    // Looking must not change anything itself, or the comparison at the end would fail even if all
    // the bad commands were refused properly.
    const std::string before = driver.answer("look");
    for (const std::string_view bad :
         {"step", "step -3", "step many", "down 10", "key f13 down", "service video maybe", "fly", "shot"})
        EXPECT_THAT(driver.answer(bad), StartsWith(R"({"error":)")) << bad;
    EXPECT_EQ(driver.answer("look"), before);
}

} // namespace
} // namespace kiv
