/*
 * Plays the start screen's hint popup in a headless game and checks which hint comes up, how the
 * popup closes and whether its text fits. The place in the rotation is kept in the save, so tests
 * plant a number there and read the result from myHint. open_hint has to run before next_hint,
 * whose button is there only while the popup is open.
 */
#include "screens/start/hints.h"
#include "screens/start/obj_tooltip_hint.h"
#include "screens/start/start_buttons.h"
#include "support/test_game.h"

#include <gtest/gtest.h>
#include <set>

namespace kiv {
namespace {

const HeadlessOptions DEVICES[] = {{}, {.device = Device::android, .display = Size{1080, 2400}, .room_speed = 30}};

void open_hint(TestGame& game)
{
    game.enter(rm_startscreen);
    game.tap<btn_screen_start_hints>();
}

void next_hint(TestGame& game)
{
    game.tap<btn_tooltip_next_hint>();
    game.step(12);
}

TEST(Hints, TheRotationWrapsRoundAndGoesOnAfterARelaunch)
{
    for (const HeadlessOptions& device : DEVICES) {
        TestGame game{device};
        // Starting from the last hint makes the first step wrap: numberHints, 1, 2, and after the
        // relaunch 3.
        mat_dataset_set(game.save(), SECTION_OPTIONS, FLAG_NEXT_HINT, numberHints);
        open_hint(game);
        EXPECT_EQ(game.the<obj_tooltip_hint>().myHint, numberHints);
        next_hint(game);
        next_hint(game);
        EXPECT_EQ(game.world().count<obj_tooltip_hint>(), 1);
        EXPECT_EQ(game.the<obj_tooltip_hint>().myHint, 2);
        EXPECT_EQ(game.the<btn_start_screen>().y, -200);

        game.relaunch();
        open_hint(game);
        EXPECT_EQ(game.the<obj_tooltip_hint>().myHint, 3);
    }
}

TEST(Hints, ADamagedPlaceInTheRotationStartsItAgain)
{
    // Hints run from 1 to numberHints, so 0 and numberHints + 1 are the nearest values outside the
    // range.
    for (const int stored : {-4, 0, numberHints + 1}) {
        TestGame game;
        mat_dataset_set(game.save(), SECTION_OPTIONS, FLAG_NEXT_HINT, stored);
        EXPECT_EQ(take_next_hint(game.save()), 1);
    }
}

TEST(Hints, NoWayOfClosingThePopupStartsPlay)
{
    // The hints button closes the popup it opened, and the start button, held at y -200 meanwhile,
    // must close it too instead of starting play.
    const std::function<void(TestGame&)> WAYS[] = {
        [](TestGame& game) { game.tap<btn_tooltip_close>(); },
        [](TestGame& game) { game.tap<btn_screen_start_hints>(); },
        [](TestGame& game) { game.tap<btn_start_screen>(); },
    };
    for (const HeadlessOptions& device : DEVICES) {
        for (const auto& close : WAYS) {
            TestGame game{device};
            open_hint(game);
            close(game);
            game.step(60);
            ASSERT_EQ(game.world().room(), rm_startscreen);
            EXPECT_FALSE((game.world().exists<obj_tooltip_hint, btn_tooltip_next_hint, btn_tooltip_close>()));
            EXPECT_EQ(game.the<btn_start_screen>().y, 0);
        }
    }
}

TEST(Hints, EveryHintIsDifferentAndFitsItsBox)
{
    TestGame game;
    open_hint(game);
    std::set<std::string_view> texts;
    // number only counts the passes; the set drops repeated texts, so a full round must leave
    // numberHints of them.
    for (int number = 1; number <= numberHints; ++number, next_hint(game)) {
        game.step(12);
        texts.insert(hint(game.the<obj_tooltip_hint>().myHint).text);
        for (const RecordingRenderer::ShownText& shown : game.host().renderer.texts())
            EXPECT_LT(shown.bounds.width(), 980) << shown.text;
    }
    EXPECT_EQ(texts.size(), numberHints);
    EXPECT_EQ(game.journal(Journal::Kind::missing), std::vector<std::string>{});
}

} // namespace
} // namespace kiv
