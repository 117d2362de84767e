/*
 * Checks what reaches the save file when the player pauses and toggles an option around the end of
 * an innings. A match is played to one of several endings, stopped at a chosen moment, paused and
 * given a toggled commentary option, and then taken to its summary by resuming or retiring. The
 * same six career values are read from the file and from the table in memory, so the tests can see
 * when the two part and when they agree again. The order matters: the values before the end are
 * read first, and the pause has to come before the summary.
 */
#include "framework/ui/ctr_pause.h"
#include "match/flow/innings_end.h"
#include "match/hud/match_buttons.h"
#include "match/hud/tutorial/tutorial.h"
#include "match/minigame_support.h"
#include "screens/options/menu_options.h"
#include "screens/options/options_pages.h"
#include "screens/summary/menu_game_summary.h"
#include "support/option_toggles.h"

namespace kiv {
namespace {

/// What the save file says of the career, where an innings' end changes it.
struct CareerInFile {
    // All kept as text, so that values from the file and from memory compare without conversion.
    std::string matches, runs, last_runs, status, score, commentary;

    bool operator==(const CareerInFile&) const = default;
    friend void PrintTo(const CareerInFile& career, std::ostream* out)
    {
        *out << fmt::format("matches {}, runs {}, last runs {}, slot 1 {} with {}, commentary {}", career.matches,
                            career.runs, career.last_runs, career.status, career.score, career.commentary);
    }
};

CareerInFile career_in_file(TestMatch& match)
{
    // Filled in by position, so the order here and in career_in_memory has to match the fields of
    // the struct. All six are strings, and the compiler would not notice a swap.
    return {match.saved(SECTION_PROFILE, PROFILE_MATCHES),   match.saved(SECTION_PROFILE, PROFILE_RUNS),
            match.saved(SECTION_PROFILE, PROFILE_LAST_RUNS), match.saved(SECTION_SERIES, SERIES_STATUS),
            match.saved(SECTION_SERIES, SERIES_SCORE),       match.saved(SECTION_OPTIONS, OPTION_COMMENTARY)};
}

/// The same, as the table in memory has it.
CareerInFile career_in_memory(TestMatch& match)
{
    const SaveStore& save = match.save();
    const auto text = [&](Section section, int key) { return fmt::format("{}", mat_dataset_get(save, section, key)); };
    return {text(SECTION_PROFILE, PROFILE_MATCHES),   text(SECTION_PROFILE, PROFILE_RUNS),
            text(SECTION_PROFILE, PROFILE_LAST_RUNS), text(SECTION_SERIES, SERIES_STATUS),
            text(SECTION_SERIES, SERIES_SCORE),       text(SECTION_OPTIONS, OPTION_COMMENTARY)};
}

// A target or limit left out is passed on as STORED_NONE, the mark for a challenge that has none.
MatchOptions playing(ChallengeType type, double target = STORED_NONE, int limit = STORED_NONE)
{
    return {.challenge = {.team = TEAM_AUSTRALIA, .type = type, .target = target, .limit = limit}};
}

MatchOptions with_review(MatchOptions options)
{
    options.review = true;
    return options;
}

/// A new player's first lesson, with its pages still to read.
MatchOptions first_lesson()
{
    return {.save = "[2]\n0=Ada\n1=0\n2=2\n[3]\n36=1\n",
            .challenge = {.team = TEAM_IRELAND, .type = CHAL_BALLS, .target = 35, .limit = 48},
            .bowler = BowlerType::bowler_medium,
            .to_first_ball = false};
}

/// Reads each page as it comes, and turns sixes until the innings is decided.
void read_and_hit_sixes(TestMatch& match)
{
    int pages = 0;
    for (int turns = 0; !match.innings().decided; ++turns) {
        // Stops a lesson that never ends. An ASSERT leaves only this function, so the caller
        // carries on after the failure.
        ASSERT_LT(turns, 2000);
        // The order of the cases matters. A page that can be tapped comes first, then a card if
        // the table is open, then a short wait while a page is still arriving or a tutorial
        // tooltip is up, and only then a tap to clear whatever else is in the way.
        btn_tooltip_okay* read = match.world().first<btn_tooltip_okay>();
        if (read && read->is_active) {
            match.tap(*read);
            ++pages;
        } else if (match.playable()) {
            match.turn(CARD_6);
        } else if (read || match.world().exists<obj_tooltip_tutorial>()) {
            match.step(5);
        } else {
            match.tap(TestMatch::ANYWHERE);
        }
    }
    // Without this the test could pass on an innings in which no lesson was shown.
    EXPECT_GE(pages, 3);
}

struct Ending {
    const char* way;
    MatchOptions options;
    /// Plays the innings to the ball, the pick or the tap that ends it.
    std::function<void(RunOutMatch&)> end;
};

// Each entry is meant to end in its own way only, so the challenge of 99 sixes serves where the
// challenge itself must not decide anything. Runs are scored before the end wherever possible, so
// that a change in the career's runs would be visible; only the timed one ends on 0. Its limit is
// in seconds, and 2 of them pass well within the 600 frames allowed.
const Ending ENDINGS[] = {
    {"the last ball of the last over", playing(CHAL_SIXES, 99),
     [](RunOutMatch& m) {
         // Puts the innings in its last over, so that six singles finish it.
         m.innings().over = 20;
         m.score(CARD_1, 6);
     }},
    {"a challenge won early", playing(CHAL_TARGET, 8, 2), [](RunOutMatch& m) { m.score(CARD_4, 2); }},
    {"a challenge failed early", playing(CHAL_RUNS_WITHOUT_HOWZAT, 20),
     [](RunOutMatch& m) {
         m.score(CARD_3);
         m.turn_pair(CARD_1, CARD_HOWZAT);
     }},
    {"the clock of a timed challenge, without a run", playing(CHAL_TARGET_TIMED, 30, 2),
     [](RunOutMatch& m) { m.step_until([&] { return m.innings().decided; }, 600); }},
    {"a pair of HOWZAT cards", playing(CHAL_SIXES, 99),
     [](RunOutMatch& m) {
         m.score(CARD_6);
         m.turn_pair(CARD_HOWZAT, CARD_HOWZAT);
     }},
    {"a lost run-out", playing(CHAL_SIXES, 99),
     [](RunOutMatch& m) {
         m.score(CARD_4);
         m.run();
         m.pick(CARD_RUN_OUT);
     }},
    {"a lost review", with_review(playing(CHAL_SIXES, 99)),
     [](RunOutMatch& m) {
         m.score(CARD_4);
         m.run_out_to_review();
         m.tap<btn_drs_video_skip>();
     }},
    {"the 20 Rura Reda", playing(CHAL_BASH_20),
     [](RunOutMatch& m) {
         m.score(CARD_6, 2);
         m.turn_pair(CARD_HOWZAT, CARD_HOWZAT);
     }},
    {"the tutorial's first lesson", first_lesson(), read_and_hit_sixes},
};

struct Moment {
    const char* name;
    std::function<bool(const Innings&)> reached;
};

// An innings is decided first and counted into the career later. The two moments lie on either
// side of that counting, and the file must look the same at both.
const Moment MOMENTS[] = {
    {"as soon as it is decided", [](const Innings& innings) { return innings.decided; }},
    {"once it is counted", [](const Innings& innings) { return innings.counted; }},
};

void pause_and_toggle_the_commentary(TestMatch& match)
{
    // The game pauses only once an appeal's or a milestone's popup has been tapped away.
    for (int tries = 0; tries < 50 && !match.the<ctr_pause>().is_paused(); ++tries) {
        match.tap(match.the<btn_game_pause>());
        // Asked again after the tap, because a tap anywhere once the game is paused would land on
        // the pause screen.
        if (!match.the<ctr_pause>().is_paused()) {
            match.step(10);
            match.tap(TestMatch::ANYWHERE);
        }
    }
    // Gives the pause screen time to settle before its toggle is tapped.
    match.step(60);
    ASSERT_TRUE(match.the<ctr_pause>().is_paused());
    match.tap(toggle_for(match, OPTION_COMMENTARY));
}

void retire_through_the_menu(TestMatch& match)
{
    match.tap<btn_options_retire>();
    match.tap<btn_options_retire>();
}

// Paused between the end of an innings and its summary, a toggled option is a save point. The file then holds the
// career as it stood before the innings ended, never the innings counted without its summary; the summary writes the
// whole end with the option.
TEST(InningsEndSave, APausedToggleBeforeTheSummaryWritesNothingOfTheEndAndTheSummaryWritesItAll)
{
    // Nine endings, two moments and two ways on make 36 matches, each with a fresh game so that no
    // save carries over.
    for (const Ending& ending : ENDINGS) {
        for (const Moment& moment : MOMENTS) {
            for (const bool retiring : {false, true}) {
                SCOPED_TRACE(
                    fmt::format("{}, paused {}, then {}", ending.way, moment.name, retiring ? "retiring" : "resuming"));
                RunOutMatch match{ending.options};
                const CareerInFile before = career_in_file(match);
                // File and memory have to agree at the start, or a difference found later would
                // prove nothing.
                ASSERT_EQ(before, career_in_memory(match));
                ending.end(match);
                match.step_until([&] { return moment.reached(match.innings()); }, 600);
                // The pause is only of interest while the summary is still to come.
                ASSERT_FALSE(match.finished());
                pause_and_toggle_the_commentary(match);
                EXPECT_NE(career_in_memory(match).commentary, before.commentary);
                // All six values are compared, so the toggled option itself is also still absent
                // from the file, although memory already has it.
                EXPECT_EQ(career_in_file(match), before);

                if (retiring)
                    retire_through_the_menu(match);
                else
                    match.tap<btn_options_back>();
                match.await<menu_game_summary>(600);
                match.step(10);
                const CareerInFile after = career_in_file(match);
                EXPECT_EQ(after, career_in_memory(match));
                // Exactly one more: an end that was counted before the pause must not be counted
                // again by the summary.
                EXPECT_EQ(std::stoi(after.matches), std::stoi(before.matches) + 1);
                EXPECT_EQ(std::stoi(after.runs), std::stoi(before.runs) + match.innings().runs);
                EXPECT_EQ(std::stoi(after.last_runs), match.innings().runs);
                EXPECT_NE(after.commentary, before.commentary);
                // Retiring from an innings that is already decided must not turn its result into a
                // retirement.
                EXPECT_FALSE(match.innings().playerRetired);
            }
        }
    }
}

TEST(InningsEndSave, RetiringBeforeAnyVerdictWritesTheWholeEndWithWhatWasToggled)
{
    RunOutMatch match{playing(CHAL_SIXES, 99)};
    match.score(CARD_4, 2);
    pause_and_toggle_the_commentary(match);
    const CareerInFile toggled = career_in_file(match);
    retire_through_the_menu(match);
    // There is no waiting here: with no verdict pending, the summary has to be up as soon as the
    // second tap on the retire button is done.
    ASSERT_TRUE(match.world().exists<menu_game_summary>());
    const CareerInFile after = career_in_file(match);
    EXPECT_EQ(after, career_in_memory(match));
    EXPECT_EQ(after.commentary, toggled.commentary);
    // Two fours make 8, and the career's runs are also 8 because this save starts with none.
    EXPECT_EQ(after.last_runs, "8");
    EXPECT_EQ(after.runs, "8");
}

} // namespace
} // namespace kiv
