/*
 * Finishes a character's last series and checks how the game closes the career. `last_innings`
 * writes a save that lacks one match, `win_the_last_series` plays that match, and the tests then
 * follow the summary to the career rating or relaunch the game instead. Either way the character
 * must move into the hall of fame once, leaving an empty profile and a series counter back at 1.
 * The two counting helpers read the raw save and the objects in the room, so they see duplicates
 * as well as absences.
 */
#include "career/progression/hall_of_fame.h"
#include "career/progression/statistics.h"
#include "career/series/series.h"
#include "framework/util/strings.h"
#include "screens/summary/menu_career_summary.h"
#include "screens/summary_test_support.h"

namespace kiv {
namespace {

using namespace testing;

// Figures as they stand after the test's innings, not before it.
struct Career {
    int matches;
    int runs;
    int hundreds;
    int not_outs;
};

/// The last series, one win short, by a character whose figures this not-out innings of 20 runs makes `after`.
MatchOptions last_innings(const Career& after)
{
    // The figures {360, 20000, 45, 170} are stored as 359 matches, 19980 runs, 45 hundreds and 169
    // not-outs. The hundreds are not reduced because an innings of 20 adds none.
    const std::string profile = fmt::format("[2]\n3=40\n5={}\n6={}\n9={}\n27={}\n", after.matches - 1, after.runs - 20,
                                            after.hundreds, after.not_outs - 1);
    return {.save = series_save(maxSeries, 5, profile), .challenge = {.team = TEAM_AUSTRALIA, .type = CHAL_BASH_5}};
}

void win_the_last_series(SummaryMatch& match)
{
    // The innings is set to its end by hand. The 20 runs must equal what `last_innings` takes off,
    // or the career totals no longer reach `after`.
    match.innings().over = 5;
    match.innings().runs = 20;
    match.play_out();
}

int hall_entries_of(TestGame& game, std::string_view name)
{
    return static_cast<int>(std::ranges::count_if(HOF_SECTIONS, [&](Section section) {
        // Texts lie in the save within quotation marks, so the name is quoted before it is
        // compared.
        return game.saved(section, PROFILE_NAME) == fmt::format("\"{}\"", name);
    }));
}

int stars_shown(TestGame& game, Rating rating)
{
    return static_cast<int>(std::ranges::count_if(game.world().all<obj_tweener>(), [&](const obj_tweener& star) {
        // A star is told from other tweened pictures by both its height on the screen and the
        // picture of its rating.
        return star.y == 755 && star.sprite_index == rating_star(rating);
    }));
}

TEST(CareerSummary, FinishingTheLastSeriesOffersOnlyTheRatingThenRetiresTheCharacterInOneWrite)
{
    SummaryMatch match{last_innings({360, 20000, 45, 170})};
    win_the_last_series(match);
    menu_game_summary& summary = match.summary();
    EXPECT_TRUE(summary.seriesComplete);
    EXPECT_TRUE(summary.careerComplete);
    EXPECT_EQ(match.the<obj_summary_status>().large_text(), "career complete!");
    // The counter already stands past the last series while the character still exists; retirement
    // comes later, with the rating.
    EXPECT_EQ(match.saved(SECTION_SERIES, SERIES_NUMBER), std::to_string(maxSeries + 1));
    EXPECT_THAT(match.buttons(), ElementsAre("btn_summary_show_rating"));

    // History is switched on only here, so the single write counted below is the one that opening
    // the rating makes.
    match.storage.keeps_history = true;
    match.tap<btn_summary_show_rating>();
    const menu_career_summary& career = match.await<menu_career_summary>();
    EXPECT_EQ(match.the<obj_summary_status>().large_text(), "career rating");
    EXPECT_FALSE(match.world().exists<menu_game_summary>());
    EXPECT_EQ(career.rating, RATING_LEGENDARY);
    EXPECT_EQ(career.totalAttempts, 360);
    EXPECT_EQ(career.totalRuns, 20000);
    // Hall entry, cleared profile and reset series share one write, so a kill cannot leave the
    // save with only some of them.
    EXPECT_EQ(match.save_writes(), 1);
    EXPECT_EQ(hall_entries_of(match, "Ada"), 1);
    EXPECT_FALSE(scr_a_profile_exists(match.save()));
    EXPECT_EQ(match.saved(SECTION_SERIES, SERIES_NUMBER), "1");
    EXPECT_THAT(match.journal(Journal::Kind::achievement), Contains("ach_complete_a_career"));

    match.watch(6 * 60);
    EXPECT_TRUE(match.shows("\"" + casify("The woRld stopped to watch You bat") + "\""));
    EXPECT_TRUE(match.shows(casify("LegendaRY")));
    EXPECT_TRUE(match.shows("thank you you playing!"));
    EXPECT_EQ(stars_shown(match, RATING_LEGENDARY), 5);

    // A second start must find nothing left to retire; otherwise the hall would hold the name
    // twice.
    match.relaunch();
    EXPECT_EQ(hall_entries_of(match, "Ada"), 1);
    EXPECT_FALSE(scr_a_profile_exists(match.save()));
}

TEST(CareerSummary, StartingANewCareerLeadsToCharacterCreation)
{
    SummaryMatch match{last_innings({480, 8000, 12, 280})};
    win_the_last_series(match);
    match.buttons();
    match.tap<btn_summary_show_rating>();
    match.tap<btn_new_career>();
    match.step_until([&] { return match.world().room() == rm_profile_create; });
    EXPECT_EQ(match.times_played(SND_BUTTON_RELEASE), 0);
}

// The game is relaunched before the rating is opened, so the retirement has to happen at start-up.
// The second relaunch shows that it is not repeated there.
TEST(CareerSummary, AKillAfterTheSummarysWriteRetiresTheCharacterOnceAtTheNextStart)
{
    SummaryMatch match{last_innings({360, 20000, 45, 170})};
    win_the_last_series(match);
    match.relaunch();
    EXPECT_EQ(hall_entries_of(match, "Ada"), 1);
    EXPECT_EQ(match.saved(SECTION_SERIES, SERIES_NUMBER), "1");
    EXPECT_FALSE(scr_a_profile_exists(match.save()));
    match.relaunch();
    EXPECT_EQ(hall_entries_of(match, "Ada"), 1);
}

TEST(CareerSummary, GradesOnItsOwnScaleWhichDiffersFromTheHallOfFames)
{
    struct Case {
        Career career;
        Rating rating;
        Rating in_the_hall;
        std::vector<std::string> achievements;
    };
    // Runs over dismissals come to about 105.3, 100, 40 and 600. The first two rows swap their
    // ratings between the two scales, so using one scale in place of the other fails both.
    const Case cases[] = {
        {{360, 20000, 45, 170}, RATING_LEGENDARY, RATING_MASTERY, {"ach_get_rating_legendary"}},
        {{300, 14500, 30, 155}, RATING_MASTERY, RATING_LEGENDARY, {"ach_get_rating_mastery"}},
        {{480, 8000, 12, 280}, RATING_CLASSY, RATING_CLASSY, {}},
        {{501, 30000, 50, 451}, RATING_MASTERY, RATING_MASTERY, {"ach_get_rating_mastery"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.career.matches);
        SummaryMatch match{last_innings(each.career)};
        win_the_last_series(match);
        // Grading reads the profile, so it must come before the rating button is tapped, which
        // retires the character and clears that profile.
        const GradedCareer graded = grade_career_summary(match.save());
        EXPECT_EQ(graded.rating, each.rating);
        EXPECT_EQ(scr_profile_get_rating(match.save(), SECTION_PROFILE), each.in_the_hall);
        // With 501 matches the first statistic drops to the respectable medal, yet the career as a
        // whole is still rated mastery.
        if (each.career.matches > 500) {
            EXPECT_EQ(graded.statistics[0].medal, RATING_RESPECTABLE);
        }
        match.buttons();
        match.tap<btn_summary_show_rating>();
        match.await<menu_career_summary>();
        match.watch(6 * 60);
        // The rating's own number doubles as the number of stars, five for a legendary career.
        EXPECT_EQ(stars_shown(match, each.rating), each.rating);
        std::vector<std::string> ratings;
        // Finishing a career unlocks other achievements too, so only those for a rating are
        // compared. A classy career must unlock none of these.
        for (const std::string& name : match.journal(Journal::Kind::achievement))
            if (name.starts_with("ach_get_rating"))
                ratings.push_back(name);
        EXPECT_EQ(ratings, each.achievements);
    }
}

} // namespace
} // namespace kiv
