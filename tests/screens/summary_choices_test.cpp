/*
 * Covers what the player can do on the summary after an innings: watch a video for a free card,
 * share the screen, or continue, with or without an interstitial. missed() and won() prepare a
 * match, which is then put into its last over and played out with dot balls. A missed challenge
 * can bring the offer of a card, and room_after_continue() tells where the continue button leads.
 * Service outcomes are set before the innings is played out, and the journal shows which ads,
 * achievements and shares came of it. The last tests check the draw of the free card and the
 * strike rate.
 */
#include "screens/summary_test_support.h"
#include "services/ads/ctr_ads.h"

namespace kiv {
namespace {

using namespace testing;

/// A missed challenge without a level-up, by a character of stored level 3, in that series.
MatchOptions missed(Device device, int series = 2)
{
    // The target of 99 sixes is out of reach for play_out(), which plays only dot balls.
    return {.host = {.device = device},
            .save = series_save(series, 0, "[2]\n3=3\n5=10\n"),
            .challenge = {.team = TEAM_AUSTRALIA, .type = CHAL_SIXES, .target = 99}};
}

// Changes only the type. The challenge is won through the 20 runs that to_buttons() sets, so the
// two belong together.
MatchOptions won(Device device, int series = 2, ChallengeType type = CHAL_BASH_5)
{
    MatchOptions options = missed(device, series);
    options.challenge.type = type;
    return options;
}

/// Plays the innings out and waits for the summary's buttons.
void to_buttons(SummaryMatch& match, ChallengeType type)
{
    // Puts the innings into its last over, so that play_out() has only a few pairs left to turn.
    match.innings().over = type == CHAL_BASH_5 ? 5 : 20;
    match.innings().runs = 20;
    match.play_out();
    match.buttons();
}

Room room_after_continue(SummaryMatch& match)
{
    match.tap<btn_summary_next>();
    // An innings can be in either of these two rooms, so both are ruled out before the next room
    // is taken as the answer.
    match.step_until([&] { return match.world().room() != rm_main && match.world().room() != rm_20_OB; });
    return match.world().room();
}

TEST(SummaryChoices, AVideoWatchedToItsEndGivesTheOfferedCardAndSkipsTheInterstitial)
{
    SummaryMatch match{missed(Device::android)};
    match.innings().over = 20;
    match.play_out();
    // One frame short of three seconds, 179 frames, there must be no offer yet. The await that
    // follows allows it only 2 more.
    match.step(3 * 60 - 1);
    EXPECT_FALSE(match.world().exists<obj_card_video_reward_popup>());
    const obj_card_video_reward_popup& offer = match.await<obj_card_video_reward_popup>(2);
    // Card and count are copied now, as the offer does not outlast the video and the count is
    // about to change.
    const SpecialKind card = offer.card;
    const int owned = match.cards(card);
    EXPECT_THAT(match.buttons(), ElementsAre("btn_summary_next", "btn_summary_share"));

    match.tap<btn_summary_watch_video>();
    const obj_card_reward_popup& reward = match.await<obj_card_reward_popup>(600);
    EXPECT_TRUE(reward.fromAd);
    EXPECT_EQ(reward.card, card);
    EXPECT_EQ(match.cards(card), owned + 1);
    EXPECT_TRUE(match.summary().videoAlreadyShown);
    const std::string free_card{match.host().settings.service_id(Device::android, "ach_earn_free_card")};
    EXPECT_THAT(match.journal(Journal::Kind::achievement), Contains(free_card));
    EXPECT_THAT(match.journal(Journal::Kind::ad), ElementsAre("video"));

    match.tap<btn_reward_take>();
    match.step_until([&] { return !match.world().exists<par_summary_popup>(); });
    // The video takes the place of the interstitial, so the way leads straight to the pregame and
    // the journal keeps its single ad.
    EXPECT_EQ(room_after_continue(match), rm_pregame);
    EXPECT_THAT(match.journal(Journal::Kind::ad), ElementsAre("video"));
}

TEST(SummaryChoices, AVideoClosedEarlyOrFailedOrAnOfferClosedGivesNothingAndLeavesTheButtonsWorking)
{
    enum class Way { video_closed, video_failed, offer_closed };
    for (const Way way : {Way::video_closed, Way::video_failed, Way::offer_closed}) {
        SCOPED_TRACE(static_cast<int>(way));
        SummaryMatch match{missed(Device::android)};
        // When the offer is closed no video is started, so the outcome set here plays no part in
        // that case.
        match.host().services.outcomes.video = way == Way::video_failed ? VideoOutcome::fail : VideoOutcome::close;
        match.innings().over = 20;
        match.play_out();
        const obj_card_video_reward_popup& offer = match.await<obj_card_video_reward_popup>();
        const SpecialKind card = offer.card;
        const int owned = match.cards(card);
        if (way == Way::offer_closed)
            match.tap<btn_summary_reward_exit>();
        else
            match.tap<btn_summary_watch_video>();
        match.step_until([&] {
            // Messages are dismissed within the wait, because one may open at a frame the test
            // does not know.
            match.dismiss_messages();
            return !match.world().exists<par_summary_popup>();
        });
        match.step(300);
        EXPECT_EQ(match.cards(card), owned);
        EXPECT_FALSE(match.summary().videoAlreadyShown);
        const std::string free_card{match.host().settings.service_id(Device::android, "ach_earn_free_card")};
        EXPECT_THAT(match.journal(Journal::Kind::achievement), Not(Contains(free_card)));
        // A video closed early was still shown and is journaled. A failed one and a closed offer
        // leave no entry.
        EXPECT_THAT(match.journal(Journal::Kind::ad), SizeIs(way == Way::video_closed ? 1 : 0));
        EXPECT_TRUE(match.the<btn_summary_next>().is_active);
        // No reward was given, so the interstitial is still due.
        EXPECT_EQ(room_after_continue(match), rm_ad_transition);
    }
}

// The offer does not have to be answered: the continue button works beneath it, and the
// interstitial still leads on to the pregame.
TEST(SummaryChoices, ContinuePressedWithTheOfferOpenLeavesAtOnce)
{
    SummaryMatch match{missed(Device::ios)};
    match.innings().over = 20;
    match.play_out();
    match.await<obj_card_video_reward_popup>();
    EXPECT_EQ(room_after_continue(match), rm_ad_transition);
    match.step_until([&] { return match.world().room() == rm_pregame; });
}

TEST(SummaryChoices, TheInterstitialIsDueAfterTheFirstSeriesWhenOneIsCached)
{
    struct Case {
        Device device;
        int series;
        ChallengeType type;
        Room next;
    };
    // The first series and the desktop have no interstitial. Without one, a won CHAL_BASH_20 leads
    // to the mode choice in series 2 but to the pregame in series 1.
    const Case cases[] = {
        {Device::android, 2, CHAL_BASH_5, rm_ad_transition}, {Device::android, 1, CHAL_BASH_5, rm_pregame},
        {Device::desktop, 2, CHAL_BASH_5, rm_pregame},       {Device::desktop, 2, CHAL_BASH_20, rm_game_mode},
        {Device::ios, 2, CHAL_BASH_20, rm_ad_transition},    {Device::desktop, 1, CHAL_BASH_20, rm_pregame},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in series {} on {}", scr_get_challenge_name(each.type), each.series,
                                 static_cast<int>(each.device)));
        SummaryMatch match{won(each.device, each.series, each.type)};
        to_buttons(match, each.type);
        EXPECT_TRUE(match.summary().completed);
        // A won challenge brings no offer of a card, unlike a missed one.
        EXPECT_FALSE(match.world().exists<obj_card_video_reward_popup>());
        EXPECT_EQ(room_after_continue(match), each.next);
        if (each.next == rm_ad_transition) {
            // The transition room is only a stop on the way; the interstitial is counted once the
            // pregame is reached.
            match.step_until([&] { return match.world().room() == rm_pregame; });
            EXPECT_THAT(match.journal(Journal::Kind::ad), ElementsAre("interstitial"));
        } else {
            EXPECT_THAT(match.journal(Journal::Kind::ad), IsEmpty());
        }
    }
}

TEST(SummaryChoices, WithoutANetworkNoOfferIsMadeAndTheButtonsComeAtThreeSeconds)
{
    MatchOptions options = missed(Device::android);
    SummaryMatch match{options};
    match.host().services.outcomes.network = false;
    match.innings().over = 20;
    match.play_out();
    // Exactly 180 frames. The 300 frames after it show that the offer is not merely late.
    EXPECT_EQ(match.step_until([&] { return match.world().exists<btn_summary_next>(); }), 3 * 60);
    match.step(300);
    EXPECT_FALSE(match.world().exists<obj_card_video_reward_popup>());
}

} // namespace
} // namespace kiv

namespace kiv {
namespace {

TEST(SummaryChoices, ShareWritesTheScreenButItsButtonRowAndOpensTheSheetOnIt)
{
    for (const Size display : {Size{1080, 1920}, Size{1080, 2400}, Size{1536, 2048}}) {
        SCOPED_TRACE(display.height);
        MatchOptions options = won(Device::android);
        options.host.display = display;
        SummaryMatch match{options};
        std::vector<std::pair<std::string, Box>> pictures;
        // Stands in for the real capture: it records the file and the area, and its true reports
        // success so that sharing goes on.
        match.host().renderer.photographer = [&](const std::filesystem::path& file, const Box& area) {
            pictures.emplace_back(file.string(), area);
            return true;
        };
        to_buttons(match, CHAL_BASH_5);
        match.tap<btn_summary_share>();
        match.step(40);
        ASSERT_EQ(pictures.size(), 1U);
        const auto& [file, area] = pictures.front();
        EXPECT_THAT(file, MatchesRegex("Kiv_game_summary_[0-9]+\\.png"));
        const Size view = match.world().view.area.size();
        EXPECT_EQ(area.width(), view.width);
        // The area is in units of the view, so it is scaled to display pixels first. The button
        // row takes 400 of them: 1920 leaves 1520, 2400 leaves 2000 and 2048 leaves 1648.
        EXPECT_DOUBLE_EQ(area.height() * display.height / view.height, display.height - 400);
        EXPECT_THAT(match.journal(Journal::Kind::share), ElementsAre(file));
        // Sharing must not leave the summary.
        EXPECT_EQ(match.world().room(), rm_main);
    }
}

} // namespace
} // namespace kiv

namespace kiv {
namespace {

TEST(RewardPopups, TheFreeCardOnOfferFollowsTheStoredLevel)
{
    // The fixed seed makes the draws repeatable. The matchers check that no card outside a level's
    // set is drawn, not that each card of the set turns up.
    Random random{7};
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(free_card_for_level(random, 1), SPECIAL_REVEAL);
        EXPECT_EQ(free_card_for_level(random, 2), SPECIAL_REVEAL);
        EXPECT_THAT(free_card_for_level(random, 3), AnyOf(SPECIAL_POWER_PLAY, SPECIAL_DRINKS_BREAK, SPECIAL_REVEAL));
        EXPECT_THAT(free_card_for_level(random, 4),
                    AnyOf(SPECIAL_OVERTHROWS, SPECIAL_POWER_PLAY, SPECIAL_DRINKS_BREAK, SPECIAL_REVEAL));
    }
}

TEST(GameSummary, TheStrikeRateIsRunsPerHundredPairsInTheUsualFormOfANumber)
{
    // Playing out the last over adds 6 pairs to those faced before. 6 runs from 7 + 6 = 13 pairs
    // give 46.15, and 9 runs from 6 give 150, shown without decimals.
    for (const auto& [runs, balls_before, shown] : {std::tuple{6, 7, "46.15"}, {9, 0, "150"}}) {
        SummaryMatch match{missed(Device::desktop)};
        match.innings().over = 20;
        match.innings().runs = runs;
        match.innings().ballsFaced = balls_before;
        match.play_out();
        match.buttons();
        EXPECT_TRUE(match.shows(shown)) << shown;
    }
}

} // namespace
} // namespace kiv
