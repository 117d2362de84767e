/*
 * Checks the calls that leave the game for analytics, sharing, the store's review prompt and
 * vibration, along with what the debug log gives away. A case triggers one of them, steps the
 * world where the work is done by a short-lived object, and compares the journal with the exact
 * text expected. Most of the device differences come down to the platform and to whether there is
 * a connection. The analytics cases clear the journal first, so that events sent during start-up
 * do not count.
 */
#include "career/innings.h"
#include "career/series/series.h"
#include "framework/util/instances.h"
#include "services/achievements/achievements.h"
#include "services/achievements/leaderboards.h"
#include "services/analytics/analytics.h"
#include "services/analytics/career_events.h"
#include "services/service_test_support.h"
#include "services/share/obj_share_image.h"
#include "services/share/obj_vibrate.h"
#include "services/share/review_prompt.h"

namespace kiv {
namespace {

using namespace testing;

/// An Indian at level 7 in series 3, after 12 matches, 480 runs and 5 cards.
const std::string CAREER = "[2]\n2=3\n3=7\n5=12\n6=480\n500=5\n[3]\n36=3\n";

TEST(Analytics, AChallengeIsReportedAtEachOfItsStations)
{
    ServiceGame game{Device::desktop, {}, CAREER};
    scr_challenge_set(game.save(), 2, {.team = TEAM_ENGLAND, .type = CHAL_FOURS});
    // Start and end events look up the challenge through this index, so it has to match the slot
    // filled above. The innings' team becomes OppTeam, while UserTeam comes from the save.
    current_innings(game.world()).challengeCurrent = 2;
    current_innings(game.world()).team = TEAM_ENGLAND;
    game.host().journal.entries.clear();

    send_challenge_pregame(game.world());
    send_challenge_start(game.world());
    // Set between the start and the end, so the same challenge is reported as CHAL_FOURS first and
    // as UNKNOWN afterwards.
    current_innings(game.world()).is20OB = true;
    send_challenge_end(game.world(), false);
    send_level_up(game.world());
    // The end event gives one match fewer than the saved count, 12 - 1 = 11, while the events
    // before the end and the level-up give 12 as it stands.
    EXPECT_THAT(
        game.posts(Journal::Kind::analytics),
        ElementsAre(
            "Challenge=Action,PreGame,Level,7,Match,12,Series,3,UserTeam,India",
            "Challenge=Action,Start,Level,7,Match,12,Series,3,UserTeam,India,OppTeam,England,ChallengeType,CHAL_FOURS",
            "Challenge=Action,End,Level,7,Result,Lose,Match,11,Series,3,UserTeam,India,OppTeam,England,ChallengeType,"
            "UNKNOWN",
            "LevelUp=Level,7,MatchesPlayed,12,Series,3"));
}

TEST(Analytics, ANewSeriesAndAUsedCardAreReportedUnlessAPhoneIsOffline)
{
    for (const Device device : DEVICES) {
        ServiceGame game{device, {}, CAREER};
        game.host().journal.entries.clear();
        // The series event still says 3 and the card event after it says 4: the report goes out
        // with the old number before the series is raised.
        scr_inc_series(game.world());
        create<ana_special_card_used>(game.world(), SPECIAL_REVEAL);
        // The reporting object lasts 10 frames and then removes itself, so the journal is read
        // after it has gone.
        EXPECT_EQ(game.step_until([&] { return !game.world().exists<ana_special_card_used>(); }), 10);
        EXPECT_THAT(game.posts(Journal::Kind::analytics),
                    ElementsAre("Series=Level,7,MatchesPlayed,12,Series,3,Runs,480,CardsUsed,5",
                                "CardUsed=Level,12,Series,4,Card,reveal card"));

        game.outcomes().network = false;
        send_analytics(game.world(), "Splash_VLM");
        // The desktop records a third event without a connection, while the phones drop theirs and
        // stay at two.
        EXPECT_THAT(game.posts(Journal::Kind::analytics), SizeIs(device == Device::desktop ? 3 : 2));
    }
}

TEST(Services, TheDebugLogHoldsNoIdKeyOrSignature)
{
    // Built on TestGame directly because ServiceGame offers no way to choose the debug profile.
    // The case therefore has to run the start-up frames itself.
    TestGame game{{.device = Device::android, .profile = BuildProfile::debug}, CAREER};
    game.step(60);
    mat_achievement_unlock(game.world(), ach_score_200);
    post_leaderboards(game.world());
    const BuildSettings& settings = game.host().settings;
    std::vector<std::string> secrets{settings.ad_app_id.android, settings.ad_app_signature.android,
                                     settings.analytics_key.android};
    for (const auto& [name, id] : settings.android_service_ids)
        secrets.push_back(id);

    const std::vector<std::string> lines = game.journal(Journal::Kind::log);
    // Makes sure that the services did write to the log. On an empty log the search for secrets
    // below would pass without proving anything.
    EXPECT_THAT(lines, IsSupersetOf({"Did Initialize: OK! :)", "Did Cache Rewarded Video", "SCORE_200 was unlocked"}));
    for (const std::string& secret : secrets)
        EXPECT_THAT(lines, Each(Not(HasSubstr(secret))));
}

TEST(Share, OpensTheSheetOnThePictureAfterThirtyFrames)
{
    for (const Device device : DEVICES) {
        ServiceGame game{device};
        create<obj_share_image>(game.world(), "Kiv_game_summary_42.png");
        // The object waits 30 frames before it opens the sheet, and the message appearing marks
        // that moment.
        EXPECT_EQ(game.step_until([&] { return !game.messages().empty(); }), 30);
        EXPECT_THAT(game.posts(Journal::Kind::share), ElementsAre("Kiv_game_summary_42.png=I just scored"));
        EXPECT_THAT(game.messages(), ElementsAre(HasSubstr("Kiv_game_summary_42.png")));
    }
}

TEST(ReviewPrompt, IsShownOnlyByAnIosDeviceThatReachesItsStore)
{
    for (const Device device : DEVICES) {
        for (const bool network : {true, false}) {
            ServiceGame game{device, {.network = network}};
            const bool shown = device == Device::ios && network;
            EXPECT_EQ(requestReview(game.world()), shown);
            EXPECT_THAT(game.journal(Journal::Kind::review), SizeIs(shown ? 1 : 0));
            // The desktop names the call in a message with or without a connection. Android gives
            // neither a message nor a prompt.
            EXPECT_EQ(game.messages(),
                      std::vector<std::string>(device == Device::desktop, "request_review_app_store()"));
        }
    }
}

TEST(Vibration, IsOnForPhonesUntilItIsSwitchedOff)
{
    for (const Device device : DEVICES) {
        ServiceGame game{device};
        create<obj_vibrate>(game.world());
        mat_dataset_set(game.save(), SECTION_OPTIONS, OPTION_VIBRATE, 0);
        // No frame passes between the two objects, so the single vibration expected on a phone
        // means that each reads the option as it is created: the first finds it on, the second
        // off.
        create<obj_vibrate>(game.world());
        game.step(30);
        EXPECT_THAT(game.journal(Journal::Kind::vibrate), SizeIs(device == Device::desktop ? 0 : 1));
        EXPECT_FALSE(game.world().exists<obj_vibrate>());
    }
}

} // namespace

} // namespace kiv
