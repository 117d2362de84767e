/*
 * Drives the achievement and leaderboard services through a simulated game and reads back what
 * they left in the journal, the messages and the save. Each case builds its own ServiceGame, which
 * has emptied the room and run 30 frames before the case acts, and `game.post` turns a name and an
 * amount into the entry expected under that device's id. A relaunch starts the journal afresh but
 * keeps the save, so entries have to be gathered before it.
 */
#include "career/specials/inventory.h"
#include "services/achievements/achievements.h"
#include "services/achievements/leaderboards.h"
#include "services/service_test_support.h"

#include <set>

namespace kiv {
namespace {

using namespace testing;

TEST(Achievements, EachHasAnIdOfItsOwnOnEveryDeviceAndOneWithoutIsLeftOut)
{
    for (const Device device : DEVICES) {
        ServiceGame game{device};
        for (int each = ach_complete_first_series; each <= ach_50_50s; ++each)
            mat_achievement_unlock(game.world(), static_cast<Achievement>(each));
        // The set folds repeated ids together, so a size of 27 on a phone means 27 different ids.
        // The length of the plain list would not show two achievements sharing one.
        const auto ids = game.journal(Journal::Kind::achievement);
        EXPECT_THAT(std::set(ids.begin(), ids.end()), SizeIs(device == Device::desktop ? 17 : 27));
        EXPECT_FALSE(game.world().exists<par_ach>());
    }

    ServiceGame game{Device::android};
    // The id is emptied before the restart because the achievement objects are made again there.
    // The one without an id gets no object, which leaves 27 - 1 = 26.
    game.host().settings.android_service_ids["ach_score_200"].clear();
    game.world().restart();
    game.step();
    EXPECT_EQ(game.world().count<par_ach>(), 26);
}

TEST(Achievements, AnInstantOneIsPostedOnceARun)
{
    for (const Device device : DEVICES) {
        ServiceGame game{device};
        // Within one run the second unlock adds no entry, yet the second pass expects a post
        // again: what holds back repeats does not outlast a relaunch.
        for (int run = 0; run < 2; ++run, game.relaunch()) {
            mat_achievement_unlock(game.world(), ach_hit_28_in_over);
            mat_achievement_unlock(game.world(), ach_hit_28_in_over);
            mat_dataset_rw_all(game.save());
            EXPECT_THAT(game.posts(Journal::Kind::achievement), ElementsAre(game.post("ach_hit_28_in_over", 100)));
            // The comparison serves as the vector's length: one message on the desktop, none on a
            // phone.
            EXPECT_EQ(game.messages(), std::vector<std::string>(device == Device::desktop, "HIT_28_IN_OVER unlocked"));
        }
    }
}

TEST(Achievements, ACountedOneKeepsItsProgressAndPostsAsEachServiceWants)
{
    // The totals run 290, 999, 1299 towards a goal of 1000. Android is sent each increment as it
    // is, iOS the percentage reached, rounded down and capped: 29, 99 (from 99.9), 100.
    const std::pair<Device, std::vector<int>> cases[] = {
        {Device::desktop, {}}, {Device::android, {290, 709, 300}}, {Device::ios, {29, 99, 100}}};
    for (const auto& [device, amounts] : cases) {
        ServiceGame game{device};
        std::vector<std::string> posted;
        for (const int runs : {290, 709, 300}) {
            // Relaunching before each increment means the earlier runs can come only from the
            // save.
            game.relaunch();
            mat_dataset_inc(game.save(), SECTION_PROFILE, PROFILE_RUNS, runs);
            mat_achievement_increment(game.world(), ach_1000_career_runs, runs);
            mat_dataset_rw_all(game.save());
            std::ranges::copy(game.posts(Journal::Kind::achievement), std::back_inserter(posted));
            EXPECT_EQ(game.world().count<par_ach>(), runs == 300 ? 26 : 27);
        }
        // Stops the case on a wrong count, since the loop below would otherwise index past the end
        // of `posted`.
        ASSERT_EQ(posted.size(), amounts.size());
        for (std::size_t i = 0; i < amounts.size(); ++i)
            EXPECT_EQ(posted[i], game.post("ach_1000_career_runs", amounts[i]));
    }
}

TEST(Achievements, WithoutAConnectionThePostIsLostButTheProgressIsSaved)
{
    ServiceGame game{Device::android, {.network = false}};
    mat_achievement_increment(game.world(), ach_use_20_specials, 3);
    game.clear_room();
    EXPECT_THAT(game.journal(Journal::Kind::achievement), IsEmpty());
    EXPECT_EQ(game.saved(SECTION_ACHIEVEMENTS, std::string{"ACH_PROGRESS_USE_20_SPECIALS"}), "3");
}

TEST(Achievements, TheNinthKindOfCardCompletesTheCollection)
{
    ServiceGame game{Device::ios};
    for (const SpecialKind kind : OWNABLE_SPECIALS) {
        // Checked before each card is added, so this covers the collection from no kinds up to one
        // short of complete.
        EXPECT_THAT(game.journal(Journal::Kind::achievement), IsEmpty());
        scr_inc_special_card(game.world(), kind);
    }
    EXPECT_THAT(game.journal(Journal::Kind::achievement), ElementsAre("ach_unlock_all_specials"));
}

TEST(Leaderboards, PostOnlyScoresAboveZeroAndShowTheBestAfterARelaunch)
{
    for (const Device device : DEVICES) {
        ServiceGame game{device, {}, "[2]\n6=310\n7=80\n777=64\n"};
        post_leaderboards(game.world());
        EXPECT_THAT(game.posts(Journal::Kind::leaderboard),
                    ElementsAre(game.post("kiv_lead_most_runs", 310), game.post("kiv_lead_challenge_score", 80),
                                game.post("kiv_over_bash", 64)));
        // Both values become 101, which is below the best career runs of 310 but above the best
        // score of 80. The list shown later therefore keeps 310 and moves to 101.
        mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_RUNS, 101);
        mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_HIGH_SCORE, 101);
        post_leaderboards(game.world());

        game.relaunch();
        show_leaderboards(game.world());
        EXPECT_THAT(game.messages(),
                    ElementsAre(EndsWith(
                        "Most career runs: 310\nHighest score: 101\nBest 20 Rura Reda: 64\nMost hundreds: -")));
    }
}

TEST(Leaderboards, AreOutOfReachWithoutAConnection)
{
    for (const Device phone : PHONES) {
        ServiceGame game{phone, {.network = false}, "[2]\n6=310\n"};
        post_leaderboards(game.world());
        show_leaderboards(game.world());
        EXPECT_THAT(game.journal(Journal::Kind::leaderboard), IsEmpty());
        EXPECT_THAT(game.messages(), ElementsAre(HasSubstr("cannot be reached")));
    }
}

} // namespace

} // namespace kiv
