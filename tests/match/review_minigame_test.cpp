/*
 * Provokes a dismissal in a simulated innings and checks how the review panel that follows decides
 * it. dismiss() plays the fatal ball, review() also waits until the skip button takes taps, and
 * answer() presses a button or leaves the panel alone. A test then goes on with play_on() where
 * the batsman survives or finish() where he is out, and reads the innings, the sounds and the
 * host's journal. How a video ends is set through outcomes() before the panel is asked for it.
 */
#include "match/hud/match_buttons.h"
#include "match/meters/obj_ui_meter.h"
#include "match/minigame_support.h"
#include "screens/options/menu_options.h"
#include "services/ads/ctr_ads.h"

namespace kiv {
namespace {

using namespace testing;

// The order matters: the values index the name table below and WITHOUT_REVIEW, and one test casts
// them to DrsTrigger. For example, run_out is 2 and picks DISMISSAL_RUN_OUT from WITHOUT_REVIEW.
enum class Trigger { five_howzats, double_howzat, run_out };
enum class Answer { watch, skip, wait };

constexpr std::array TRIGGERS{Trigger::five_howzats, Trigger::double_howzat, Trigger::run_out};

std::string_view trigger_name(Trigger trigger)
{
    constexpr std::string_view NAMES[] = {"five howzats", "double howzat", "run out"};
    return NAMES[static_cast<int>(trigger)];
}

/// An innings with its review still to come.
class ReviewMatch : public RunOutMatch {
public:
    // The options pass through with_review() first, because the base constructor already needs the
    // review switched on.
    explicit ReviewMatch(MatchOptions options = {}) : RunOutMatch{with_review(std::move(options))} {}

    /// Plays the ball that would get the batsman out.
    void dismiss(Trigger trigger)
    {
        // A run out is decided by the card mini-game and not by the pair itself, so this branch
        // goes through the helpers of RunOutMatch.
        if (trigger == Trigger::run_out) {
            run();
            pick(CARD_RUN_OUT);
            settle();
            return;
        }
        // Four howzats are put on the count beforehand, so the single howzat in the pair below is
        // the fifth. The double howzat needs no such preparation.
        if (trigger == Trigger::five_howzats)
            innings().howzats = 4;
        turn_pair(CARD_HOWZAT, trigger == Trigger::five_howzats ? CARD_1 : CARD_HOWZAT);
    }

    /// Plays that ball and waits for the review's buttons.
    obj_drs_minigame& review(Trigger trigger)
    {
        dismiss(trigger);
        obj_drs_minigame& panel = await<obj_drs_minigame>(600);
        // The panel exists before its buttons can be used. Existence is asked first, so that the
        // button is looked up only when there is one.
        step_until([this] { return world().exists<btn_drs_video_skip>() && the<btn_drs_video_skip>().is_active; });
        return panel;
    }

    // With Answer::wait nothing is tapped, and the panel is left to its own countdown.
    void answer(Answer answer)
    {
        if (answer == Answer::watch)
            tap<btn_drs_watch_video>();
        else if (answer == Answer::skip)
            tap<btn_drs_video_skip>();
    }

    // Returns a reference, so that what a test sets here changes the host's own outcomes.
    Outcomes& outcomes() { return host().services.outcomes; }

private:
    static MatchOptions with_review(MatchOptions options)
    {
        options.review = true;
        return options;
    }
};

TEST(Review, EachTriggerIsOverturnedByAWatchedVideoAndOnlyOnce)
{
    for (const bool sixth_ball : {false, true}) {
        for (const Trigger trigger : TRIGGERS) {
            SCOPED_TRACE(fmt::format("{}, sixth ball {}", trigger_name(trigger), sixth_ball));
            ReviewMatch match;
            // Five dot balls make the reviewed ball the sixth. Once counted it completes the over,
            // which gives over 2 with 0 balls; otherwise it is over 1 with 1 ball.
            const int balls_before = sixth_ball ? 5 : 0;
            match.dot_balls(balls_before);
            match.review(trigger);
            EXPECT_EQ(match.innings().drsTrigger, static_cast<DrsTrigger>(trigger));
            match.answer(Answer::watch);
            EXPECT_FALSE(match.world().exists<obj_drs_minigame>());
            match.play_on();

            const Innings& innings = match.innings();
            EXPECT_FALSE(innings.decided);
            EXPECT_EQ(innings.dismissal_method, DISMISSAL_NOT_OUT);
            // The appeals of the reviewed ball are taken back: the fifth howzat returns the count
            // to 4, and a double howzat returns it to 0.
            EXPECT_EQ(innings.howzats, trigger == Trigger::five_howzats ? 4 : 0);
            EXPECT_FALSE(innings.drsTrigger);
            // The reviewed ball was counted once, whichever way it came.
            EXPECT_EQ(innings.over, sixth_ball ? 2 : 1);
            EXPECT_EQ(innings.bowls, sixth_ball ? 0 : 1);
            if (trigger == Trigger::five_howzats) {
                EXPECT_EQ(scr_get_max_confidence(match.world()), 180);
            }

            // A second dismissal in the same innings stands at once, and the review's voice is
            // still heard just once.
            match.turn_pair(CARD_HOWZAT, CARD_HOWZAT);
            match.finish();
            EXPECT_EQ(innings.dismissal_method, DISMISSAL_BOWLED);
            EXPECT_EQ(match.times_played(SND_VO_DRS), 1);
        }
    }
}

TEST(Review, SkippedOrLetRunOutTheBatsmanIsOutAsTheDecisionSaid)
{
    for (const Answer answer : {Answer::skip, Answer::wait}) {
        for (const Trigger trigger : TRIGGERS) {
            SCOPED_TRACE(trigger_name(trigger));
            ReviewMatch match;
            obj_drs_minigame& panel = match.review(trigger);
            match.answer(answer);
            match.step();
            // One frame after the answer a skip has closed the panel, while silence leaves it
            // open. The closed panel can still be read here because it stays in the world for a
            // while.
            EXPECT_EQ(panel.is_open(), answer == Answer::wait);
            match.finish();
            // Once a review was offered, five howzats end as bowled, just as a double howzat does.
            // Without an offer they count as caught, as WITHOUT_REVIEW below shows.
            EXPECT_EQ(match.innings().dismissal_method,
                      trigger == Trigger::run_out ? DISMISSAL_RUN_OUT : DISMISSAL_BOWLED);
        }
    }
}

TEST(Review, DoingNothingLosesItThreeSecondsAndFourHundredFramesAfterThePanelCame)
{
    for (const int speed : {60, 30}) {
        ReviewMatch match{{.host = {.room_speed = speed}}};
        match.dismiss(Trigger::double_howzat);
        obj_drs_minigame& panel = match.await<obj_drs_minigame>(600);
        const int frames = match.step_until([&] { return !panel.is_open(); }, 1000);
        // The three seconds follow the room speed and the 400 frames do not: 3 * 60 + 400 = 580
        // frames, but 3 * 30 + 400 = 490 at half the speed.
        EXPECT_NEAR(frames, 3 * speed + 400, 2);
        EXPECT_TRUE(match.shows_picture("spr_drs_out"));
        // The closed panel stays for 60 more frames at either speed before it is destroyed.
        EXPECT_EQ(match.step_until([&] { return !match.world().exists<obj_drs_minigame>(); }), 60);
    }
}

TEST(Review, OnAPhoneTheVideosEndDecidesIt)
{
    struct Case {
        VideoOutcome video;
        bool not_out;
    };
    for (const Device phone : {Device::android, Device::ios}) {
        for (const auto& [video, not_out] : {Case{VideoOutcome::complete, true}, {VideoOutcome::close, false}}) {
            ReviewMatch match{{.host = {.device = phone}}};
            match.outcomes().video = video;
            // A handle is held instead of a reference, because the panel may be destroyed during
            // the wait below; the condition therefore tests it before asking whether it is open.
            const Handle<obj_drs_minigame> panel = match.review(Trigger::run_out);
            match.answer(Answer::watch);
            match.step_until([&] { return !panel || !panel->is_open(); }, 600);
            if (not_out)
                match.play_on();
            else
                match.finish();
            EXPECT_EQ(match.innings().decided, !not_out);
            // The ball of a run out counts towards the over only when the decision is overturned.
            EXPECT_EQ(match.innings().bowls, not_out ? 1 : 0);
            EXPECT_THAT(match.journal(Journal::Kind::ad), ElementsAre("video"));
        }
    }
}

TEST(Review, AVideoThatFailsToLoadLeavesThePanelUpUntilThePlayerSkips)
{
    ReviewMatch match{{.host = {.device = Device::android}}};
    match.outcomes().video = VideoOutcome::fail;
    obj_drs_minigame& panel = match.review(Trigger::double_howzat);
    match.answer(Answer::watch);
    match.step(60);
    EXPECT_THAT(match.journal(Journal::Kind::message), ElementsAre("Video ad failed to load"));
    match.dismiss_messages();
    // Together with the 60 frames above this outlasts the 580 or so after which an untouched panel
    // closes, so asking for the video must have stopped the countdown.
    match.step(600);
    EXPECT_TRUE(panel.is_open());
    EXPECT_FALSE(match.world().exists<btn_drs_watch_video>());
    match.answer(Answer::skip);
    match.finish();
    EXPECT_EQ(match.innings().dismissal_method, DISMISSAL_BOWLED);
    EXPECT_THAT(match.journal(Journal::Kind::ad), IsEmpty());
}

TEST(Review, NoneIsOfferedWithoutANetworkAfterAFailedLoadOrInAChallengeThatForbidsIt)
{
    enum class Reason { no_network, failed_load, timed, without_howzat };
    for (const Reason reason : {Reason::no_network, Reason::failed_load, Reason::timed, Reason::without_howzat}) {
        for (const Trigger trigger : TRIGGERS) {
            SCOPED_TRACE(fmt::format("reason {}, {}", static_cast<int>(reason), trigger_name(trigger)));
            MatchOptions options{.host = {.device = Device::android}};
            if (reason == Reason::timed)
                options.challenge = {.team = TEAM_AUSTRALIA, .type = CHAL_TARGET_TIMED, .target = 99, .limit = 600};
            if (reason == Reason::without_howzat)
                options.challenge = {.team = TEAM_AUSTRALIA, .type = CHAL_RUNS_WITHOUT_HOWZAT, .target = 99};
            ReviewMatch match{options};
            match.outcomes().network = reason != Reason::no_network;
            if (reason == Reason::failed_load)
                match.outcomes().video = VideoOutcome::fail;
            // The flag stands for a load that failed before the innings, and the outcome set above
            // makes a new attempt fail as well.
            match.the<ctr_ads>().videoAdLastLoadFailed = reason == Reason::failed_load;
            match.step(60);
            match.dismiss(trigger);
            match.finish();
            EXPECT_FALSE(match.world().exists<obj_drs_minigame>());
            constexpr Dismissal WITHOUT_REVIEW[] = {DISMISSAL_CAUGHT, DISMISSAL_BOWLED, DISMISSAL_RUN_OUT};
            EXPECT_EQ(match.innings().dismissal_method, WITHOUT_REVIEW[static_cast<int>(trigger)]);
            EXPECT_EQ(match.times_played(SND_VO_DRS), 0);
        }
    }
}

TEST(Review, APauseShowsTheSettingsInPlaceOfThePanelAndGivesItBackAsItWas)
{
    ReviewMatch match;
    obj_drs_minigame& panel = match.review(Trigger::double_howzat);
    // The pause button lies under the panel, and a tap there still reaches it.
    match.tap(match.the<btn_game_pause>());
    match.step(30);
    EXPECT_TRUE(match.shows("sound fx"));
    // Neither picture may be drawn while the settings are up, whereas both must be back
    // afterwards.
    EXPECT_FALSE(match.shows_picture("SPR_DRS_BACKGROUND") || match.shows_picture("SPR_DRS_HEADER"));
    match.tap<btn_options_back>();
    match.step(30);
    EXPECT_TRUE(match.shows_picture("SPR_DRS_BACKGROUND") && match.shows_picture("SPR_DRS_HEADER"));
    EXPECT_TRUE(panel.is_open());
    match.answer(Answer::watch);
    match.play_on();
    EXPECT_EQ(match.innings().dismissal_method, DISMISSAL_NOT_OUT);
}

} // namespace
} // namespace kiv
