/*
 * Plays real games from the first launch with the exploring player and checks what he met, his
 * score book and the save file. One test goes through a whole career and on to the hall of fame;
 * the other plays two series on each of several device settings. CareerPlayer gathers faults while
 * it plays, so the tests look at them only afterwards.
 */
#include "player/career_player.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

namespace kiv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// The player's account of what it met, for a failure's message.
std::string account(CareerPlayer& player)
{
    std::string text;
    for (const auto& [what, times] : player.met())
        text += fmt::format("{} {}\n", what, times);
    for (const auto& [what, times] : player.challenges)
        text += fmt::format("{} {}\n", what, times);
    return text;
}

CareerPlayer& with_notes(CareerPlayer& player)
{
    // Being set is enough, even to an empty value.
    player.set_verbose(std::getenv("KIV_PLAYER_VERBOSE") != nullptr);
    return player;
}

/// Whether this build checks memory and undefined behaviour, which makes it many times slower.
constexpr bool SANITIZED =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

TEST(Player, TakesAnEmptySaveThroughAWholeCareerToANewCharacter)
{
    if (SANITIZED && std::getenv("KIV_PLAYER_CAREER") == nullptr)
        GTEST_SKIP() << "the whole career is played in the release build; set KIV_PLAYER_CAREER to play it here";
    CareerPlayer player{test_catalogue()};
    with_notes(player).play_career(8'000'000);
    // The text is built here, once, so failures below list what was met up to the end of the
    // career and not during the visit to the hall of fame.
    SCOPED_TRACE(account(player));

    if (player.verbose())
        std::cerr << account(player)
                  << fmt::format("innings {} runs {} not out {} fours {} sixes {} best {} frames {}\n",
                                 player.book.innings, player.book.runs, player.book.not_outs, player.book.fours,
                                 player.book.sixes, player.book.best, player.frame());
    EXPECT_EQ(player.met()["career summary"], 1);
    // The new character comes to his first pregame and to the characters screen, while the retired one has his place
    // in the hall of fame.
    player.play_until([&] { return player.room() == "rm_pregame"; }, 20'000);
    player.visit_hall_of_fame(20'000);
    // The second character is typed in as "Next Player", because in_creation() changes the name
    // once a career summary was met.
    EXPECT_THAT(player.seen()["texts"].dump(), HasSubstr("neXt plaYeR"));
    EXPECT_THAT(player.faults, IsEmpty());
    EXPECT_EQ(player.saved(SECTION_HOF_1, PROFILE_NAME), R"("Auto Player")")
        << "the hall of fame has no place for the retired character";
    EXPECT_EQ(player.met()["tutorial"] > 0, true);
    // A kind may have been played in either form of the game, so its two counts are added: 0 and 1
    // pass, 0 and 0 fail. Reading a key that was never met gives 0.
    for (const int kind : {14, 15, 16, 17, 18, 19, 20, 21, 22})
        EXPECT_GT(
            player.met()[fmt::format("special:{}", kind)] + player.met()[fmt::format("20 Rura Reda card:{}", kind)], 0)
            << "never played the special card " << kind;
    EXPECT_GT(player.met()["run-out minigame"], 0);
    EXPECT_GT(player.met()["review minigame"], 0);
    EXPECT_GE(player.twenty_overs_played(), 1);
    // in_pregame() heads for the store once 3, 7 and 11 challenges have been chosen, and stops
    // after three packs. The keys hold quotes because in_store() adds the pack's name as dumped
    // JSON.
    EXPECT_EQ(player.met()[R"(pack bought:"starter")"] + player.met()[R"(pack bought:"value")"] +
                  player.met()[R"(pack bought:"super")"],
              3);
    EXPECT_GT(player.book.innings - player.book.not_outs, 0) << "never out";
    EXPECT_GT(player.challenges["challenge complete!"], 0);
}

struct Setting {
    const char* name;
    HeadlessOptions options;
};

// GoogleTest calls this to show the parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const Setting& setting, std::ostream* out)
{
    *out << setting.name;
}

class PlayerOn : public testing::TestWithParam<Setting> {};

TEST_P(PlayerOn, PlaysTheTutorialAndTheFirstTwoSeries)
{
    CareerPlayer player{test_catalogue(), GetParam().options};
    with_notes(player).play_to_series(3, 400'000);
    SCOPED_TRACE(account(player));
    EXPECT_THAT(player.faults, IsEmpty());
    // The first pack is sought only after the third challenge is chosen, so the pack checks below
    // need a run of some length.
    EXPECT_GT(player.book.innings, 3);
    EXPECT_GT(player.met()["tutorial"], 0);
    // The store answers a phone's purchase through its stand-in some frames later.
    EXPECT_GT(player.met()[R"(pack bought:"starter")"], 0);
    EXPECT_GT(player.met()["btn_show_me_more"], 0) << "the bought pack was never opened";
}

// Each setting's name becomes the end of a test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Devices, PlayerOn,
                         testing::Values(Setting{"android", {.device = kiv::Device::android}},
                                         Setting{"ios", {.device = kiv::Device::ios}},
                                         Setting{"desktop30", {.room_speed = 30}}, Setting{"desktop", {}}),
                         [](const auto& device) { return std::string{device.param.name}; });

} // namespace
} // namespace kiv
