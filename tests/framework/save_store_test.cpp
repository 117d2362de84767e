/*
 * Checks that the save file survives first launches, odd values, damage and failing storage. Tests
 * change values in memory through mat_dataset_set and reach the file through mat_dataset_rw_all or
 * a relaunch. They then compare the file's text, read by saved, with the values in memory, because
 * the two may differ between passes. The storage is a fake held in memory, whose flags make reads
 * or writes fail and which can keep a history of its writes.
 */
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using testing::HasSubstr;

const std::string FILE_NAME{SAVE_FILE};
const std::string DAMAGED_NAME{DAMAGED_SAVE_FILE};

// Setting a value touches memory alone; the pass that follows brings it to the file, unless a
// batch is open or the store may not write.
void save_runs(TestGame& game, int runs)
{
    mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_RUNS, runs);
    mat_dataset_rw_all(game.save());
}

TEST(SaveStore, AFirstLaunchWritesThePlainDefaults)
{
    TestGame desktop;
    // Names are written in quotes, so an empty one shows as two quote characters and not as
    // nothing.
    EXPECT_EQ(desktop.saved(SECTION_PROFILE, PROFILE_NAME), "\"\"");
    EXPECT_EQ(desktop.saved(SECTION_SERIES, SERIES_NUMBER), "1");
    EXPECT_EQ(desktop.saved(SECTION_HOF_6, PROFILE_TEAM), "-4");
    EXPECT_EQ(desktop.saved(SECTION_ACHIEVEMENTS, std::string{"ACH_PROGRESS_50_50S"}), "0");
    EXPECT_EQ(desktop.saved(SECTION_OPTIONS, OPTION_VIBRATE), "0");
    EXPECT_EQ(TestGame{{.device = Device::ios}}.saved(SECTION_OPTIONS, OPTION_VIBRATE), "1");
    EXPECT_FALSE(desktop.storage.files.contains(DAMAGED_NAME));
}

TEST(SaveStore, EveryNameAndNumberReadsBackAsWritten)
{
    TestGame game;
    // Each name holds something the file format could misread: bare digits, quotes, a key and a
    // heading, a comment sign, letters beyond ASCII, or a lone backslash.
    for (const std::string name : {"007", "\"", "\"Ace\"", " a=b; [2] ", ";x", "Zoë 山田", "<<<END", "\\"}) {
        mat_dataset_set(game.save(), SECTION_PROFILE, PROFILE_NAME, name);
        mat_dataset_set(game.save(), SECTION_SERIES, SERIES_TARGET, 23.57);
        save_runs(game, 12'000'000);
        game.relaunch();
        EXPECT_EQ(mat_dataset_get_text(game.save(), SECTION_PROFILE, PROFILE_NAME), name);
        EXPECT_EQ(mat_dataset_get(game.save(), SECTION_SERIES, SERIES_TARGET), 23.57);
        // A large number must be written out in full, with no exponent or decimals.
        EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), "12000000");
    }
    EXPECT_FALSE(game.storage.files.contains(DAMAGED_NAME));
}

TEST(SaveStore, ReadsAHandWrittenFileAndKeepsKeysItDoesNotKnow)
{
    // The text has a byte order mark, Windows line ends, blanks around an equals sign and a quoted
    // number with decimals. None of these counts as damage, so no copy is made below.
    TestGame game{{}, "\xef\xbb\xbf; mine\r\n[2]\r\n0 = Ada Lee\r\n6=\"1250.000000\"\r\n999=kept\r\n[mod]\r\nx=1"};
    EXPECT_EQ(mat_dataset_get_text(game.save(), SECTION_PROFILE, PROFILE_NAME), "Ada Lee");
    EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), "1250");
    EXPECT_EQ(game.saved(SECTION_PROFILE, 999), "kept");
    // A section the game does not know is written back too, now with plain line ends.
    EXPECT_THAT(game.storage.files[FILE_NAME], HasSubstr("[mod]\nx=1"));
    EXPECT_FALSE(game.storage.files.contains(DAMAGED_NAME));
}

TEST(SaveStore, ADamagedValueTakesItsDefaultAndTheRestIsKeptWithACopy)
{
    using namespace std::string_literals;
    // Each row gives the damaged text, the place it spoils and the default expected there. The row
    // with zero bytes needs the s suffix, as a plain literal would be cut at the first of them.
    const std::tuple<std::string, Section, int, std::string> cases[] = {
        {"[2]\n5=many", SECTION_PROFILE, PROFILE_MATCHES, "0"},
        {"[2]\n5=-3", SECTION_PROFILE, PROFILE_MATCHES, "0"},
        {"[2]\n4=nan", SECTION_PROFILE, PROFILE_XP, "0"},
        {"[2]\n3=0", SECTION_PROFILE, PROFILE_LEVEL, "1"},
        {"[2]\n2=11", SECTION_PROFILE, PROFILE_TEAM, "-4"},
        {"[2]\n1=1.5", SECTION_PROFILE, PROFILE_SKIN, "-4"},
        {"[2]\n0=\xff\xfe", SECTION_PROFILE, PROFILE_NAME, "\"\""},
        {"[3]\n12=15", SECTION_SERIES, SERIES_TYPE, "-4"},
        {"[3]\n18=inf", SECTION_SERIES, SERIES_TARGET, "-4"},
        {"[2]\n5=1\0\0\0"s, SECTION_PROFILE, PROFILE_MATCHES, "0"},
        {"[2]\n[4\n5=9", SECTION_PROFILE, PROFILE_MATCHES, "0"},
    };
    for (const auto& [damage, section, key, fallback] : cases) {
        SCOPED_TRACE(damage);
        // The good value comes after the damage under a second [2] heading, so reading must go on
        // past the fault and join the repeated section to the first.
        const std::string file = damage + "\n[2]\n6=1250\n";
        TestGame game{{}, file};
        EXPECT_EQ(game.saved(section, key), fallback);
        EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), "1250");
        // The copy must equal the file as it was found, byte for byte, not the repaired version.
        EXPECT_EQ(game.storage.files[DAMAGED_NAME], file);
    }
}

TEST(SaveStore, AFileThatCannotBeReadIsNeverOverwritten)
{
    TestGame game;
    save_runs(game, 1250);
    game.storage.reads_fail = true;
    testing::internal::CaptureStderr();
    game.relaunch();
    // Storage works again before the save, so the old 1250 survives only because the store
    // remembers that its file could not be read.
    game.storage.reads_fail = false;
    save_runs(game, 3);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("data2.ini"));
    EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), "1250");
}

TEST(SaveStore, AFailedWriteIsReportedAndTheNextSavePointTriesAgain)
{
    TestGame game;
    // With the file gone and writes failing, the relaunch and the save leave nothing stored; the
    // 40 exists in memory alone.
    game.storage.files.clear();
    game.storage.writes_fail = true;
    testing::internal::CaptureStderr();
    game.relaunch();
    save_runs(game, 40);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot write"));
    game.storage.writes_fail = false;
    // Nothing is set or saved by hand here: one frame must be enough to bring the waiting 40 to
    // the file.
    game.step();
    EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), "40");
}

TEST(SaveStore, ABatchIsOneWriteAndAnUnchangedPassIsNone)
{
    TestGame game;
    game.storage.keeps_history = true;
    {
        const SaveBatch outer{game.save()};
        save_runs(game, 1);
        {
            const SaveBatch inner{game.save()};
            save_runs(game, 2);
        }
        // The inner batch has ended, but the outer one is still open, so nothing may be written
        // yet.
        EXPECT_THAT(game.storage.history, testing::IsEmpty());
    }
    // The same value again must add no write, which leaves the one made when the outer batch
    // closed.
    save_runs(game, 2);
    EXPECT_EQ(game.storage.history.size(), 1U);
    EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), "2");
}

TEST(SaveStore, DeletingTheFileResetsMemoryAtTheNextPass)
{
    TestGame game{{}, "[2]\n6=1250\n"};
    mat_dataset_delete(game.save());
    // Deleting removes the file only; memory keeps 1250 until the next pass finds no file and
    // returns to the defaults.
    EXPECT_EQ(mat_dataset_get(game.save(), SECTION_PROFILE, PROFILE_RUNS), 1250);
    mat_dataset_rw_all(game.save());
    EXPECT_EQ(mat_dataset_get(game.save(), SECTION_PROFILE, PROFILE_RUNS), 0);
    EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), "0");
}

} // namespace
} // namespace kiv
