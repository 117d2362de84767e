/*
 * Steps a test game frame by frame and checks how the engine treats instances, timers, animations,
 * particles, drawing and text. Most tests create probes, which write what happens to them into a
 * diary that the fixture owns and draw their label as text. A test then compares the diary, the
 * texts drawn or a probe's position with what it expects after an exact number of frames. The
 * easing and typeface tests need no room and call their functions directly.
 */
#include "framework/util/instances.h"
#include "platform/engine/particles.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using testing::ElementsAre;

/// Notes what happens to it, and does whatever a test tells it to.
class Probe final : public Instance {
public:
    Probe(std::vector<std::string>& diary, std::string label) : diary_{diary}, label_{std::move(label)} {}

    // It starts as a function that does nothing, because calling an empty `std::function` would
    // throw on the first step.
    std::function<void()> each_step = [] {};
    Timer timer{*this, [this] { note("rang"); }};
    ParticleSystem particles{*this, 0};

private:
    void on_step() override { each_step(); }
    void on_destroy() override { note("destroyed"); }
    // The label is what lets a test see, from the texts of a frame, which probes were drawn and in
    // what order.
    void on_draw(Canvas& canvas) override { canvas.draw_text(768, 1200, label_); }
    void note(const std::string& what) { diary_.push_back(label_ + " " + what); }

    std::vector<std::string>& diary_;
    std::string label_;
};

struct Engine : testing::Test {
    Engine() { game.clear_room(); }
    Probe& probe(const std::string& label) { return create<Probe>(game.world(), diary, label); }

    // Declared before the game so that it is destroyed after it: probes still in the world hold a
    // reference to it.
    std::vector<std::string> diary;
    TestGame game;
};

TEST_F(Engine, AHandlerMayDestroyAndCreateAnythingInTheMiddleOfAWalk)
{
    Probe& first = probe("first");
    const Handle<Probe> second = probe("second");
    second->each_step = [&] { diary.emplace_back("second stepped"); };
    // This closure is stored in `first` itself, so the engine must keep the destroyed probe's
    // memory until its handler returns. The second `destroy` must not add another note, and
    // `second` must not step once it is destroyed.
    first.each_step = [&] {
        second.destroy();
        first.destroy();
        first.destroy();
        for (int i = 0; i < 500; ++i)
            probe("new");
    };
    game.step();
    EXPECT_THAT(diary, ElementsAre("second destroyed", "first destroyed"));
    EXPECT_FALSE(second);
    EXPECT_EQ(game.world().count<Probe>(), 500);
}

// Changing rooms removes even a frozen instance and spares the persistent one. The empty diary
// shows that `on_destroy` did not run for the one removed.
TEST_F(Engine, ARoomTakesItsInstancesAlongWithoutTheirHandlers)
{
    const Handle<Probe> local = probe("local");
    local->freeze();
    probe("lasting").persistent = true;
    game.enter(rm_splash);
    EXPECT_FALSE(local);
    EXPECT_EQ(game.world().count<Probe>(), 1);
    EXPECT_THAT(diary, testing::IsEmpty());
}

TEST_F(Engine, ATimerRingsItsRoundedCountLaterWhoeverArmsIt)
{
    Probe& early = probe("early");
    Probe& late = probe("late");
    // Counts go to the nearest whole frame, but never below one: 9.6 becomes 10, and 0.2 becomes 1
    // instead of 0.
    for (const auto& [count, frames] : {std::pair{3.0, 3}, {9.6, 10}, {0.2, 1}}) {
        diary.clear();
        early.after(1_frames, [&, count = count] { late.timer.arm(Frames{count}); });
        // This step runs the handler that arms the timer. The frame of arming is not part of the
        // count that follows.
        game.step();
        EXPECT_EQ(game.step_until([&] { return !diary.empty(); }), frames);
    }
}

TEST_F(Engine, AFrozenInstanceStandsStillUnseenAndGoesOnWhereItWas)
{
    Probe& sleeper = probe("sleeper");
    sleeper.timer.arm(10_frames);
    sleeper.animate(sleeper.x, 0, 100, 10_frames);
    // Four of ten frames take x from 0 to 40. The 50 frozen frames count for neither the timer nor
    // the animation, so both need 6 more after waking.
    game.step(4);
    sleeper.freeze();
    game.step(50);
    EXPECT_FALSE(game.world().exists<Probe>());
    EXPECT_FALSE(game.shows("sleeper"));
    EXPECT_DOUBLE_EQ(sleeper.x, 40);
    sleeper.wake();
    EXPECT_EQ(game.step_until([&] { return !diary.empty(); }), 6);
    EXPECT_EQ(sleeper.x, 100);
}

TEST_F(Engine, DrawsFromTheBackAndEqualsInCreationOrder)
{
    // A smaller depth is nearer the viewer. This one lies far outside the range of a 32-bit
    // integer, so depths must not be narrowed to that.
    probe("front").depth = -100'000'003'999;
    probe("older");
    probe("newer");
    probe("back").depth = 5;
    game.step();
    EXPECT_THAT(game.texts(), ElementsAre("back", "older", "newer", "front"));
}

TEST_F(Engine, PlayModesCarryOnAfterTheFirstLeg)
{
    // One leg goes from 0 to 4 in two frames. `loop` shows 0 where the leg would end, while
    // `repeat` adds a further leg to the place already reached.
    const std::pair<Play, std::vector<double>> cases[] = {
        {Play::once, {2, 4, 4, 4, 4}}, {Play::bounce, {2, 4, 2, 0, 0}},  {Play::patrol, {2, 4, 2, 0, 2}},
        {Play::loop, {2, 0, 2, 0, 2}}, {Play::repeat, {2, 4, 6, 8, 10}},
    };
    for (const auto& [play, expected] : cases) {
        Probe& mover = probe("mover");
        mover.animate(mover.x, 0, 4, 2_frames, Ease::linear, {}, play);
        std::vector<double> seen;
        for (int i = 0; i < 5; ++i) {
            game.step();
            seen.push_back(mover.x);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Engine, ADelayedAnimationWaitsAndThenGovernsTheEarlierOne)
{
    Probe& mover = probe("mover");
    mover.animate(mover.x, 0, 60, 1s);
    // At 60 frames a second the delay is 6 frames. Until then the first animation moves x by 1 a
    // frame; on the sixth, x is 500 and not 6.
    mover.animate(mover.x, 500, 600, 10_frames, Ease::linear, 0.1s);
    game.step(5);
    EXPECT_DOUBLE_EQ(mover.x, 5);
    game.step();
    EXPECT_NEAR(mover.x, 500, 1e-6);
}

TEST(Easing, CurvesPassThroughTheirKnownPoints)
{
    // Some expected values lie above 1 or below 0, so `eased` must not clamp its result.
    const std::tuple<Ease, double, double> points[] = {
        {Ease::out_quad, 0.5, 0.75},        {Ease::in_out_cubic, 0.25, 0.0625}, {Ease::out_back, 0.5, 1.0877},
        {Ease::in_out_back, 0.25, -0.0997}, {Ease::out_bounce, 0.5, 0.7656},    {Ease::out_bounce, 0.2, 0.3025},
        {Ease::out_elastic, 0.15, 1.3536},  {Ease::in_elastic, 0.85, -0.3536},
    };
    for (const auto& [ease, time, value] : points)
        EXPECT_NEAR(eased(ease, time), value, 1e-4) << static_cast<int>(ease);
}

TEST_F(Engine, ParticlesFallOutOfViewAndDie)
{
    Probe& source = probe("source");
    source.particles.burst({.shortest_life = 50_frames, .longest_life = 50_frames, .gravity = 2},
                           {700, 1200, 800, 1200}, 5);
    game.step(20);
    EXPECT_TRUE(game.shows_picture(PARTICLE_SPARK));
    // After 40 of their 50 frames the particles are out of view but still alive, so the system may
    // not count as empty yet.
    game.step(20);
    EXPECT_FALSE(game.shows_picture(PARTICLE_SPARK));
    EXPECT_FALSE(source.particles.empty());
    game.step(10);
    EXPECT_TRUE(source.particles.empty());
}

TEST_F(Engine, AMissingPictureIsReportedOnce)
{
    for (int i = 0; i < 2; ++i)
        game.world().canvas().draw_sprite("no_such_picture", 0, 0);
    EXPECT_THAT(game.journal(Journal::Kind::missing), ElementsAre("no_such_picture"));
}

TEST(Typeface, TheDisplayFaceHasOnlyCapitalsAndBreaksLinesAtAHash)
{
    const Typeface& face = test_catalogue().typeface(fnt_display);
    EXPECT_EQ(face.measure("cReate chaRacteR é"), face.measure("CREATE CHARACTER É"));
    // The width is that of the widest line and the height that of two. A hash after a backslash,
    // as below, does not break the line.
    EXPECT_EQ(face.measure("one#three"), (Size{face.measure("three").width, 2 * Typeface::LINE_HEIGHT}));
    EXPECT_EQ(face.measure("hint \\#3").height, Typeface::LINE_HEIGHT);
}

} // namespace
} // namespace kiv
