/*
 * Drives the pregame room in a headless game, from the six dealt challenge cards through the
 * choice of one to the start of the match or the way back. The tests write challenges, level or
 * series into the save first and then enter the room, so that the cards show what was written.
 * PregameGame prepares the save, open() waits until a card takes a tap, and choose() taps the card
 * of a slot. Results are read from the shown texts and pictures, the journal, the sounds and the
 * save. Frame counts passed to step() matter, as several checks depend on what is not yet active.
 */
#include "career/innings.h"
#include "framework/screen/anchors.h"
#include "framework/util/strings.h"
#include "screens/pregame/obj_challenge_selected.h"
#include "screens/pregame_test_support.h"

namespace kiv {
namespace {

using namespace testing;

// The team is left out because deal() sets one for each slot. The target is what the tests look
// for as "hit 4".
constexpr Challenge SIXES{.type = CHAL_SIXES, .target = 4};

// Keeps the journal's order, so a test can check both which entries were made and which came
// first.
std::vector<std::string> challenge_events(PregameGame& game)
{
    std::vector<std::string> parameters;
    for (const RecordingJournal::Entry& entry : game.host().journal.entries)
        if (entry.kind == Journal::Kind::analytics && entry.name == "Challenge")
            parameters.push_back(std::get<std::string>(entry.value));
    return parameters;
}

// Expects the same 80 frames in both runs, although the second sets a room speed of 30: this wait
// is counted in frames, not in seconds.
TEST(Pregame, AChosenCardIsHandedToTheMatchOnceTheStartButtonIsArmed)
{
    for (const HeadlessOptions& options : {HeadlessOptions{}, {.device = Device::android, .room_speed = 30}}) {
        PregameGame game{options};
        // Slots 1 to 3 get India and slots 4 to 6 Pakistan. That puts two kinds of card back on
        // the screen and makes slot 5 a match against Pakistan.
        game.deal(SIXES, TEAM_PAKISTAN);
        // The innings starts out with values the match must not inherit. The check after the start
        // expects the flag to be false and the chosen cards to be empty.
        current_innings(game.world()).is20OB = true;
        current_innings(game.world()).specialCardsChosen = {SPECIAL_REVEAL};
        game.enter(rm_pregame);
        game.step(60);
        // After 60 frames the cards do not take a tap yet, so this choice must be ignored.
        game.choose(5);
        EXPECT_FALSE(game.world().exists<obj_challenge_selected>());

        game.step(150);
        EXPECT_TRUE(game.shows("series 10/45: tri-series"));
        EXPECT_TRUE(game.shows_picture("spr_card_back_ind") && game.shows_picture("spr_card_back_pak"));
        // No challenge is chosen yet, so this tap must start nothing. The choice that follows
        // still has to find its card.
        game.tap(game.the<btn_pregame_start>());
        game.choose(5);
        EXPECT_EQ(game.step_until([&] { return game.the<btn_pregame_start>().is_active; }), 80);
        // The extra parentheses keep the commas of the template arguments from splitting the
        // macro's argument.
        EXPECT_FALSE((game.world().exists<obj_pregame_special_scroll, obj_special_tip, btn_challenge_card>()));
        EXPECT_EQ(game.times_played(SND_CHALLENGE_SELECTED), 1);

        game.tap<btn_pregame_start>();
        // A second tap while the room is being left must not start the match twice: the list below
        // allows just one "Start" entry.
        game.tap(game.the<btn_pregame_start>());
        EXPECT_THAT(current_innings(game.world()), FieldsAre(5, TEAM_PAKISTAN, false, IsEmpty()));
        EXPECT_THAT(challenge_events(game),
                    ElementsAre(HasSubstr("PreGame"), AllOf(HasSubstr("Start"), HasSubstr("Pakistan"))));
        game.step_until([&] { return game.world().room() == rm_main; }, 21);
    }
}

TEST(Pregame, TheChosenCardSaysWhatToDo)
{
    struct Case {
        Challenge challenge;
        std::vector<std::string_view> lines;
    };
    // The lines are those the chosen card must show. A limit of 35, for example, has to read as
    // "0:35 mins".
    const Case cases[] = {
        {{.type = CHAL_TARGET_TIMED, .target = 26, .limit = 35}, {"26", "in under", "0:35 mins"}},
        {{.type = CHAL_BALLS, .target = 66, .limit = 42}, {"66", "42 balls"}},
        {{.type = CHAL_BASH_15}, {"15 over", "bash!"}},
        // These three were dealt before the batsman's last innings.
        {{.type = CHAL_AVG, .target = 5}, {"average of", "33.33"}},
        {{.type = CHAL_HIGHSCORE, .target = 5}, {"highest", "71"}},
        {{.type = CHAL_PREVIOUS_INNINGS, .target = 5}, {"previous", "18"}},
    };
    for (const auto& [challenge, lines] : cases) {
        PregameGame game;
        game.deal(challenge);
        // Written after the deal, so the card has to work from the profile as it is now: 100 runs
        // in 3 matches give 33.33, not the dealt target of 5.
        for (const auto& [key, value] :
             {std::pair{PROFILE_MATCHES, 3}, {PROFILE_RUNS, 100}, {PROFILE_HIGH_SCORE, 71}, {PROFILE_LAST_RUNS, 18}})
            mat_dataset_set(game.save(), SECTION_PROFILE, key, value);
        game.open();
        game.choose(2);
        game.step(120);
        // Contains compares whole texts, so each line has to be a text of its own and not part of
        // a longer one.
        for (const std::string_view line : lines)
            EXPECT_THAT(game.texts(), Contains(casify(line)));
    }
}

TEST(Pregame, AnyCardOfTheFirstSeriesIsTheNextLesson)
{
    PregameGame game{{}, 1};
    game.open();
    EXPECT_TRUE(game.shows("series 1/45: ireland"));
    game.choose(4);
    game.step(120);
    EXPECT_TRUE(game.shows("35") && game.shows("48 balls"));

    // One won slot moves the lesson on. The next choice is made from another slot and shows a new
    // task instead of the 48 balls.
    scr_challenge_set_status(game.save(), 4, CHALLENGE_WON);
    game.open();
    game.choose(1);
    game.step(120);
    EXPECT_TRUE(game.shows("hit 4") && game.shows("fours"));
}

TEST(Pregame, WonChallengesLieFaceUpAndTheTilesObeyTheSoundOption)
{
    for (const int sound_on : {1, 0}) {
        PregameGame game;
        mat_dataset_set(game.save(), SECTION_OPTIONS, OPTION_SOUND_FX, sound_on);
        game.deal(SIXES);
        scr_challenge_set(game.save(), 2, {CHALLENGE_WON, TEAM_INDIA, CHAL_BASH_5, STORED_NONE, STORED_NONE, 57});
        // A failed challenge keeps its card and can be chosen again, as choose(3) does below. Only
        // the won slots 2 and 6 lose theirs, which leaves 4 of 6.
        scr_challenge_set_status(game.save(), 3, CHALLENGE_FAILED);
        scr_challenge_set_status(game.save(), 6, CHALLENGE_WON);
        game.open();
        EXPECT_EQ(game.world().count<btn_challenge_card>(), 4);
        // The score of 57 comes from slot 2. Slot 6 changed only its status, so it still shows the
        // dealt sixes.
        EXPECT_TRUE(game.shows("you scored") && game.shows("57") && game.shows("hit 4"));
        // The factor turns the expected count into 0 when the option is off. With sound, six tiles
        // make 6 plays, and the choice below adds 2.
        EXPECT_EQ(game.times_played(snd_challengecard_appear), 6 * sound_on);

        game.choose(3);
        game.step(102);
        EXPECT_EQ(game.times_played(snd_challengecard_appear), 8 * sound_on);
    }
}

TEST(Pregame, BackLeadsToTheModeChoiceFromLevelFiveAndNothingStartsOnTheWay)
{
    for (const auto& [level, room] : {std::pair{4, rm_startscreen}, {5, rm_game_mode}}) {
        PregameGame game;
        mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_LEVEL, level);
        game.open();
        game.choose(1);
        game.step(80);
        game.tap<btn_pregame_back>();
        // The room is already being left, so this tap must not add a "Start" entry to the single
        // one expected below.
        game.tap(game.the<btn_pregame_start>());
        game.step(40);
        EXPECT_EQ(game.world().room(), room);
        EXPECT_THAT(challenge_events(game), SizeIs(1));
    }
}

TEST(Pregame, AsksForAReviewOnceBeforeTheFirstWinOfSeriesThreeFiveAndSeven)
{
    struct Case {
        Device device;
        int series;
        ChallengeStatus first_slot;
        std::size_t prompts;
    };
    for (const auto& [device, series, first_slot, prompts] : {Case{Device::ios, 3, CHALLENGE_OPEN, 1},
                                                              {Device::ios, 7, CHALLENGE_FAILED, 1},
                                                              {Device::ios, 3, CHALLENGE_WON, 0},
                                                              {Device::ios, 4, CHALLENGE_OPEN, 0}}) {
        PregameGame game{{.device = device}, series};
        game.deal(SIXES);
        scr_challenge_set_status(game.save(), 1, first_slot);
        game.open();
        // The second visit shows that the prompt is not repeated: the count stays at 1 where a
        // prompt was due.
        game.open();
        EXPECT_THAT(game.journal(Journal::Kind::review), SizeIs(prompts)) << "series " << series;
    }

    PregameGame never_shown{{.device = Device::android}, 3};
    never_shown.open();
    EXPECT_EQ(never_shown.option(FLAG_REVIEW_SERIES_3), 0);
}

TEST(Pregame, TheCheatsWorkOnlyOutsideProduction)
{
    for (const BuildProfile profile : {BuildProfile::production, BuildProfile::debug}) {
        // Serves as a factor and as a count: 0 in production, 1 in debug.
        const int cheats = profile == BuildProfile::debug;
        PregameGame game{{.profile = profile}};
        game.open();
        game.press_key(Key{'S'});
        game.step(20);
        game.tap(Point{X1 + 84, Y1 + 84});
        // The key and the tap in the corner together skip two series in debug, from 10 to 12.
        EXPECT_EQ(series_number(game.save()), 10 + 2 * cheats);

        game.open();
        // The key is never released, so it is still held when the card is tapped.
        game.host().input.key_down(Key::control);
        game.choose(1);
        EXPECT_EQ(game.world().count<obj_challenge_already_complete>(), cheats);
    }
}

// There is no series after maxSeries, so the skip returns to the start screen and sets the series
// number back to 1.
TEST(Pregame, SkippingTheLastSeriesEndsTheCareer)
{
    PregameGame game{{.profile = BuildProfile::development}, maxSeries};
    game.open();
    game.press_key(Key{'S'});
    EXPECT_THAT(game.journal(Journal::Kind::message), ElementsAre("Max series reached. Career is over"));
    EXPECT_EQ(game.world().room(), rm_startscreen);
    EXPECT_EQ(series_number(game.save()), 1);
}

} // namespace
} // namespace kiv
