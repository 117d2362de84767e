/*
 * Drives the shared screen code frame by frame and checks what comes out: menus, room transitions,
 * pausing, tween presets, cached text, sound, and the string and drawing helpers. Apart from the
 * string and drawing cases, which call plain functions, each case builds its own TestGame, puts
 * instances or sounds into its world, steps it, and then reads the instances, the texts shown or
 * the journal. Expected frame counts follow from a duration and the room speed, so 0.5 s is 30
 * frames at 60 frames a second, and a shift of one frame in the timing fails a test.
 */
#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/text/cached_text.h"
#include "framework/ui/ctr_pause.h"
#include "framework/ui/menu.h"
#include "framework/ui/presets.h"
#include "framework/ui/transition.h"
#include "framework/util/drawing.h"
#include "framework/util/strings.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using testing::ElementsAre;

class menu_first final : public par_menu {};
class menu_second final : public par_menu {};

TEST(Menu, HandsOverOnceWhenItsSlowestItemHasLeft)
{
    TestGame game;
    game.clear_room();
    menu_first& menu = create<menu_first>(game.world());
    menu.mat_menu_tweener_create(0, 0, {}, "title");
    menu.mat_menu_button_create<par_button>(0, 0).mat_btn_define_tween_style(par_button::STYLE_EXIT,
                                                                             {Ease::linear, 25_frames});
    // A button destroyed before the handover must not be waited for, or the menu would never see
    // all of its items gone.
    menu.mat_menu_button_create<par_button>(0, 0).destroy();
    // Made with the menu as its creator but not through the menu's own method, so the menu does
    // not wait for it. It outlives the menu and goes only because its creator is gone.
    const Handle<obj_tweener> unlisted = mat_tweener_create(menu, 0, 0, {});

    mat_menu_goto(game.world(), object<menu_second>);
    // The slowest listed item is the button with the 25-frame exit, so the next menu appears on
    // frame 25.
    EXPECT_EQ(game.step_until([&] { return game.world().exists<menu_second>(); }), 25);
    EXPECT_FALSE(game.world().exists<menu_first>());
    // The same 11 frames as in the AnimatedElement test below at 60 frames a second: 2 steps there
    // and then 9 more.
    EXPECT_EQ(game.step_until([&] { return !unlisted; }), 11);
    EXPECT_EQ(game.world().count<menu_second>(), 1);
}

TEST(Transition, ChangesRoomOnceAndFadesOutInTheNewOneAtBothSpeeds)
{
    // Both speeds take the same time on the clock: 21 + 19 = 40 frames at 60 and 11 + 9 = 20
    // frames at 30 are each two thirds of a second.
    for (const auto& [speed, to_room, to_end] : {std::tuple{60, 21, 19}, {30, 11, 9}}) {
        TestGame game{{.room_speed = speed}};
        game.clear_room();
        scr_transition_to(game.world(), rm_startscreen);
        // A second request while the first is under way must not start another transition, which
        // the count of 1 after the room change confirms.
        scr_transition_to(game.world(), rm_startscreen);
        EXPECT_EQ(game.step_until([&] { return game.world().room() == rm_startscreen; }), to_room);
        EXPECT_EQ(game.world().count<obj_transition>(), 1);
        EXPECT_EQ(game.step_until([&] { return !game.world().exists<obj_transition>(); }), to_end);
    }
}

TEST(Pause, HoldsEventsAndCommentaryAndHidesAllButAnimatedElements)
{
    TestGame game;
    game.clear_room();
    World& world = game.world();
    text_static& label = scr_text_create<text_static>(world, 768, 1000);
    label.myText = "label";
    mat_tweener_create(label, 768, 1200, {}, "element");
    // Due after 5 frames, so 100 paused frames would be ample for it to fire if the pause did not
    // hold it.
    mat_event_create<eve_sound_play>(world, 5, QUEUED, SND_DEAL);
    mat_sound_queue_add(world, SND_VO_DRS);

    game.the<ctr_pause>().pause();
    game.step(100);
    EXPECT_TRUE(game.shows("element"));
    EXPECT_FALSE(game.shows("label"));
    EXPECT_THAT(game.journal(Journal::Kind::sound), testing::IsEmpty());

    game.the<ctr_pause>().resume();
    game.step(6);
    EXPECT_TRUE(game.shows("label"));
    // The waiting commentary comes first, because the event still has its delay to run after the
    // resume.
    EXPECT_THAT(game.journal(Journal::Kind::sound), ElementsAre("SND_VO_DRS", "SND_DEAL"));
}

class obj_prop final : public Instance {};

/// The lowest and highest values that a property took over some frames, and where it ended.
struct Trace {
    // The bounds start far outside any value used here, so the first sample replaces both of them.
    double lowest = 1e9;
    double highest = -1e9;
    double last = 0;
    int last_moved = 0;
};

// The property is taken by reference and read again after each step, so its instance must live
// through the whole trace.
Trace trace(TestGame& game, const double& property, int frames)
{
    Trace seen;
    for (int frame = 1; frame <= frames; ++frame) {
        game.step();
        // Compared before last is overwritten. As last starts at 0, a property that is not 0 on
        // the first frame counts as moved then.
        if (property != seen.last)
            seen.last_moved = frame;
        seen.last = property;
        seen.lowest = std::min(seen.lowest, property);
        seen.highest = std::max(seen.highest, property);
    }
    return seen;
}

TEST(Presets, HideAtOnceOnlyWhereTheyShouldAndWaitForTheirDelay)
{
    TestGame game;
    game.clear_room();
    World& world = game.world();
    obj_prop& popping = create<obj_prop>(world);
    tween_pop_in(popping, 0.5s, 0.5s);
    obj_prop& dissolving = create<obj_prop>(world);
    tween_dissolve(dissolving, 0.5s, 0.5s);
    obj_prop& dropping = create<obj_prop>(world);
    dropping.sprite_index = "spr_btn_back";
    // The resting place has to be set before the tween starts: the drop begins with the sprite
    // just above the top of the view and ends at the y it found here.
    dropping.y = 1500;
    tween_drop_in(dropping, 0.5s);
    EXPECT_EQ(popping.image_alpha, 0);
    EXPECT_EQ(popping.xscale, 0);
    EXPECT_EQ(dissolving.image_alpha, 1);
    EXPECT_EQ(dropping.y, anchors(world).VY1 - dropping.sprite_size().height);

    // One frame short of the 30 that 0.5 s takes: the delayed tweens have not begun to show, and
    // the drop, which has no delay, is about to land.
    game.step(29);
    EXPECT_EQ(popping.image_alpha, 0);
    EXPECT_EQ(dissolving.image_alpha, 1);
    EXPECT_LT(dropping.y, 1500);
    game.step();
    EXPECT_EQ(dropping.y, 1500);
    // The delay is over, so these 31 frames cover the 30 of the tween itself and one more at rest.
    const Trace scale = trace(game, popping.xscale, 31);
    EXPECT_GT(scale.highest, 1.05) << "out back overshoots";
    EXPECT_EQ(scale.last, 1);
    EXPECT_EQ(popping.yscale, 1);
    EXPECT_EQ(popping.image_alpha, 1);
    EXPECT_EQ(dissolving.image_alpha, 0);
}

TEST(Presets, WiggleAndJiggleSwingToTheirAmplitudeAndComeToRestOnTime)
{
    TestGame game;
    game.clear_room();
    obj_prop& wiggling = create<obj_prop>(game.world());
    TweenWiggle(wiggling, 2, 10, 0.1s);
    const Trace wiggle = trace(game, wiggling.image_angle, 60);
    EXPECT_EQ(wiggle.lowest, -10);
    EXPECT_EQ(wiggle.highest, 10);
    EXPECT_EQ(wiggle.last, 0);
    // Each step lasts 0.1 s, which is 6 frames, and 6 times 6 is 36.
    EXPECT_EQ(wiggle.last_moved, 36) << "six steps of six frames";

    obj_prop& jiggling = create<obj_prop>(game.world());
    tween_jiggle(jiggling, 0.8s);
    const Trace jiggle = trace(game, jiggling.image_angle, 60);
    EXPECT_EQ(jiggle.lowest, -5);
    EXPECT_EQ(jiggle.highest, 5);
    EXPECT_EQ(jiggle.last, 0);
    EXPECT_EQ(jiggle.last_moved, 48);
}

TEST(AnimatedElement, ShrinksAwayWhenItsCreatorIsGoneUnlessMadeToStay)
{
    for (const auto& [speed, frames] : {std::pair{60, 10}, {30, 5}}) {
        TestGame game{{.room_speed = speed}};
        game.clear_room();
        obj_prop& creator = create<obj_prop>(game.world());
        obj_tweener& leaving = mat_tweener_create(creator, 768, 1200, {}, "leaving");
        // The reference cannot be used once the element is destroyed, so the wait below asks the
        // handle, which then turns false.
        const Handle<obj_tweener> left = leaving;
        obj_tweener& staying = mat_tweener_create(creator, 768, 1300, {}, "staying");
        staying.destroy_if_creator_nonexistent = false;
        creator.destroy();
        game.step(2);
        EXPECT_LT(leaving.image_xscale, 1);
        // Two frames have already been stepped, which makes 11 in all at 60 frames a second and 6
        // at 30.
        EXPECT_EQ(game.step_until([&] { return !left; }), frames - 1);
        EXPECT_TRUE(game.shows("staying"));
    }
}

TEST(CachedText, RendersOnlyWhenItChangesOrHasBeenLost)
{
    TestGame game{{.profile = BuildProfile::development}};
    game.clear_room();
    par_text_local& text = scr_text_create<text_static>(game.world(), 768, 1000);
    text.myText = "12";
    // Counted relative to this point, as the renderer may have painted other surfaces already.
    const int before = game.host().renderer.surfaces_painted();
    for (int i = 0; i < 10; ++i) {
        text.update();
        game.step();
    }
    EXPECT_EQ(game.host().renderer.surfaces_painted(), before + 1);

    const std::int64_t frame = game.world().frame();
    // In the background the world's frame counter stands still and the painted surface is lost, so
    // the return costs exactly one more painting although the text is unchanged.
    game.host().set_background(true);
    game.step(2);
    EXPECT_EQ(game.world().frame(), frame);
    game.host().set_background(false);
    game.step(5);
    EXPECT_TRUE(game.shows("12"));
    EXPECT_EQ(game.host().renderer.surfaces_painted(), before + 2);
    EXPECT_EQ(std::ranges::count(game.journal(Journal::Kind::log), "And we're back!"), 1);
}

TEST(CachedText, ALabelKeepsItsDistanceFromARightAlignedTextThatGrows)
{
    TestGame game;
    const auto right_aligned = [&]() -> text_static& {
        return scr_text_create_ext<text_static>(game.world(), 1200, 500, fnt_display, 30, HAlign::right, VAlign::top);
    };
    text_static& counter = right_aligned();
    text_static& label = right_aligned();
    label.myText = "runs";
    label.anchor = counter;
    label.position = text_static::Side::left;
    label.xgap = 32;
    for (const char* value : {"1", "1 4 6 6 2NB"}) {
        counter.myText = value;
        // Only the label is redrawn by hand. Its place depends on the counter's new left edge,
        // while the counter's right edge stays at 1200 however long its text grows.
        scr_text_redraw(label);
        EXPECT_NEAR(counter.image_box().right, 1200, 1e-9);
        EXPECT_NEAR(counter.image_box().left - label.image_box().right, 32, 1e-9);
    }
}

TEST(Sound, CommentaryLinesNeverOverlap)
{
    TestGame game;
    game.clear_room();
    queue_sound_after(game.world(), SND_VO_FOUR_1, 3_frames);
    // Due on the same frame as the first line, so it has to wait until that one has played for its
    // full length.
    queue_sound_after(game.world(), SND_VO_SIX_1, 3_frames);
    EXPECT_EQ(game.step_until([&] { return game.times_played(SND_VO_FOUR_1) == 1; }), 4);
    EXPECT_NEAR(game.step_until([&] { return game.times_played(SND_VO_SIX_1) == 1; }),
                60 * test_catalogue().sounds().at("SND_VO_FOUR_1"), 1.01);
}

TEST(Sound, EachKindObeysItsOwnOption)
{
    // Each save switches one option off, and only the sound of the other kind may be heard.
    for (const auto& [save, heard] : {std::pair{"[10]\n23=0\n", "SND_VO_DRS"}, {"[10]\n24=0\n", "SND_DEAL"}}) {
        TestGame game{{}, save};
        game.clear_room();
        mat_sound_queue_add(game.world(), SND_DEAL);
        mat_sound_queue_add(game.world(), SND_VO_DRS);
        game.step(300);
        EXPECT_THAT(game.journal(Journal::Kind::sound), ElementsAre(heard));
    }
}

TEST(Strings, AreShownInTheGamesForms)
{
    // K, R, X and Y come out as capitals and the A as a small letter, while a letter outside ASCII
    // passes unchanged.
    EXPECT_EQ(casify("Key Rex YAK é"), "KeY ReX YaK é");
    EXPECT_EQ(number_text(13.5), "13.50");
    EXPECT_EQ(number_text(150), "150");
    EXPECT_EQ(number_text(-0.0), "0");
    EXPECT_EQ(scr_seconds_to_time_string(125), "2:05");
    // Dropped are the tab, the bytes that form no valid UTF-8, the encoded control character
    // U+0085 and the sequence cut short at the end.
    EXPECT_EQ(printable("a\tb\xff\xc3 é\xc2\x85\xe2\x82"), "ab é");
}

TEST(Drawing, AStripsCardIsClippedAtEitherBound)
{
    const auto clip = [](double x) { return get_sprite_draw_variables(100, 500, 2, {100, 50}, {x, 0}); };
    EXPECT_EQ(clip(300).part, (Box{0, 0, 100, 50}));
    // At scale 2 the card is 200 wide and centred on x, so here it spans 20 to 220. The 80 units
    // left of the bound at 100 are 40 in the sprite's own pixels.
    EXPECT_EQ(clip(120).part, (Box{40, 0, 100, 50}));
    EXPECT_EQ(clip(120).corner, (Point{100, -50}));
    // Spans 380 to 580, so 80 units pass the bound at 500 and the part ends at 100 - 40 = 60.
    EXPECT_EQ(clip(480).part, (Box{0, 0, 60, 50}));
    EXPECT_EQ(clip(900).part.width(), 0);
}

} // namespace
} // namespace kiv
