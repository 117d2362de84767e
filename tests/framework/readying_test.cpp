#include "bench/hosts.h"
#include "bench/innings.h"
#include "support/saves.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <set>

namespace kiv {
namespace {

/// Runs frames, and collects "room: picture" for each picture that a room shows after its first frame without
/// having asked for it to be made ready.
class Watch {
public:
    explicit Watch(bench::HeadlessGame& game) : game_{game} {}

    void frame()
    {
        game_.frame();
        const RecordingRenderer& renderer = game_.renderer();
        const Room room = game_.world().room();
        // A room started afresh, as each innings starts the match's, asks again.
        if (room != room_ || renderer.readied() != asked_) {
            room_ = room;
            asked_ = renderer.readied();
            readied_.clear();
            for (const Readied& each : asked_)
                readied_.insert(std::string{each.picture->sprite.name()});
            // The first frame shows what it shows; it may be hidden by a change of room, or be the very first.
            shown_.clear();
            for (const std::string& name : renderer.pictures())
                shown_.insert(name);
            return;
        }
        for (const std::string& name : renderer.pictures())
            if (shown_.insert(name).second && !readied_.contains(name))
                unready_.insert(fmt::format("{}: {}", room_name(room), name));
    }

    const std::set<std::string>& unready() const { return unready_; }

private:
    bench::HeadlessGame& game_;
    Room room_ = rm_init;
    std::vector<Readied> asked_;
    std::set<std::string> readied_;
    std::set<std::string> shown_;
    std::set<std::string> unready_;
};

// A picture that a room first shows while the player watches must be made ready before it: a menu's buttons, the
// store, the match's popups, the summary, the cards of each side, the 20 Rura Reda's introduction.
TEST(Readying, EveryRoomAsksAheadForWhatItShowsAfterItsFirstFrame)
{
    bench::HeadlessGame game{test_catalogue(), seasoned_save(), 1};
    Watch watch{game};
    bench::visit_every_screen(game, 4, [&] { watch.frame(); });
    EXPECT_THAT(watch.unready(), testing::IsEmpty());
}

} // namespace
} // namespace kiv
