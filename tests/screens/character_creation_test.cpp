/*
 * Drives the character creation screen with a simulated keyboard, taps and drags. The screen goes
 * in steps, first a name, then a skin, then a team's flag, and only then does the create button
 * work. The helpers of `Creation` build on each other in that order: `create_character` calls
 * `reach_the_flags`, which calls `enter_name`. The tests check what each step lets through, what
 * reaches the save and the journal, and which room follows.
 */
#include "career/teams/team_queue.h"
#include "framework/screen/anchors.h"
#include "screens/profile/btn_char_skin.h"
#include "screens/profile/flag_strip.h"
#include "screens/profile/name_bar.h"
#include "screens/profile/player_name.h"
#include "screens/start/start_buttons.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kiv {
namespace {

// A default device, a tall phone and a squarer tablet at 30 frames a second, for the tests whose
// outcome must not depend on layout or frame rate.
const HeadlessOptions DEVICES[] = {
    {},
    {.device = Device::android, .display = Size{1080, 2400}},
    {.device = Device::ios, .display = Size{1536, 2048}, .room_speed = 30},
};

class Creation : public TestGame {
public:
    explicit Creation(const HeadlessOptions& options = {}) : TestGame{options} { enter(rm_profile_create); }

    // Gives the live keyboard state rather than a copy, so a test can also hide the keyboard by
    // writing to `visible`.
    Keyboard& keyboard() { return host().input.keyboard; }

    void await_keyboard()
    {
        step_until([this] { return keyboard().visible; });
    }

    void enter_name(std::string_view name)
    {
        await_keyboard();
        type(name);
        press_key(Key::enter);
        // Leaves time for the skins to appear. The test of an empty name relies on the same wait
        // to show that they do not.
        step(80);
    }

    // Skins are numbered from 0 in the order of the world, and `number` must be below their count.
    btn_char_skin& skin(int number) { return *std::ranges::next(world().all<btn_char_skin>().begin(), number); }

    obj_flag_scroll& flag(Team team)
    {
        const auto flags = world().all<obj_flag_scroll>();
        // The team must have a flag on the strip, since the result is used without a check for the
        // end.
        return *std::ranges::find(flags, team, &obj_flag_scroll::team);
    }

    void reach_the_flags(std::string_view name = "Asha")
    {
        enter_name(name);
        // Skin 1 is the one that the journal entry and the save are later expected to name.
        tap(skin(1));
        step(60);
    }

    void create_character()
    {
        reach_the_flags();
        tap(flag(TEAM_INDIA));
        tap<btn_create_char>();
    }
};

TEST(PlayerName, KeepsEighteenWholeCharactersAndNothingThatBreaksALine)
{
    // The cut to 18 characters comes before the cleaning: in the third row the # takes one of the
    // 18 places, so only 17 letters remain. An é counts as one character although it takes two
    // bytes. A backslash goes when it stands before # or a slash, but a lone slash or backslash
    // stays, as in the last row.
    const std::pair<std::string_view, std::string_view> CASES[] = {
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqr"},
        {"abcdefghijklmnopqéé", "abcdefghijklmnopqé"},
        {"#abcdefghijklmnopqr", "abcdefghijklmnopq"},
        {"a\\#b#c\nd\re\\/f", "abcdef"},
        {"a\tb\xff\x7f\xc3", "ab"},
        {"O'Neil a/b\\c", "O'Neil a/b\\c"},
    };
    for (const auto& [typed, kept] : CASES)
        EXPECT_EQ(scr_sanitize_player_name(typed), kept);
}

TEST(CharacterCreation, ThreeStepsMakeACharacterOnEveryDevice)
{
    for (const HeadlessOptions& device : DEVICES) {
        Creation game{device};
        game.create_character();
        EXPECT_EQ(game.world().room(), rm_pregame);
        // The chosen team must be out of the queue of opponents, or the player could meet his own
        // side.
        EXPECT_EQ(std::ranges::count(game.world().state<OpponentQueue>().teamQueue, TEAM_INDIA), 0);
        const auto& journal = game.host().journal.entries;
        const auto event = std::ranges::find(journal, "CreateCharacter", &RecordingJournal::Entry::name);
        ASSERT_NE(event, journal.end());
        EXPECT_EQ(event->value, Journal::Value{"UserTeam,India,UserSkin,1"});

        // After a relaunch the values come from what was stored, not from objects left over from
        // the screen.
        game.relaunch();
        EXPECT_EQ(mat_dataset_get_text(game.save(), SECTION_PROFILE, PROFILE_NAME), "Asha");
        EXPECT_EQ(scr_get_player_skin(game.save()), 1);
        EXPECT_EQ(scr_get_player_team(game.save()), TEAM_INDIA);
    }
}

TEST(CharacterCreation, TheCreateButtonIsDeadUntilTheLastStepAndRefusesAClearedName)
{
    Creation game;
    // A name of one letter, so that the single backspace below empties it.
    game.reach_the_flags("A");
    const int clicks = game.times_played(SND_BUTTON_RELEASE);
    game.tap<btn_create_char>();
    // The unchanged count of release sounds shows that the tap was ignored: no flag has been
    // chosen yet.
    EXPECT_EQ(game.times_played(SND_BUTTON_RELEASE), clicks);

    game.tap(game.flag(TEAM_ENGLAND));
    // Going back to the first step keeps the chosen flag, so the refusal that follows is due to
    // the missing name alone.
    game.tap<btn_create_char_step_1>();
    game.press_key(Key::backspace);
    game.tap<btn_create_char>();
    EXPECT_EQ(game.journal(Journal::Kind::message), std::vector<std::string>{"Please enter a character name"});
    game.dismiss_messages();
    EXPECT_EQ(game.world().room(), rm_profile_create);
    EXPECT_EQ(scr_get_player_team(game.save()), std::nullopt);
}

TEST(CharacterCreation, ANameThatIsEmptyOnceCleanedOpensNothing)
{
    Creation game;
    game.enter_name("###");
    EXPECT_FALSE(game.world().exists<btn_char_skin>());
}

TEST(CharacterCreation, APhonesKeyboardEndsTheEntryByALineBreakOrByHiding)
{
    for (const bool hidden : {false, true}) {
        Creation game{{.device = Device::android}};
        game.await_keyboard();
        game.type("Asha");
        // Typing by itself must not end the entry on a phone.
        EXPECT_FALSE(game.world().exists<btn_char_skin>());
        if (hidden)
            game.keyboard().visible = false;
        // In the hidden case nothing is typed, so the vanished keyboard alone has to end the
        // entry.
        game.type(hidden ? "" : "\n");
        EXPECT_TRUE(game.world().exists<btn_char_skin>());
        EXPECT_FALSE(game.keyboard().visible);
        EXPECT_TRUE(game.shows("Asha"));
    }
}

TEST(CharacterCreation, TheWidestNameStaysInItsField)
{
    Creation game;
    game.enter_name(std::string(25, 'W'));
    EXPECT_TRUE(game.shows(std::string(18, 'W')));
    // Eighteen of the letter W are about the widest name that can be kept, so narrower ones fit as
    // well.
    EXPECT_LT(game.the<text_char_create_name>().image_box().width(), 1000);
}

TEST(CharacterCreation, ASecondChoiceTakesTheTickAndDimsTheFirst)
{
    Creation game;
    game.reach_the_flags();
    game.tap(game.skin(2));
    game.tap(game.flag(TEAM_INDIA));
    game.tap(game.flag(TEAM_ENGLAND));
    game.step(20);
    // `reach_the_flags` had already chosen skin 1, so both rows have now seen a second choice, and
    // each may hold only one tick.
    EXPECT_TRUE(game.skin(2).selected && game.flag(TEAM_ENGLAND).selected);
    EXPECT_FALSE(game.skin(1).selected || game.flag(TEAM_INDIA).selected);
    EXPECT_DOUBLE_EQ(game.skin(1).image_alpha, 0.3);
    EXPECT_DOUBLE_EQ(game.flag(TEAM_INDIA).image_alpha, 0.5);
    EXPECT_EQ(game.world().count<obj_flag_scroll>(), 10);
}

TEST(CharacterCreation, ADragIsNotAChoice)
{
    // A finger that moves 20 units before lifting still taps the flag, while 40 units count as a
    // scroll and must leave it unselected.
    for (const auto& [carried, chosen] : {std::pair{20, true}, {40, false}}) {
        Creation game{{.device = Device::android}};
        game.reach_the_flags();
        const obj_flag_scroll& flag = game.flag(TEAM_INDIA);
        game.drag({flag.x, flag.y}, {flag.x - carried, flag.y}, 10);
        EXPECT_EQ(flag.selected, chosen) << carried;
    }
}

TEST(CharacterCreation, TheLastFlagCanBeDraggedIntoViewOnEveryDevice)
{
    for (const HeadlessOptions& device : DEVICES) {
        Creation game{device};
        game.reach_the_flags();
        const obj_flag_scroll& last = game.flag(TEAM_WEST_INDIES);
        const double resting = last.x;
        // A drag at the height of the skins must leave the strip of flags where it is.
        game.drag({X2 - 50, game.skin(0).y}, {X2 - 350, game.skin(0).y}, 10);
        EXPECT_EQ(last.x, resting);

        // Ten units below the top edge of a flag lies within the strip, so this drag does scroll
        // it.
        const double flag_top = last.hit_box().top + 10;
        game.drag({X2 - 50, flag_top}, {X1 + 50, flag_top}, 10);
        game.step(90);
        // The strip must come to rest with the last flag at the same place on each device,
        // whatever the shape of its display.
        EXPECT_NEAR(last.x, 1095, 1);
    }
}

TEST(CharacterCreation, ReturnsToTheCharactersScreenOnlyWhenThatWasTheErrand)
{
    // Opening creation from the button for the characters screen is an errand that ends back
    // there. Turning back drops the errand, so a creation started afterwards from the start button
    // leads to the match instead.
    for (const bool turned_back : {false, true}) {
        Creation game{{.device = Device::android}};
        game.enter(rm_startscreen);
        game.tap<btn_screen_start_profile>();
        if (turned_back) {
            game.await_keyboard();
            game.tap<btn_create_char_back>();
            EXPECT_FALSE(game.keyboard().visible);
            game.tap<btn_start_screen>();
        }
        game.create_character();
        EXPECT_EQ(game.world().room(), turned_back ? rm_pregame : rm_characters);
    }
}

} // namespace
} // namespace kiv
