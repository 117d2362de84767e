/*
 * Checks how presses and releases reach buttons, the tap catcher, message boxes and a drag strip.
 * The Buttons fixture runs each test twice, with a mouse on desktop and a finger on Android, and
 * mouse() selects the expected count where the two differ. A new button spends its first frames
 * entering, so most tests step 10 frames before they touch it. Counters on btn_counter tell a
 * press from a completed click.
 */
#include "framework/ui/btn_screen_user_event.h"
#include "framework/ui/drag_strip.h"
#include "framework/ui/message_box.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

class btn_counter final : public par_button {
public:
    int presses = 0;
    int clicks = 0;

    // A box of 200 around the point keeps buttons at HERE, 400 to 600, and THERE, 900 to 1100,
    // from overlapping.
    Box hit_box() const override { return Box::around({x, y}, {200, 200}); }
    void on_press() override { ++presses; }

private:
    void on_click() override { ++clicks; }
};

constexpr Point HERE{500, 1000};
constexpr Point THERE{1000, 1000};

struct Buttons : testing::TestWithParam<Device> {
    Buttons() { game.clear_room(); }
    btn_counter& button(Point at) { return mat_button_create<btn_counter>(game.world(), at.x, at.y); }
    static bool mouse() { return GetParam() == Device::desktop; }

    TestGame game{{.device = GetParam()}};
};
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, Buttons, testing::Values(Device::desktop, Device::android));

TEST_P(Buttons, TakeNoClickWhileEnteringButOneThatBeganThen)
{
    btn_counter& counter = button(HERE);
    // This tap starts and ends during the entrance and must count for nothing. The next press also
    // starts there but is held until the entrance is over, so its release clicks, though on_press
    // is never called.
    game.tap(HERE);
    game.press(HERE);
    game.step(8);
    EXPECT_EQ(counter.clicks, 0);
    game.release();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(counter.presses, 0);
}

TEST_P(Buttons, AMouseClicksWhereItIsReleasedAndAFingerOnlyWhereItLanded)
{
    btn_counter& from = button(HERE);
    btn_counter& to = button(THERE);
    game.step(10);
    game.drag(HERE, THERE, 5);
    EXPECT_EQ(from.presses, 1);
    EXPECT_EQ(from.clicks, 0);
    EXPECT_EQ(to.clicks, mouse() ? 1 : 0);
}

TEST_P(Buttons, AMouseClicksAllThatOverlapAndAFingerTheNewestOfTheFrontmost)
{
    btn_counter& older = button(HERE);
    btn_counter& newer = button(HERE);
    btn_counter& behind = button(HERE);
    // This button is the newest of the three, so only its depth keeps a finger from choosing it.
    behind.depth = 0;
    game.step(10);
    game.tap(HERE);
    EXPECT_EQ(newer.clicks, 1);
    EXPECT_EQ(older.clicks + behind.clicks, mouse() ? 2 : 0);
}

TEST_P(Buttons, ATapQuickerThanAFrameStillClicks)
{
    btn_counter& counter = button(HERE);
    game.step(10);
    // Down and up both arrive before the next frame, so the input has to remember the press and
    // not just the latest state.
    game.host().input.pointer_down(HERE);
    game.host().input.pointer_up();
    game.step(2);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_P(Buttons, DirectReleaseClicksDuringTheEntranceAndTwiceAfterItUnlessLocked)
{
    for (const bool locked : {false, true}) {
        btn_counter& counter = button(HERE);
        counter.direct_release = true;
        counter.click_lock = locked;
        game.tap(HERE);
        EXPECT_EQ(counter.clicks, 1);
        game.step(10);
        game.tap(HERE);
        // After the entrance an unlocked button gains two clicks from one tap, 1 + 2 = 3; with
        // click_lock it gains one, 1 + 1 = 2.
        EXPECT_EQ(counter.clicks, locked ? 2 : 3);
        // Removed so that the button of the second round is alone at this spot.
        counter.destroy();
    }
}

TEST_P(Buttons, OneThatLeavesDuringAPressIsNotClicked)
{
    const Handle<btn_counter> counter = button(HERE);
    game.step(10);
    game.press(HERE);
    game.step();
    counter->exit();
    game.release();
    EXPECT_EQ(counter->clicks, 0);
    // The handle turns false once the button is destroyed. Until then a leaving button still
    // exists, which is why its clicks can be read above.
    EXPECT_EQ(game.step_until([&] { return !counter; }), 9);
}

TEST_P(Buttons, NothingBehindAShieldIsReached)
{
    btn_counter& covered = button(HERE);
    covered.direct_release = true;
    btn_counter& shield = button(THERE);
    shield.shields_pointer = true;
    shield.depth = -3000;
    game.step(10);
    // The shield's own box lies at THERE and does not cover this point, so it blocks by depth and
    // not by overlap.
    game.tap(HERE);
    game.tap(THERE);
    EXPECT_EQ(covered.clicks, 0);
    EXPECT_EQ(shield.clicks, 1);
}

TEST_P(Buttons, TheCatcherPassesOnTheFirstPressOnlyEvenInItsFirstFrame)
{
    int caught = 0;
    catch_next_tap(button(THERE), [&] { ++caught; });
    // No frame has run since the catcher was set, and the press lands away from its button, yet it
    // must be caught.
    game.press(HERE);
    EXPECT_EQ(caught, 1);
    game.release();
    game.step(20);
    game.tap(HERE);
    EXPECT_EQ(caught, 1);
}

TEST_P(Buttons, AMessageBoxHoldsPlayAndSwallowsTheTapThatDismissesIt)
{
    btn_counter& counter = button(HERE);
    game.step(10);
    show_message(game.world(), "Purchase failed");
    // The world's frame must stand still while the box is open, even though the host goes on
    // stepping and drawing.
    const std::int64_t frame = game.world().frame();
    game.step(100);
    EXPECT_TRUE(game.shows("Purchase failed"));
    game.tap(HERE);
    EXPECT_EQ(game.world().frame(), frame);
    game.step(5);
    EXPECT_FALSE(game.shows("Purchase failed"));
    EXPECT_EQ(counter.presses + counter.clicks, 0);
}

class obj_strip final : public Instance {
public:
    DragStrip strip;

private:
    void on_step() override
    {
        strip.step(*this, {.top_boundry = 900, .bottom_boundry = 1100, .left = 0, .right = 700});
    }
};

TEST_P(Buttons, AStripFollowsCoastsAndSpringsBackButIgnoresTapsAndTouchesOutsideItsBand)
{
    const DragStrip& strip = game.world().create<obj_strip>(0, 0).strip;
    // This drag runs at y 1200, below the band that ends at 1100. The tap and the press after it
    // lie inside the band but do not move, so the strip must stay at 0.
    game.drag({1000, 1200}, {500, 1200}, 10);
    game.tap(THERE);
    game.press(HERE);
    game.release();
    game.step(30);
    EXPECT_EQ(strip.scroll_x, 0);

    game.drag(THERE, {800, 1000}, 10);
    game.step(30);
    // The finger moves 200 in 10 frames; the other 55 are the coasting after it lets go.
    EXPECT_EQ(strip.scroll_x, 200 + 55);

    game.drag(THERE, {100, 1000}, 3);
    // From 255 the drag of 900 carries the strip past its right limit of 700. It may overshoot
    // while it moves but must settle back on the limit.
    EXPECT_GT(strip.scroll_x, 750);
    game.step(60);
    EXPECT_NEAR(strip.scroll_x, 700, 0.01);
}

} // namespace
} // namespace kiv
