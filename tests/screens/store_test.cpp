/*
 * Follows a purchase from the store to the opened pack and back to the pregame, including
 * cancelled, failed, late and repeated purchases. StoreGame opens the store over a pregame in
 * which a challenge is chosen and a reveal card is ticked, so the tests can check what lies behind
 * it. buy() only taps a pack; the pack then arrives as a popup, and open_pack() turns its pages
 * and returns them as plain values. After the last page a new pregame with all six challenge cards
 * is expected.
 */
#include "career/innings.h"
#include "screens/pregame_test_support.h"
#include "screens/store/card_reveal.h"
#include "screens/store/menu_iap_store.h"
#include "screens/store/obj_iap_bought_popup.h"

namespace kiv {
namespace {

using namespace testing;

// Copies what a page showed, because the page object is gone once it is turned. The comparison
// lets matchers check whole lists of pages.
struct Page {
    SpecialKind kind;
    int copies;
    bool operator==(const Page&) const = default;
};

/// The store, opened from the picker with a reveal card ticked.
struct StoreGame : PregameGame {
    explicit StoreGame(const HeadlessOptions& options = {}) : PregameGame{options}
    {
        give({SPECIAL_REVEAL});
        open_picker();
        tap(card(SPECIAL_REVEAL));
        // Tapping this card opens the store. It comes last so that the reveal card is already
        // ticked behind it.
        tap(card(SPECIAL_MORE_CARDS));
    }

    // Waits until the pack buttons take a tap, but not for the purchase itself. The caller has to
    // step on or await the pack.
    void buy(Pack pack)
    {
        step_until([this] { return the<btn_iap_buy_pack>().is_active; });
        for (btn_iap_buy_pack& button : world().all<btn_iap_buy_pack>())
            if (button.pack == pack)
                tap(button);
    }

    void close_store()
    {
        tap<btn_iap_exit>();
        step_until([this] { return !world().exists<menu_iap_store>(); });
    }

    /// Opens the pack on show and turns every page.
    std::vector<Page> open_pack()
    {
        tap<btn_pack_open>();
        std::vector<Page> pages;
        for (bool done = false; !done;) {
            // Read before the tap, since the button belongs to the page on show. The sprite marks
            // the last page, and the text about remaining cards has to agree with it.
            done = await<btn_show_me_more>().sprite_index == "spr_btn_iap_done";
            EXPECT_EQ(done, shows("0 cards remaining"));
            // A handle rather than a reference, because the page is destroyed after the tap and
            // the wait below asks whether it still exists.
            const Handle<obj_card_display_single> page = the<obj_card_display_single>();
            pages.push_back({page->myCard, page->myCopies});
            tap<btn_show_me_more>();
            step_until([&] { return !page; });
        }
        return pages;
    }
};

// Counts cards, not pages: a page with five copies adds 5.
int cards_in(const std::vector<Page>& pages)
{
    int cards = 0;
    for (const Page& page : pages)
        cards += page.copies;
    return cards;
}

TEST(Store, ABoughtPackIsOpenedAndEndsInAFreshPregameOnEveryDevice)
{
    for (const Device device : {Device::desktop, Device::android, Device::ios}) {
        StoreGame game{{.device = device}};
        EXPECT_TRUE(game.shows(device == Device::desktop ? "buy" : "$2.99"));
        game.buy(Pack::starter);
        // Only the phones show the purchase as being processed.
        EXPECT_EQ(game.shows("processing"), device != Device::desktop);
        game.await<btn_pack_open>();
        game.step(60);
        EXPECT_TRUE(game.shows("here's what you bought!") && game.shows("bronze starter pack"));
        EXPECT_FALSE(game.world().exists<menu_iap_store>());

        const std::vector<Page> pages = game.open_pack();
        // Five pages for six cards, so one page holds two copies.
        EXPECT_THAT(pages, SizeIs(5));
        EXPECT_EQ(cards_in(pages), 6);
        // The chosen challenge had removed the cards, so six of them show that the pregame was
        // built anew.
        EXPECT_EQ(game.world().count<btn_challenge_card>(), 6);
        EXPECT_FALSE((game.world().exists<obj_iap_bought_popup, ctr_card_display>()));
    }
}

TEST(Store, APageHoldsFiveCopiesAndTheSixthWaitsForItsPlace)
{
    StoreGame game;
    std::vector cards(5, SPECIAL_SUPER_SAFE);
    // The list becomes S S R S S S, and the next line adds S R. The first five S share a page,
    // both R share the one opened at the third card, and the sixth S starts a page after it.
    cards.insert(cards.begin() + 2, SPECIAL_REVEAL);
    cards.insert(cards.end(), {SPECIAL_SUPER_SAFE, SPECIAL_REVEAL});
    // Raises the signal directly, so the test decides the cards and their order without a
    // purchase.
    game.world().state<PurchaseSignals>().pack_granted({Pack::super, cards});
    EXPECT_THAT(game.open_pack(),
                ElementsAre(Page{SPECIAL_SUPER_SAFE, 5}, Page{SPECIAL_REVEAL, 2}, Page{SPECIAL_SUPER_SAFE, 1}));
}

TEST(Store, ClosingItLeavesThePregameAsItWas)
{
    StoreGame game{{.device = Device::android}};
    game.host().services.outcomes.purchase = PurchaseOutcome::cancel;
    game.buy(Pack::value);
    game.step(100);
    game.dismiss_messages();
    EXPECT_THAT(game.journal(Journal::Kind::message), ElementsAre("Purchase canceled"));
    game.tap(game.the<btn_pregame_start>());
    // Neither the tap on start nor this drag may reach the pregame under the store. The picker
    // must still rest at 375, where open_picker() left it.
    game.drag({1200, 1574}, {600, 1574}, 10);
    game.close_store();

    EXPECT_EQ(game.card(SPECIAL_MORE_CARDS).x, 375);
    // No challenge cards means that the pregame was not rebuilt and the earlier choice still
    // stands.
    EXPECT_FALSE(game.world().exists<btn_challenge_card>());
    game.tap<btn_pregame_start>();
    EXPECT_THAT(current_innings(game.world()).specialCardsChosen, ElementsAre(SPECIAL_REVEAL));
}

TEST(Store, APhoneStoreThatRefusesOrFailsLeavesTheStoreOpenForAnotherTry)
{
    for (const Device phone : {Device::android, Device::ios}) {
        for (const PurchaseOutcome answer : {PurchaseOutcome::ok, PurchaseOutcome::cancel, PurchaseOutcome::fail}) {
            SCOPED_TRACE(static_cast<int>(answer));
            StoreGame game{{.device = phone}};
            game.host().services.outcomes.purchase = answer;
            game.buy(Pack::value);
            game.step(100);
            game.dismiss_messages();
            game.step(2);
            const bool bought = answer == PurchaseOutcome::ok;
            EXPECT_EQ(game.world().exists<obj_iap_bought_popup>(), bought);
            EXPECT_EQ(game.world().exists<menu_iap_store>(), !bought);
            EXPECT_FALSE(game.shows("processing"));
            if (bought)
                continue;
            // The refusal must not block the store: a second try in the same store has to deliver
            // the value pack's 12 cards.
            game.host().services.outcomes.purchase = PurchaseOutcome::ok;
            game.buy(Pack::value);
            EXPECT_EQ(cards_in(game.open_pack()), 12);
        }
    }
}

TEST(Store, ClosingItDoesNotArmTheStartButtonEarly)
{
    // At this speed the picker is in long before the start button is armed.
    StoreGame game{{.room_speed = 30}};
    // Destroyed directly, because close_store() would step the game and use up frames in which the
    // start button is being armed.
    game.the<menu_iap_store>().destroy();
    EXPECT_FALSE(game.the<btn_pregame_start>().is_active);
    EXPECT_TRUE(game.the<btn_pregame_back>().is_active);
    game.step(80);
    EXPECT_TRUE(game.the<btn_pregame_start>().is_active);
}

TEST(Store, NoTapPassesThroughThePackOrItsCards)
{
    for (const Device device : {Device::desktop, Device::android}) {
        StoreGame game{{.device = device}};
        // Called once over the closed pack and once over an open page. A tap that got through
        // would untick the card or leave the room within the 40 frames. The ASSERT only leaves
        // this lambda, not the test.
        const auto tap_the_pregame = [&] {
            game.tap(game.card(SPECIAL_REVEAL));
            game.tap(game.the<btn_pregame_start>());
            game.tap(game.the<btn_pregame_back>());
            game.step(40);
            ASSERT_EQ(game.world().room(), rm_pregame);
            EXPECT_TRUE(game.card(SPECIAL_REVEAL).selected);
        };
        game.buy(Pack::value);
        game.await<btn_pack_open>();
        game.step(30);
        tap_the_pregame();
        game.tap<btn_pack_open>();
        game.await<obj_card_display_single>();
        tap_the_pregame();
    }
}

TEST(Store, LeavesWheneverThePackArrives)
{
    // The close button is made at 60 frames.
    for (int wait = 10; wait < 35; wait += 4) {
        StoreGame game;
        game.step(wait);
        game.buy(Pack::starter);
        game.step(45);
        EXPECT_FALSE(game.world().exists<menu_iap_store>()) << wait;
    }
}

TEST(Store, PacksBoughtInQuickSuccessionAreOpenedInTurn)
{
    StoreGame game;
    game.buy(Pack::starter);
    game.buy(Pack::value);
    game.step(60);
    // The second pack waits until the first is opened, so there is one popup and not two.
    EXPECT_EQ(game.world().count<obj_iap_bought_popup>(), 1);
    EXPECT_EQ(cards_in(game.open_pack()), 6);
    EXPECT_EQ(cards_in(game.open_pack()), 12);
    EXPECT_EQ(game.world().count<btn_challenge_card>(), 6);
}

TEST(Store, APackThatArrivesLateIsShownButNeverInAnInnings)
{
    StoreGame game;
    game.step(80);
    game.buy(Pack::starter);
    // The store is closed without waiting for the pack, which must still be shown in the pregame.
    game.close_store();
    EXPECT_EQ(cards_in(game.open_pack()), 6);

    game.open();
    game.choose(1);
    game.tap<btn_pregame_start>();
    // Buys through the controller, as no store is open during the match.
    game.the<ctr_mat_iap>().buy(Pack::value);
    game.step(60);
    ASSERT_EQ(game.world().room(), rm_main);
    EXPECT_FALSE(game.world().exists<obj_iap_bought_popup>());

    // The pack held back during the innings appears in the next room that may show it, and opening
    // it ends in the pregame.
    game.enter(rm_game_mode);
    EXPECT_EQ(cards_in(game.open_pack()), 12);
    EXPECT_EQ(game.world().room(), rm_pregame);
}

} // namespace
} // namespace kiv
