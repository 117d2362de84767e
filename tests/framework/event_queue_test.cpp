/*
 * Pins down when events fire, frame by frame. Queue wraps a game with a cleared room and records a
 * label and a frame for each eve_note that fires, counted from the moment the room was cleared.
 * Queued entries take turns and first start in frame 1, while unqueued ones run on their own clock
 * and can fire at once, in frame 0. The last test runs the generic events in place of notes and
 * reads their names from the log.
 */
#include "framework/events/generic_events.h"
#include "framework/sound/sound_names.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using testing::ElementsAre;
using testing::Pair;

using Firings = std::vector<std::pair<char, std::int64_t>>;

/// Notes when it fires, and ends that many frames later.
class eve_note final : public par_event {
public:
    eve_note(std::function<void()> note, double length) : note_{std::move(note)}, length_{length} {}

private:
    void on_fire() override
    {
        par_event::on_fire();
        note_();
        // With no length the event ends inside its own firing, so the next entry can start in the
        // same frame.
        length_ > 0 ? end_after(Frames{length_}) : destroy();
    }

    std::function<void()> note_;
    double length_;
};

struct Queue {
    explicit Queue(int room_speed = 60) : game{{.room_speed = room_speed}}
    {
        game.clear_room();
        start = game.world().frame();
    }

    std::function<void()> note(char label)
    {
        // The closure keeps the address of this Queue, so the Queue must stay where it was built
        // for as long as its notes can fire.
        return [this, label] { fired.emplace_back(label, game.world().frame() - start); };
    }
    eve_note& add(char label, double delay, Queueing queueing, double length = 0)
    {
        return mat_event_create<eve_note>(game.world(), delay, queueing, note(label), length);
    }

    TestGame game;
    std::int64_t start;
    Firings fired;
};

TEST(EventQueue, EntriesRunInTurnEachStartingInsideTheEndOfTheLast)
{
    Queue queue;
    queue.add('a', 0, QUEUED, 10);
    queue.add('b', 0, QUEUED);
    queue.add('c', 5, QUEUED);
    queue.add('u', 0, UNQUEUED);
    queue.game.step(30);
    // The entry a starts in frame 1 and lasts 10, so b fires in 11. As b has no length, the delay
    // of c starts in that frame too: 11 + 5 = 16.
    EXPECT_THAT(queue.fired, ElementsAre(Pair('u', 0), Pair('a', 1), Pair('b', 11), Pair('c', 16)));
}

TEST(EventQueue, OnlyUnqueuedDelaysFollowTheRoomSpeed)
{
    Queue queue{30};
    queue.add('q', 40, QUEUED);
    queue.add('u', 40, UNQUEUED);
    queue.add('1', 1, UNQUEUED);
    queue.game.step(50);
    // At 30 frames a second the unqueued 40 becomes 20 frames, and the unqueued 1 becomes half a
    // frame but still fires in frame 1. The queued 40 is counted in frames from the start in frame
    // 1, giving 41.
    EXPECT_THAT(queue.fired, ElementsAre(Pair('1', 1), Pair('u', 20), Pair('q', 41)));
}

TEST(EventQueue, AnEntryMadeBesideAnUnqueuedEventWaitsForAKick)
{
    Queue queue;
    queue.add('u', 10, UNQUEUED);
    queue.game.step(2);
    queue.add('q', 0, QUEUED);
    queue.game.step(48);
    // Even long after u has fired in frame 10, q has not been started. Only the kick after frame
    // 50 lets it fire, in frame 51.
    EXPECT_FALSE(mat_event_queue_is_running(queue.game.world()));
    mat_event_queue_kick(queue.game.world());
    queue.game.step();
    EXPECT_THAT(queue.fired, ElementsAre(Pair('u', 10), Pair('q', 51)));
}

TEST(EventQueue, AnEntryInsertedAtTheFrontRunsBesideTheRunningOne)
{
    Queue queue;
    queue.add('a', 0, QUEUED, 20);
    queue.add('b', 0, QUEUED);
    queue.game.step(5);
    mat_event_create_at<eve_note>(queue.game.world(), 0, 0, queue.note('w'), 100);
    queue.game.step(30);
    // The inserted w fires in frame 6 although a runs until 21. Its own length of 100 does not
    // hold b back: b follows the end of a.
    EXPECT_THAT(queue.fired, ElementsAre(Pair('a', 1), Pair('w', 6), Pair('b', 21)));
}

TEST(EventQueue, ADestroyedEntryIsSkippedAndHandsOverLikeAnyOther)
{
    Queue queue;
    queue.add('a', 0, QUEUED, 20);
    eve_note& doomed = queue.add('x', 0, QUEUED);
    queue.add('b', 0, QUEUED);
    queue.game.step(5);
    // No step follows, so b must fire within this call, in frame 5, although a would have run
    // until frame 21.
    doomed.destroy();
    EXPECT_THAT(queue.fired, ElementsAre(Pair('a', 1), Pair('b', 5)));
}

TEST(EventQueue, DestroyingAllFiresOnlyTheEntriesWithoutADelay)
{
    Queue queue;
    queue.add('a', 9, QUEUED);
    queue.add('b', 0, QUEUED);
    queue.add('c', 1, QUEUED);
    queue.game.step();
    mat_event_destroy_all(queue.game.world());
    queue.game.step(20);
    // The delay of a was still running and c had a delay of 1, so both go without firing; b, which
    // had none, fires as it is removed.
    EXPECT_THAT(queue.fired, ElementsAre(Pair('b', 1)));
    EXPECT_FALSE(queue.game.world().exists<par_event>());
}

TEST(EventQueue, AWaitHoldsTheQueueUntilItsObjectIsGoneAndANegativeDelayUntilItIsFired)
{
    class obj_awaited final : public Instance {};
    Queue queue;
    Instance& awaited = create<obj_awaited>(queue.game.world());
    queue_wait_for<obj_awaited>(queue.game.world(), 0);
    queue.add('a', 0, QUEUED);
    eve_note& manual = queue.add('m', -1, QUEUED);
    queue.game.step(20);
    // The object goes after frame 20, so a fires in 21. The negative delay of m never runs out: it
    // fires by hand in frame 40.
    awaited.destroy();
    queue.game.step(20);
    manual.mat_event_fire();
    EXPECT_THAT(queue.fired, ElementsAre(Pair('a', 21), Pair('m', 40)));
}

class obj_made_by_event final : public Instance {};

TEST(EventQueue, TheGenericStepsSleepSoundMakeAndMoveInTurnAndLogTheirNames)
{
    TestGame game{{.profile = BuildProfile::development}};
    game.clear_room();
    World& world = game.world();
    // With sound effects off the sound event must still take its turn and be logged, while nothing
    // is played.
    mat_dataset_set(game.save(), SECTION_OPTIONS, OPTION_SOUND_FX, 0);
    mat_event_create<eve_sleep>(world, 0, QUEUED, 20_frames);
    mat_event_create<eve_sound_play>(world, 0, QUEUED, SND_DEAL);
    mat_event_create<eve_create_object>(world, 0, QUEUED, object<obj_made_by_event>);
    mat_event_create<eve_sleep>(world, 0, QUEUED, 5_frames);
    mat_event_create<eve_room_goto>(world, 0, QUEUED, rm_startscreen);

    // The first sleep runs from frame 1 to 21, and the sound and the new object follow in that
    // same frame. The second sleep lasts 5 more, so the room changes in frame 26 and not in 25.
    game.step(20);
    EXPECT_FALSE(world.exists<obj_made_by_event>());
    game.step();
    ASSERT_TRUE(world.exists<obj_made_by_event>());
    EXPECT_EQ(game.the<obj_made_by_event>().x, 0);
    EXPECT_EQ(game.the<obj_made_by_event>().y, 0);
    game.step(4);
    EXPECT_NE(world.room(), rm_startscreen);
    game.step();
    EXPECT_EQ(world.room(), rm_startscreen);
    EXPECT_EQ(game.times_played(SND_DEAL), 0);
    std::vector<std::string> fired;
    std::ranges::copy_if(game.journal(Journal::Kind::log), std::back_inserter(fired),
                         [](const std::string& line) { return line.starts_with("E "); });
    EXPECT_THAT(
        fired, ElementsAre("E eve_sleep", "E eve_sound_play", "E eve_create_object", "E eve_sleep", "E eve_room_goto"));
    EXPECT_FALSE(world.exists<par_event>());
}

} // namespace
} // namespace kiv
