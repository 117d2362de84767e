/*
 * Opens the screen of stored characters on saves written by hand and reads back its cards, texts
 * and buttons. `Characters::store` fills one slot of the save, `open` enters the room and lets it
 * settle, `swipe` turns the pages and `centred` tells which slot's card is in the middle. The
 * tests cover the figures on a card, the paging between filled slots, and the back and reset
 * buttons.
 */
#include "career/teams/team.h"
#include "framework/screen/anchors.h"
#include "screens/characters/menu_characters.h"
#include "screens/characters/obj_characters_scroll.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kiv {
namespace {

class Characters : public TestGame {
public:
    using TestGame::TestGame;

    // Writes a name, a team and one match as a minimum. `figures` is written last, so it can
    // replace these defaults, as a test does to take the team away.
    void store(Section section, const std::string& name, std::initializer_list<std::pair<int, int>> figures = {})
    {
        mat_dataset_set(save(), section, PROFILE_NAME, name);
        mat_dataset_set(save(), section, PROFILE_TEAM, TEAM_INDIA);
        mat_dataset_set(save(), section, PROFILE_MATCHES, 1);
        for (const auto& [key, value] : figures)
            mat_dataset_set(save(), section, key, value);
    }

    void open()
    {
        enter(rm_characters);
        step(100);
    }

    // A negative distance moves the finger to the left and brings on the next card. Fewer frames
    // over the same distance make a faster flick.
    void swipe(double distance, int frames, double y = YC)
    {
        drag({XC - distance / 2, y}, {XC + distance / 2, y}, frames);
        // Lets the cards come to rest, since `centred` accepts only a card that stands on the
        // middle.
        step(120);
    }

    // Empty while no card stands within 0.01 of the middle, for instance during a turn.
    std::optional<Section> centred()
    {
        for (const obj_character& card : world().all<obj_character>())
            if (std::abs(card.x - XC) < 0.01)
                return card.section;
        return {};
    }
};

TEST(CharactersScreen, ShowsTheCurrentCharactersFiguresWithoutRatingOrDots)
{
    Characters game;
    game.store(SECTION_PROFILE, "Asha",
               {{PROFILE_LEVEL, 13},
                {PROFILE_MATCHES, 41},
                {PROFILE_RUNS, 1234},
                {PROFILE_HIGH_SCORE, 108},
                {PROFILE_HIGH_SCORE_NOT_OUT, 1},
                {PROFILE_HUNDREDS, 2},
                {PROFILE_FIFTIES, 7},
                {PROFILE_NOT_OUTS, 11},
                {PROFILE_DUCKS, 3}});
    game.open();
    // The average is runs over dismissals: 1234 / (41 - 11) = 41.13. The star on 108 comes from
    // the flag for a not-out high score.
    const std::vector<std::string> rows{"mat",   "41", "Runs", "1234", "avg",     "41.13", "highest", "108*",
                                        "100's", "2",  "50's", "7",    "not out", "11",    "3"};
    const std::vector<std::string> texts = game.texts();
    // The texts must follow one another without a gap, so a figure under the wrong heading fails
    // the test.
    EXPECT_FALSE(std::ranges::search(texts, rows).empty());
    // The level is shown one lower than it is stored, 13 becoming 12.
    EXPECT_TRUE(game.shows("Asha") && game.shows("12") && game.shows("level 12"));
    EXPECT_FALSE(game.shows("Respectable") || game.shows_picture("spr_profiles_dot_on"));

    // With a single card there is no page to turn to, so it must spring back to the middle.
    game.swipe(-700, 10);
    EXPECT_EQ(game.centred(), SECTION_PROFILE);
}

TEST(CharactersScreen, PagesThroughTheFilledSlotsOnEveryDisplay)
{
    const HeadlessOptions DEVICES[] = {
        {},
        {.device = Device::android, .display = Size{1080, 2400}},
        {.device = Device::ios, .display = Size{1536, 2048}},
    };
    for (const HeadlessOptions& device : DEVICES) {
        Characters game{device};
        // The slots between the first and fourth hall entries stay empty, and paging has to pass
        // over them.
        for (const Section section : {SECTION_PROFILE, SECTION_HOF_1, SECTION_HOF_4})
            game.store(section, "Asha");
        game.open();
        EXPECT_EQ(game.centred(), SECTION_PROFILE);
        // A swipe this near the top misses the cards and must not turn the page.
        game.swipe(-800, 10, Y1 + 190);
        EXPECT_EQ(game.centred(), SECTION_PROFILE);
        // A flick turns the page although the finger lifts nearer the old one.
        game.swipe(-480, 5);
        EXPECT_EQ(game.centred(), SECTION_HOF_1);
        EXPECT_TRUE(game.shows("Respectable") && game.shows_picture("spr_profiles_dot_on"));
        game.swipe(-800, 20);
        // One swipe already reaches the last card; the second shows that paging stops there.
        game.swipe(-800, 20);
        EXPECT_EQ(game.centred(), SECTION_HOF_4);
        game.swipe(800, 20);
        EXPECT_EQ(game.centred(), SECTION_HOF_1);
        EXPECT_EQ(game.journal(Journal::Kind::missing), std::vector<std::string>{});
    }
}

TEST(CharactersScreen, ALongNameIsSqueezedInUnderTheLevel)
{
    // Eighteen characters is the longest name that character creation keeps.
    const std::string name(18, 'w');
    Characters game;
    game.store(SECTION_PROFILE, name, {{PROFILE_LEVEL, 45}});
    game.open();
    const auto texts = game.host().renderer.texts();
    const auto written = std::ranges::find(texts, name, &RecordingRenderer::ShownText::text);
    const auto level = std::ranges::find(texts, "44", &RecordingRenderer::ShownText::text);
    ASSERT_TRUE(written != texts.end() && level != texts.end());
    // Heights grow downwards, so the name's top edge must not lie above the bottom edge of the
    // level.
    EXPECT_GE(written->bounds.top, level->bounds.bottom);
}

TEST(CharactersScreen, ACharacterWithoutATeamHasNoCardAndBackStillWorks)
{
    Characters game;
    game.store(SECTION_PROFILE, "Asha", {{PROFILE_TEAM, STORED_NONE}});
    game.open();
    EXPECT_FALSE(game.shows("Asha"));
    EXPECT_FALSE(game.world().exists<btn_reset_data>());
    game.tap<btn_profiles_back>();
    // `step_until` gives the number of frames it took, so this also fixes how long leaving the
    // screen lasts.
    EXPECT_EQ(game.step_until([&] { return game.world().room() == rm_startscreen; }), 30);
}

TEST(CharactersScreen, TheResetButtonWipesTheSaveAndRestarts)
{
    // The reset button is there in a development build; the test before this one finds none in a
    // default build.
    Characters game{{.profile = BuildProfile::development}};
    game.store(SECTION_PROFILE, "Asha");
    game.open();
    game.tap<btn_reset_data>();
    EXPECT_EQ(game.world().room(), rm_init);
    EXPECT_EQ(mat_dataset_get_text(game.save(), SECTION_PROFILE, PROFILE_NAME), "");
}

} // namespace
} // namespace kiv
