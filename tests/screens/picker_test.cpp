/*
 * Covers the card picker before a match: what can be chosen, how the row scrolls and when the
 * tooltip comes. Tests give cards before opening the picker and look cards up by kind, because a
 * card's place in the row depends on what is in stock. PickerTooltip is fixture and game in one,
 * so its tests call the game's methods directly.
 */
#include "career/innings.h"
#include "screens/pregame/obj_tooltip_pregame.h"
#include "screens/pregame_test_support.h"

namespace kiv {
namespace {

using namespace testing;

TEST(Picker, TakesInAtMostFourOwnedCardsFromLeftToRight)
{
    for (const Device device : {Device::desktop, Device::android}) {
        PregameGame game{{.device = device}};
        game.give({SPECIAL_OVERTHROWS, SPECIAL_POWER_PLAY, SPECIAL_BIG_SLOG, SPECIAL_REVEAL, SPECIAL_SUPER_SAFE});
        game.open_picker();
        game.drag({1200, 1800}, {800, 1800}, 100);
        game.step(10);

        // The last kind in stock stands before the first that is not.
        EXPECT_EQ(game.card(SPECIAL_SUPER_REVEAL).x, game.card(SPECIAL_OVERTHROWS).x + 220);
        // A card that is not owned shows its tip but takes none of the four places.
        game.tap(game.card(SPECIAL_SUPER_REVEAL));
        EXPECT_EQ(game.the<obj_special_tip>().sprite_index.name(), "spr_tip_superreveal");
        for (const SpecialKind kind :
             {SPECIAL_OVERTHROWS, SPECIAL_POWER_PLAY, SPECIAL_BIG_SLOG, SPECIAL_REVEAL, SPECIAL_SUPER_SAFE})
            game.tap(game.card(kind));
        EXPECT_FALSE(game.card(SPECIAL_SUPER_SAFE).selected);

        // Tapping a chosen card lets it go, which frees a place for the card refused above.
        game.tap(game.card(SPECIAL_BIG_SLOG));
        game.tap(game.card(SPECIAL_SUPER_SAFE));
        game.tap<btn_pregame_start>();
        // The order is that of the row and not of the taps: super safe was chosen last but comes
        // first.
        EXPECT_THAT(current_innings(game.world()).specialCardsChosen,
                    ElementsAre(SPECIAL_SUPER_SAFE, SPECIAL_REVEAL, SPECIAL_POWER_PLAY, SPECIAL_OVERTHROWS));
        // Starting with a chosen card does not use it up.
        EXPECT_EQ(special_cards_owned(game.save(), SPECIAL_REVEAL), 1);
    }
}

TEST(Picker, ADragSelectsNothingAndBothEndsComeIntoViewOnEveryDisplay)
{
    for (const Size display : {Size{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
        PregameGame game{{.device = Device::android, .display = display}};
        game.give({SPECIAL_DRINKS_BREAK});
        game.open_picker();
        game.drag({595, 1574}, {500, 1574}, 10);
        EXPECT_FALSE(game.card(SPECIAL_DRINKS_BREAK).selected);

        game.drag({1250, 1574}, {300, 1574}, 8);
        game.step(120);
        // Overthrows ends the row and more cards begins it; both come to rest at the same x on all
        // three displays.
        EXPECT_NEAR(game.card(SPECIAL_OVERTHROWS).x, 1095, 1);
        game.drag({300, 1574}, {1250, 1574}, 8);
        game.step(120);
        EXPECT_NEAR(game.card(SPECIAL_MORE_CARDS).x, 375, 1);
    }
}

struct PickerTooltip : Test, PregameGame {
    PickerTooltip() : PregameGame{{.device = Device::ios}}
    {
        mat_dataset_set(save(), SECTION_OPTIONS, FLAG_PREGAME_SCROLL_INTRO, 0);
    }

    /// The page that is open a moment later; 0 for none.
    int page()
    {
        // Each call moves the game on by 15 frames, so asking for the page is not without effect.
        step(15);
        return world().exists<obj_tooltip_pregame>() ? the<obj_tooltip_pregame>().page : 0;
    }
};

TEST_F(PickerTooltip, ComesOnceWithTheFirstRevealCard)
{
    give({SPECIAL_BIG_SLOG});
    open_picker();
    EXPECT_EQ(page(), 0);

    give({SPECIAL_REVEAL});
    open_picker();
    EXPECT_EQ(page(), 1);
    tap<btn_tooltip_okay>();
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(shows("got it"));
    // With page 2 open, one tap both closes the tooltip and selects the card.
    tap(card(SPECIAL_REVEAL));
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(card(SPECIAL_REVEAL).selected);
    EXPECT_EQ(option(FLAG_PREGAME_TOOLTIP), 1);

    open_picker();
    EXPECT_EQ(page(), 0);
}

TEST_F(PickerTooltip, ItsCloseButtonEndsBothPages)
{
    give({SPECIAL_REVEAL});
    open_picker();
    // Closing on page 1 must not lead on to page 2.
    tap<btn_tooltip_close>();
    EXPECT_EQ(page(), 0);
}

TEST_F(PickerTooltip, ItsSecondPageWaitsBehindTheStore)
{
    give({SPECIAL_REVEAL});
    open_picker();
    ASSERT_EQ(page(), 1);
    // This tap leaves page 1 and opens the store, so page 2 is due but stays hidden until the
    // store closes.
    tap(card(SPECIAL_MORE_CARDS));
    step(80);
    EXPECT_FALSE(shows("got it"));
    tap(Point{1224, 346});
    step(15);
    EXPECT_TRUE(shows("got it"));
}

} // namespace
} // namespace kiv
