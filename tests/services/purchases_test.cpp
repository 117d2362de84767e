/*
 * Follows a card pack from the tap to the saved cards, through the store's answers and the grant.
 * Shop listens to the `pack_granted` signal and keeps each pack it hears of, so a case can compare
 * what was granted with what was written. Purchases start either with `buy`, which goes through
 * the controller's checks, or with `answer`, which puts a store event in the queue as if it had
 * arrived by itself. Both need frames to pass before anything is granted.
 */
#include "career/specials/inventory.h"
#include "services/purchases/ctr_mat_iap.h"
#include "services/service_test_support.h"

namespace kiv {
namespace {

using namespace testing;

struct Shop : ServiceGame {
    // The base class has already run its start-up frames when the signal is connected. The handler
    // keeps `this`, so a Shop must stay where it was built.
    explicit Shop(Device device, const Outcomes& first = {}) : ServiceGame{device, first}
    {
        world().state<PurchaseSignals>().pack_granted.connect(
            [this](const GrantedPack& pack) { granted.push_back(pack); });
    }

    void buy(Pack pack) { the<ctr_mat_iap>().buy(pack); }
    // Skips the request and queues the store's reply alone, which allows replies that `buy` would
    // not bring about, such as two at once or an unknown product.
    void answer(StoreEvent kind, std::string id, PurchaseStatus status = PurchaseStatus::succeeded)
    {
        host().services.store().answers.push({kind, {.id = std::move(id)}, status});
    }
    std::string cards_saved() { return saved(SECTION_PROFILE, PROFILE_CARDS_RECEIVED_TOTAL); }

    std::vector<GrantedPack> granted;
};

// FieldsAre goes by position, so GrantedPack has to keep exactly two fields, the pack first and
// its cards second.
auto is_pack(Pack pack, std::size_t cards)
{
    return FieldsAre(pack, SizeIs(cards));
}

TEST(Packs, HoldTheirCommonCardsWithinTheCapAndThenTheRare)
{
    // `cap` is the largest number of copies of one common card in a single pack, and the commons
    // come before the rares.
    struct Case {
        Pack pack;
        int commons;
        int cap;
        std::size_t rares;
    };
    // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced.
    Random random{7};
    for (const auto& [pack, commons, cap, rares] :
         {Case{Pack::starter, 6, 2, 0}, {Pack::value, 10, 3, 2}, {Pack::super, 18, 5, 6}}) {
        std::ptrdiff_t most_alike = 0;
        for (int i = 0; i < 200; ++i) {
            const std::vector<SpecialKind> cards = draw_pack(pack, random);
            // Stops here on a wrong size, because the slices below would run past the end of a
            // short pack.
            ASSERT_EQ(cards.size(), commons + rares);
            EXPECT_THAT(std::vector(cards.begin(), cards.begin() + commons), Each(AnyOfArray(COMMON_SPECIALS)));
            EXPECT_THAT(std::vector(cards.begin() + commons, cards.end()), Each(AnyOfArray(RARE_SPECIALS)));
            for (const SpecialKind kind : COMMON_SPECIALS)
                most_alike = std::max(most_alike, std::ranges::count(cards, kind));
        }
        // Equality asks for two things: no pack went over the cap, and at least one of the 200
        // reached it. The starter pack opens with five different cards, so just its sixth can make
        // a pair, hence 2.
        EXPECT_EQ(most_alike, cap);
    }
    EXPECT_THAT(draw_pack(Pack::starter, random), ElementsAre(SPECIAL_BIG_SLOG, SPECIAL_OVERTHROWS, SPECIAL_POWER_PLAY,
                                                              SPECIAL_DRINKS_BREAK, SPECIAL_REVEAL, _));
}

TEST(Purchases, APackReachesTheFileInOneWriteOnEveryDevice)
{
    for (const Device device : DEVICES) {
        Shop shop{device};
        EXPECT_EQ(shop.the<ctr_mat_iap>().price(Pack::value), device == Device::desktop ? "" : "$4.99");
        // Switched on after start-up, so the history holds only writes made from the purchase on.
        // A second write would mean that a crash between the two could save half a pack.
        shop.storage.keeps_history = true;
        shop.buy(Pack::super);
        shop.step(100);
        ASSERT_THAT(shop.granted, ElementsAre(is_pack(Pack::super, 24)));
        EXPECT_THAT(shop.storage.history, SizeIs(1));
        shop.relaunch();
        for (const SpecialKind kind : OWNABLE_SPECIALS)
            EXPECT_EQ(special_cards_owned(shop.save(), kind), std::ranges::count(shop.granted[0].iapCardList, kind));
    }
}

TEST(Purchases, TheDesktopGrantsEachTapThirtyFramesLaterWhateverTheRoom)
{
    Shop shop{Device::desktop};
    shop.buy(Pack::starter);
    shop.step(10);
    shop.buy(Pack::value);
    shop.clear_room();
    // With one frame for clearing the room this makes 10 + 1 + 18 = 29, one short of the first
    // grant. The second pack was bought at frame 10 and is due at frame 40, which the last ten
    // steps reach.
    shop.step(18);
    EXPECT_THAT(shop.granted, IsEmpty());
    shop.step();
    EXPECT_THAT(shop.granted, SizeIs(1));
    shop.step(10);
    EXPECT_THAT(shop.granted, ElementsAre(is_pack(Pack::starter, 6), is_pack(Pack::value, 12)));
}

TEST(Purchases, ARefusalOrAFailureSaysSoAndGrantsNothing)
{
    const std::pair<Outcomes, const char*> cases[] = {{{.purchase = PurchaseOutcome::cancel}, "Purchase canceled"},
                                                      {{.purchase = PurchaseOutcome::fail}, "Purchase failed"},
                                                      {{.network = false}, "Purchase failed"}};
    for (const Device phone : PHONES) {
        for (const auto& [outcomes, message] : cases) {
            Shop shop{phone};
            // Changed once the store has loaded. Starting without a connection would give
            // "Loading" in place of "Purchase failed".
            shop.outcomes() = outcomes;
            shop.buy(Pack::value);
            shop.step(100);
            shop.dismiss_messages();
            shop.step(100);
            EXPECT_THAT(shop.messages(), ElementsAre(message));
            EXPECT_EQ(shop.cards_saved(), "0");
            // The store has to leave its processing state after a failure too, or no further
            // purchase could be made.
            EXPECT_EQ(store_status(shop.world()), StoreStatus::available);
        }
    }
}

TEST(Purchases, AStoreWithoutAConnectionIsLoadingUntilThereIsOne)
{
    Shop shop{Device::ios, {.network = false}};
    shop.buy(Pack::starter);
    EXPECT_THAT(shop.messages(), ElementsAre("Loading"));
    EXPECT_EQ(shop.the<ctr_mat_iap>().price(Pack::starter), "");
    shop.dismiss_messages();
    shop.outcomes().network = true;
    shop.step(100);
    EXPECT_EQ(shop.the<ctr_mat_iap>().price(Pack::starter), "$2.99");
    // The tap made while loading was turned away and not queued, so the connection coming back
    // does not buy the pack.
    EXPECT_THAT(shop.granted, IsEmpty());
}

TEST(Purchases, ATapWhileProcessingBuysNothingAndThePurchaseOutlastsTheRoomAndAFreeze)
{
    Shop shop{Device::android};
    shop.buy(Pack::starter);
    EXPECT_EQ(store_status(shop.world()), StoreStatus::processing);
    // Dropped because the first purchase is still being processed; only the starter pack arrives
    // in the end.
    shop.buy(Pack::super);
    shop.clear_room();
    // A frozen controller handles no answers, so the purchase has to wait through these 100 frames
    // and complete once it is woken.
    shop.the<ctr_mat_iap>().freeze();
    shop.step(100);
    EXPECT_THAT(shop.granted, IsEmpty());
    shop.world().wake_all();
    shop.step(100);
    EXPECT_THAT(shop.granted, ElementsAre(is_pack(Pack::starter, 6)));
}

TEST(Purchases, TwoPurchasesAnsweredTogetherAreEachGrantedOnce)
{
    Shop shop{Device::android};
    shop.answer(IAP_EV_PURCHASE, "kiv_iap_pack_super");
    shop.answer(IAP_EV_PURCHASE, "kiv_iap_pack_starter");
    shop.step(100);
    // A repeated consume answer for a pack that has already been handed out must add nothing, so
    // the total stays at 24 + 6 = 30.
    shop.answer(IAP_EV_CONSUME, "kiv_iap_pack_starter");
    shop.step(100);
    EXPECT_THAT(shop.granted, ElementsAre(is_pack(Pack::super, 24), is_pack(Pack::starter, 6)));
    EXPECT_EQ(shop.cards_saved(), "30");
    EXPECT_THAT(shop.messages(), IsEmpty());
}

TEST(Purchases, OddAnswersGrantNothingAndOnlyAnUnknownStatusIsMentioned)
{
    Shop shop{Device::ios};
    shop.answer(IAP_EV_PURCHASE, "someone_elses_product");
    // A known product whose status is still undecided is neither granted nor reported, which
    // leaves the next answer as the source of the one message.
    shop.answer(IAP_EV_PURCHASE, "kiv_iap_pack_value", PurchaseStatus::undecided);
    shop.step(100);
    shop.answer(IAP_EV_PURCHASE, "kiv_iap_pack_value", PurchaseStatus{42});
    shop.step();
    EXPECT_THAT(shop.granted, IsEmpty());
    EXPECT_THAT(shop.messages(), ElementsAre("Something went wrong, the status is unknown :("));
}

} // namespace

} // namespace kiv
