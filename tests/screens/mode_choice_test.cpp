/*
 * Taps the buttons of the game mode screen and checks the room each leads to, on its own and
 * around a visit to the store. The points below are where the buttons rest, so a test waits 100
 * frames after entering unless it means to catch a button mid-slide.
 */
#include "screens/modes/ctr_game_mode.h"
#include "screens/modes/mode_panels.h"
#include "screens/pregame_test_support.h"
#include "screens/store/menu_iap_store.h"

namespace kiv {
namespace {

constexpr Point CAREER_BUTTON{893, 756};
constexpr Point RURA_REDA_BUTTON{893, 1282};
constexpr Point SHOP_BUTTON{893, 1792};
constexpr Point BACK_BUTTON{1224, 346};

TEST(ModeChoice, EachButtonLeadsToItsRoom)
{
    for (const Device device : {Device::desktop, Device::android}) {
        for (const auto& [button, room] :
             {std::pair{CAREER_BUTTON, rm_pregame}, {RURA_REDA_BUTTON, rm_20_OB}, {BACK_BUTTON, rm_startscreen}}) {
            PregameGame game{{.device = device}};
            game.enter(rm_game_mode);
            game.step(100);
            game.tap(button);
            game.step(30);
            EXPECT_EQ(game.world().room(), room);
        }
    }
}

TEST(ModeChoice, ATapOnAButtonThatIsStillSlidingEntersItsRoomOnce)
{
    PregameGame game;
    game.enter(rm_game_mode);
    game.step_until([&] { return game.the<btn_start_game>().x > 600; });
    game.tap(Point{800, CAREER_BUTTON.y});
    // The handle goes empty when its instance is destroyed, so entering the room a second time
    // within the next 60 frames would make it false.
    const Handle<Instance> first_visit = game.await<btn_pregame_start>(30);
    game.step(60);
    EXPECT_TRUE(first_visit);
}

TEST(ModeChoice, RestsUnderTheStoreAndWorksAgainAfterIt)
{
    for (const Device device : {Device::desktop, Device::android}) {
        PregameGame game{{.device = device}};
        game.enter(rm_game_mode);
        game.step(100);
        game.tap(SHOP_BUTTON);
        EXPECT_EQ(game.world().count<menu_iap_store>(), 1);
        // The store's close button is not there yet.
        game.tap(BACK_BUTTON);
        // These labels would be absent in another room too; only their return below, with the
        // career button still working, shows that the tap on the back button did nothing.
        EXPECT_FALSE(game.shows("continue career") || game.shows("more cards"));

        game.tap<btn_iap_exit>();
        game.step(40);
        EXPECT_TRUE(game.shows("continue career") && game.shows("more cards"));
        game.tap(CAREER_BUTTON);
        game.step(30);
        EXPECT_EQ(game.world().room(), rm_pregame);
    }
}

} // namespace
} // namespace kiv
