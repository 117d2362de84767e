/*
 * Checks how video and interstitial ads reach the game, using offers that remember what they were
 * told. A case sets the service's outcomes, creates one or more TestOffers, and calls `watch`,
 * which asks `ctr_ads` for a video and runs enough frames for it to end. The controller then
 * answers an open offer as watched or lost, and the case compares that with the ads in the journal
 * and the cards in the save. Ads are limited per room on a phone, so `clear_room` between two
 * videos changes the result.
 */
#include "career/specials/inventory.h"
#include "framework/screen/anchors.h"
#include "framework/ui/btn_screen_user_event.h"
#include "framework/ui/transition.h"
#include "framework/util/instances.h"
#include "services/ads/ctr_ads.h"
#include "services/service_test_support.h"

namespace kiv {
namespace {

using namespace testing;

/// Long enough for a video to be fetched and played, twice over.
constexpr int A_WHILE = 300;

// `nothing` means that no answer has come yet, which is also what keeps an offer open.
enum class Heard { nothing, watched, lost };

// Stands in for both kinds of offer: with a card it is a free card offer, with an empty optional
// it is a review offer. It lives in the world as an Instance, where the ad controller can find it.
class TestOffer final : public Instance, public VideoOffer {
public:
    explicit TestOffer(std::optional<SpecialKind> card) : card_{card} {}

    std::optional<SpecialKind> free_card() const override { return card_; }
    // Tied to `heard`, so the first answer closes the offer and no separate flag can disagree with
    // it.
    bool is_open() const override { return heard == Heard::nothing; }
    void on_video_watched() override { heard = Heard::watched; }
    void on_video_lost() override { heard = Heard::lost; }

    Heard heard = Heard::nothing;

private:
    std::optional<SpecialKind> card_;
};

struct AdGame : ServiceGame {
    using ServiceGame::ServiceGame;

    TestOffer& offer_card() { return create<TestOffer>(world(), SPECIAL_BIG_SLOG); }
    TestOffer& offer_review() { return create<TestOffer>(world(), std::nullopt); }
    void watch()
    {
        the<ctr_ads>().request_video();
        step(A_WHILE);
    }
    std::vector<std::string> ads_shown() const { return journal(Journal::Kind::ad); }
    std::string cards_saved() { return saved(SECTION_PROFILE, PROFILE_CARDS_OWNED(SPECIAL_BIG_SLOG)); }
};

TEST(RewardedVideo, WatchedToTheEndEarnsTheFreeCardBeforeTheReview)
{
    for (const Device device : DEVICES) {
        AdGame game{device};
        EXPECT_TRUE(free_card_video_available(game.world()));
        // The review is created first on purpose: the card offer still gets the answer, so the
        // choice does not follow the order of creation.
        const TestOffer& review = game.offer_review();
        const TestOffer& offer = game.offer_card();
        game.watch();
        EXPECT_EQ(offer.heard, Heard::watched);
        EXPECT_EQ(review.heard, Heard::nothing);
        EXPECT_EQ(game.cards_saved(), "1");
        EXPECT_THAT(game.posts(Journal::Kind::achievement), ElementsAre(game.post("ach_earn_free_card", 100)));
        // The desktop grants the card without showing an ad, while a phone has to show exactly
        // one.
        EXPECT_THAT(game.ads_shown(), SizeIs(device == Device::desktop ? 0 : 1));
        EXPECT_TRUE(game.the<ctr_ads>().alreadyShownAd);
    }
}

TEST(RewardedVideo, APhoneShowsOneARoomAndTheDesktopAnyNumber)
{
    for (const Device device : DEVICES) {
        AdGame game{device};
        EXPECT_TRUE(review_video_available(game.world()));
        // Makes a new offer on each call, because the one before may already be closed by its
        // answer.
        const auto reviewed = [&] {
            const TestOffer& review = game.offer_review();
            game.watch();
            return review.heard;
        };
        EXPECT_EQ(reviewed(), Heard::watched);
        EXPECT_EQ(reviewed(), device == Device::desktop ? Heard::watched : Heard::nothing);
        // Leaving the room lifts the phone's limit. Without this step the third review would hear
        // nothing, like the second.
        game.clear_room();
        EXPECT_EQ(reviewed(), Heard::watched);
        EXPECT_THAT(game.journal(Journal::Kind::achievement), IsEmpty());
    }
}

TEST(RewardedVideo, ClosedEarlyLosesTheReviewOrTheCard)
{
    for (const Device phone : PHONES) {
        AdGame game{phone, {.video = VideoOutcome::close}};
        const TestOffer& review = game.offer_review();
        game.watch();
        EXPECT_EQ(review.heard, Heard::lost);
        // The card is offered in the same room as the closed review. That works because a video
        // closed early does not set `alreadyShownAd`, and the review's close does not use up the
        // one close that ends a card offer.
        const TestOffer& offer = game.offer_card();
        game.watch();
        EXPECT_EQ(offer.heard, Heard::lost);
        EXPECT_EQ(game.cards_saved(), "0");
        EXPECT_FALSE(game.the<ctr_ads>().alreadyShownAd);
    }
}

TEST(RewardedVideo, OnlyTheFirstCloseSinceAnInterstitialEndsTheOfferAndNoVideoFollowsUnasked)
{
    AdGame game{Device::android, {.video = VideoOutcome::close}};
    const auto offered = [&] {
        const TestOffer& offer = game.offer_card();
        game.watch();
        return offer.heard;
    };
    EXPECT_EQ(offered(), Heard::lost);
    EXPECT_EQ(offered(), Heard::nothing);
    // Both videos were really shown, so the second offer's silence comes from its close being
    // ignored and not from a missing ad.
    EXPECT_THAT(game.ads_shown(), SizeIs(2));

    // The interstitial shown in this room makes the next early close count again, so the last
    // offer is lost like the first.
    game.enter(rm_ad_transition);
    game.step(A_WHILE);
    game.clear_room();
    EXPECT_EQ(offered(), Heard::lost);
}

TEST(RewardedVideo, AFailureClosesTheOfferAndBarsReviewsUntilAVideoLoads)
{
    for (const Device phone : PHONES) {
        AdGame game{phone};
        // Set after the game is built, so the services have started up normally before loading
        // begins to fail.
        game.outcomes().video = VideoOutcome::fail;
        const TestOffer& offer = game.offer_card();
        game.watch();
        game.dismiss_messages();
        game.step(A_WHILE);
        // Still a single message after 300 further frames: the failure is not announced again
        // while no one asks for a video.
        EXPECT_THAT(game.messages(), ElementsAre("Video ad failed to load"));
        EXPECT_EQ(offer.heard, Heard::lost);
        EXPECT_FALSE(review_video_available(game.world()));

        game.outcomes().video = VideoOutcome::complete;
        game.step(A_WHILE);
        EXPECT_TRUE(review_video_available(game.world()));
        // The video that has now loaded stays in the cache, as no request is waiting for it.
        EXPECT_THAT(game.ads_shown(), IsEmpty());
    }
}

TEST(RewardedVideo, AReviewWaitsThroughAFailureButNoVideoComesOnceItIsSkipped)
{
    for (const bool skipped : {false, true}) {
        AdGame game{Device::ios, {.video = VideoOutcome::fail}};
        // Loading has been failing since the start, but a failure that no one asked about brings
        // no message.
        EXPECT_THAT(game.messages(), IsEmpty());
        TestOffer& review = game.offer_review();
        game.watch();
        game.dismiss_messages();
        EXPECT_EQ(review.heard, Heard::nothing);
        if (skipped)
            review.on_video_lost();
        game.outcomes().video = VideoOutcome::complete;
        // There is no second `watch` here. The earlier request is still pending, so the video
        // plays by itself once it loads, provided that the review is still open.
        game.step(A_WHILE);
        EXPECT_EQ(review.heard, skipped ? Heard::lost : Heard::watched);
        EXPECT_THAT(game.ads_shown(), SizeIs(skipped ? 0 : 1));
    }
}

TEST(Ads, WithoutAConnectionAPhoneOffersNothingUntilItIsBack)
{
    for (const Device phone : PHONES) {
        AdGame game{phone, {.network = false}};
        const auto on_offer = [&] {
            return std::array{review_video_available(game.world()), free_card_video_available(game.world()),
                              interstitial_is_cached(game.world())};
        };
        EXPECT_THAT(on_offer(), Each(false));
        game.outcomes().network = true;
        game.step(A_WHILE);
        EXPECT_THAT(on_offer(), Each(true));
    }
}

TEST(Interstitial, ItsCallbacksLeaveBothOffersAlone)
{
    AdGame game{Device::android};
    const TestOffer& review = game.offer_review();
    const TestOffer& offer = game.offer_card();
    // Feeds the interstitial events straight in as answers, without showing an ad. The range
    // relies on those events being numbered in a row, ending just before AD_EVENT_VIDEO_DISPLAYED.
    for (int kind = AD_EVENT_INTERSTITIAL_DISPLAYED; kind < AD_EVENT_VIDEO_DISPLAYED; ++kind)
        game.host().services.ads().answers.push({static_cast<AdEvent>(kind)});
    game.step(A_WHILE);
    EXPECT_TRUE(review.is_open() && offer.is_open());
}

TEST(Interstitial, TheRoomLeavesForThePregameBehindTheAd)
{
    for (const Device phone : PHONES) {
        AdGame game{phone};
        game.enter(rm_ad_transition);
        // Stops on the first frame in the pregame, so the next checks see the ad still covering a
        // room that has already changed.
        game.step_until([&] { return game.world().room() == rm_pregame; });
        EXPECT_THAT(game.ads_shown(), ElementsAre("interstitial"));
        EXPECT_TRUE(game.shows("ad break"));
        EXPECT_FALSE(game.world().exists<obj_bg_black_overlay>());
        game.step(A_WHILE);
        EXPECT_FALSE(game.shows("ad break"));
        EXPECT_TRUE(interstitial_is_cached(game.world()));
    }
}

TEST(Interstitial, WithNoneCachedTheRoomMovesOnAfterTwoFrames)
{
    for (const Device device : DEVICES) {
        AdGame game{device, {.network = false}};
        game.enter(rm_ad_transition);
        // `step_until` gives the number of frames it took, so this pins the wait itself and not
        // just the arrival.
        EXPECT_EQ(game.step_until([&] { return game.world().room() == rm_pregame; }), 2);
        EXPECT_THAT(game.ads_shown(), IsEmpty());
    }
}

TEST(Ads, NoPartOfATapOnThePanelReachesTheGame)
{
    AdGame game{Device::android};
    int taps = 0;
    catch_next_tap(game.offer_review(), [&] { ++taps; });
    game.step(20);
    game.the<ctr_ads>().request_video();
    game.tap(Point{XC, YC});
    // This press begins on the panel and is held until the panel has gone. The game must see
    // neither the hold nor the later release, or a tap would land on what lies beneath.
    game.press({XC, YC});
    game.step(A_WHILE);
    EXPECT_FALSE(game.world().pointer().held);
    game.release();
    EXPECT_FALSE(game.world().pointer().released);
    EXPECT_EQ(taps, 0);
    // The same tap with the panel gone does count, which shows that the catcher was working while
    // the count stayed at zero.
    game.tap(Point{XC, YC});
    EXPECT_EQ(taps, 1);
}

} // namespace

} // namespace kiv
