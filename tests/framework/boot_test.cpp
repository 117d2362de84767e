/*
 * Checks how the game starts, what its debugging keys do under each build profile, and how the
 * view fits the display and shakes. Each test builds a TestGame, runs it by whole frames, and then
 * reads the room, the save file, the log, the drawn texts or the view. The profile tests run the
 * same steps under several profiles and expect a different result from each. The shake tests
 * depend on exact frame counts, so an added step changes what they measure.
 */
#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "framework/screen/screenshake.h"
#include "framework/ui/touch.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

TEST(Boot, ReachesTheSplashAfterOneFrameAndLogsNothingInProduction)
{
    TestGame game;
    EXPECT_EQ(game.world().room(), rm_init);
    game.step();
    EXPECT_EQ(game.world().room(), rm_splash);
    EXPECT_THAT(game.journal(Journal::Kind::log), testing::IsEmpty());
}

TEST(Boot, ControlDStartsAgainWithAFreshSaveExceptInProduction)
{
    // Both profiles start from a file that holds 77 runs. Production must still have 77
    // afterwards, while development must be back at 0.
    for (const auto& [profile, runs] : {std::pair{BuildProfile::production, "77"}, {BuildProfile::development, "0"}}) {
        TestGame game{{.profile = profile}, "[2]\n6=77\n"};
        // The splash is reached after one frame, so finding rm_init after the keys proves that the
        // game started again.
        game.step(2);
        game.host().input.key_down(Key::control);
        game.press_key(Key{'D'});
        EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), runs);
        EXPECT_EQ(game.world().room(), profile == BuildProfile::production ? rm_splash : rm_init);
    }
}

TEST(Boot, TheKeySSavesAtOnceButNeverPutsTheDebugValueInTheFile)
{
    for (const BuildProfile profile : {BuildProfile::production, BuildProfile::development}) {
        TestGame game{{.profile = profile}};
        game.step(2);
        // This changes memory only. The file still says 0 until something saves, which is what
        // production must show after the key.
        mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_RUNS, 12);
        game.press_key(Key{'S'});
        const bool saves = profile != BuildProfile::production;
        EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), saves ? "12" : "0");
        EXPECT_EQ(mat_dataset_get_text(game.save(), SECTION_DEBUG, std::string{"example_key"}, ""),
                  saves ? "new_value" : "");
        // The debug value can be read back from memory above, but the file must have no section 0.
        EXPECT_EQ(game.storage.files.find(SAVE_FILE)->second.find("[0]"), std::string::npos);
        EXPECT_EQ(std::ranges::count(game.journal(Journal::Kind::log), "SAVING DATASETS"), saves ? 1 : 0);
    }
}

TEST(Boot, HoldingControlShowsTheOverlaysOfEachProfileOnly)
{
    for (const BuildProfile profile : {BuildProfile::production, BuildProfile::development, BuildProfile::debug}) {
        SCOPED_TRACE(static_cast<int>(profile));
        TestGame game{{.device = Device::android, .profile = profile}};
        game.clear_room();
        // Two sleeps of 600 frames outlast the test. The name is still expected on screen once,
        // not twice.
        mat_event_create<eve_sleep>(game.world(), 0, QUEUED, 600_frames);
        mat_event_create<eve_sleep>(game.world(), 0, QUEUED, 600_frames);
        // The finger stays down, so that a touch event exists whose number the debug overlay can
        // show.
        game.press({700, 900});
        game.host().input.key_down(Key::control);
        game.step(2);
        const auto touch_number = std::to_string(game.the<obj_touch_event>().number());
        const std::vector<std::string> shown = game.texts();
        const bool queue = profile != BuildProfile::production;
        const bool debug = profile == BuildProfile::debug;
        EXPECT_EQ(std::ranges::count(shown, "eve sleep"), queue ? 1 : 0);
        EXPECT_EQ(std::ranges::count(shown, touch_number), debug ? 1 : 0);
        const auto sizes = [](const std::string& text) { return text.starts_with("View 1080 x 1920#Port"); };
        EXPECT_EQ(std::ranges::count_if(shown, sizes), debug ? 1 : 0);
    }
}

TEST(View, FitsTheDisplayAndStopsAtTheRoomsEdge)
{
    struct Case {
        Device device;
        Size display;
        Box view;
        bool big;
    };
    // Each view is centred on (768, 1200). A 1080 x 2400 display gets a view of its own size. One
    // of 1440 x 4000 would need 1080 x 3000 but stops at a height of 2400, and the landscape 2048
    // x 1536 stops at a width of 1536.
    const Case cases[] = {
        {Device::android, {1080, 1920}, {228, 240, 1308, 2160}, false},
        {Device::android, {1080, 2400}, {228, 0, 1308, 2400}, false},
        {Device::ios, {1536, 2048}, {48, 240, 1488, 2160}, true},
        {Device::android, {1440, 4000}, {228, 0, 1308, 2400}, true},
        {Device::ios, {2048, 1536}, {0, 240, 1536, 2160}, true},
        {Device::desktop, {3840, 2160}, {228, 240, 1308, 2160}, false},
    };
    for (const Case& each : cases) {
        TestGame game{{.device = each.device, .display = each.display}};
        EXPECT_EQ(anchors(game.world()).view(), each.view) << each.display.width << "x" << each.display.height;
        EXPECT_EQ(mat_screen_is_big(game.world()), each.big);
    }
}

TEST(View, TheDesktopWindowIsHalvedUntilItFits)
{
    // The pairs are display height and window height. 1920 fits into 2000; for 1080 it is halved
    // once to 960; for 768 twice, to 480, since 960 is still too tall. The width follows at 9 to
    // 16, so 960 gives 540.
    for (const auto& [display, window] : {std::pair{2000.0, 1920.0}, {1080, 960}, {768, 480}}) {
        TestGame game{{.display = Size{2560, display}}};
        EXPECT_EQ(game.world().platform().system.window_size(), (Size{window * 9 / 16, window}));
    }
}

TEST(View, ComesBackToRestAfterAShake)
{
    TestGame game;
    game.clear_room();
    mat_screenshake(game.world(), 30);
    game.step(2);
    EXPECT_NE(game.world().view.area, anchors(game.world()).view());
    // With the two frames above this makes 30, the strength of the shake, and the view must be
    // exactly at rest again.
    game.step(28);
    EXPECT_EQ(game.world().view.area, anchors(game.world()).view());
    EXPECT_EQ(game.world().view.angle, 0);
}

TEST(View, AShakeOfThirtyDecaysFromTwentyNinePixelsAndTwoDegrees)
{
    TestGame game;
    game.clear_room();
    mat_screenshake(game.world(), 10);
    game.step(3);
    // The second shake begins while the first is still running. The limits below come from the 30
    // alone, so the two must not add up.
    mat_screenshake(game.world(), 30);
    // The resting place comes from the anchors because world.view is already displaced here.
    const Box rest = anchors(game.world()).view();
    double widest = 0;
    double steepest = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        game.step();
        const Box& view = game.world().view.area;
        const double offset = std::max(std::abs(view.left - rest.left), std::abs(view.top - rest.top));
        EXPECT_LE(offset, 30 - frame) << frame;
        // This is a division of whole numbers: 29 / 10 allows 2 degrees in frame 1, frame 11
        // allows 1, and from frame 21 on the angle must be 0.
        EXPECT_LE(std::abs(game.world().view.angle), (30 - frame) / 10) << frame;
        EXPECT_EQ(view.size(), rest.size());
        widest = std::max(widest, offset);
        steepest = std::max(steepest, std::abs(game.world().view.angle));
    }
    // The limits above would also hold for a view that never moved, so the shake must be seen to
    // come near its full size.
    EXPECT_GT(widest, 20);
    EXPECT_EQ(steepest, 2);
    EXPECT_EQ(game.world().view.area, rest);
}

} // namespace
} // namespace kiv
