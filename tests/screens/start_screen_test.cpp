/*
 * Checks the splash and the start screen: how many frames they last, which room a tap leads to,
 * and which input has no effect. The save decides where the start screen leads, so a test that
 * needs a character writes it before entering the room. Durations are measured with
 * frames_to_leave(), which steps the game until the room changes.
 */
#include "framework/screen/anchors.h"
#include "screens/start/obj_splash.h"
#include "screens/start/start_buttons.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kiv {
namespace {

// Tall enough for the start button's tap area to reach the buttons below it, which the test using
// it asserts first.
constexpr HeadlessOptions TALL_PHONE{.device = Device::android, .display = Size{1080, 2400}};

void give_character(TestGame& game, int level)
{
    mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_NAME, "Asha");
    mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_TEAM, 3);
    mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_LEVEL, level);
}

// Compares with the room at the time of the call, so it has to be called before the change
// happens. Otherwise it would wait for the next one.
int frames_to_leave(TestGame& game)
{
    const Room room = game.world().room();
    return game.step_until([&] { return game.world().room() != room; });
}

TEST(Splash, FadesInAndOutAndLastsAsLongAtEitherSpeed)
{
    for (const int speed : {60, 30}) {
        TestGame game{{.room_speed = speed}};
        const obj_splash& splash = game.await<obj_splash>();
        EXPECT_EQ(splash.image_alpha, 0);
        game.step(speed);
        EXPECT_EQ(splash.image_alpha, 1);
        game.step(2 * speed);
        EXPECT_EQ(splash.image_alpha, 0);
        // With the frames stepped above this makes 60 + 120 + 12 = 192 frames at speed 60 and 30 +
        // 60 + 6 = 96 at speed 30, which is 3.2 seconds in both cases.
        EXPECT_EQ(frames_to_leave(game), speed / 5);
        EXPECT_EQ(game.world().room(), rm_startscreen);
        EXPECT_EQ(game.journal(Journal::Kind::analytics), std::vector<std::string>{"Splash_VLM"});
    }
}

TEST(Splash, APressEndsItInTheNextFrame)
{
    TestGame game;
    game.await<obj_splash>();
    game.press({XC, YC});
    EXPECT_EQ(frames_to_leave(game), 1);
}

TEST(StartScreen, ATapLeadsWhereTheCareerStands)
{
    // An empty level means that no character is saved. Levels 4 and 5 lie on either side of the
    // step at which the mode choice opens.
    const std::pair<std::optional<int>, Room> CASES[] = {{{}, rm_profile_create}, {4, rm_pregame}, {5, rm_game_mode}};
    for (const auto& [level, room] : CASES) {
        TestGame game;
        if (level)
            give_character(game, *level);
        game.enter(rm_startscreen);
        game.tap<btn_start_screen>();
        EXPECT_EQ(frames_to_leave(game), 30);
        EXPECT_EQ(game.world().room(), room);
        EXPECT_FALSE(game.shows_picture("spr_logo"));
    }
}

TEST(StartScreen, TheButtonsWorkWhereTheTapAreaReachesUnderThem)
{
    TestGame game{TALL_PHONE};
    give_character(game, 1);
    game.enter(rm_startscreen);
    // Without this overlap the taps below would prove nothing, so the test stops here if the
    // layout changes.
    ASSERT_TRUE(game.the<btn_start_screen>().hit_box().overlaps(game.the<btn_screen_start_profile>().hit_box()));
    game.tap<btn_screen_start_ranking>();
    ASSERT_TRUE(game.host().messages.open());
    game.dismiss_messages();
    // A tap on the start button leaves after 30 frames, so 60 are enough to reveal one that went
    // through to it.
    game.step(60);
    EXPECT_EQ(game.world().room(), rm_startscreen);
    game.tap<btn_screen_start_profile>();
    frames_to_leave(game);
    EXPECT_EQ(game.world().room(), rm_characters);
}

TEST(StartScreen, AButtonThatIsLeavingNeverBecomesActive)
{
    TestGame game;
    game.enter(rm_startscreen);
    game.step(20);
    game.tap<btn_start_screen>();
    // Still within the 30 frames the screen takes to leave, so the options button exists and can
    // be asked.
    game.step(12);
    EXPECT_FALSE(game.the<btn_screen_start_options>().is_active);
}

TEST(StartScreen, TheLogoShrinksAwayInTheSettings)
{
    TestGame game;
    game.enter(rm_startscreen);
    game.tap<btn_screen_start_options>();
    // The room changes first and the logo goes afterwards: it is still drawn in the settings and
    // is gone 12 frames later.
    EXPECT_EQ(game.world().room(), rm_options);
    EXPECT_TRUE(game.shows_picture("spr_logo"));
    game.step(12);
    EXPECT_FALSE(game.shows_picture("spr_logo"));
}

TEST(StartScreen, TheDebugKeysAreOffInProduction)
{
    for (const BuildProfile profile : {BuildProfile::production, BuildProfile::development}) {
        const bool on = profile != BuildProfile::production;
        TestGame game{{.profile = profile}};
        game.enter(rm_startscreen);
        game.press_key(Key{'R'});
        // Without the keys both values stay at zero. The saved value is compared as text, the one
        // from the dataset as a number.
        EXPECT_EQ(game.saved(SECTION_HOF_1, PROFILE_MATCHES), on ? "5" : "0");
        game.press_key(Key{'X'});
        EXPECT_EQ(mat_dataset_get(game.save(), SECTION_PROFILE, PROFILE_RUNS), on ? 30000 : 0);
    }
}

} // namespace
} // namespace kiv
