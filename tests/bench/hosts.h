#pragma once

#include "app/game.h"
#include "bench/hands.h"
#include "platform/engine/file_storage.h"
#include "platform/engine/write_behind_storage.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_storage.h"
#include "platform/sdl/sdl_platform.h"

namespace kiv::bench {

/// The shipped game in its real window, with the automatic player's taps sent through the window system's queue.
class WindowedGame {
public:
    /// Starts from the save file `save`, kept in the folder `storage`.
    WindowedGame(const Catalogue& catalogue, const std::filesystem::path& storage, const std::string& save,
                 std::uint64_t seed);

    World& world() { return game_.world(); }
    Size window_size() const { return machine_.platform().system.window_size(); }
    bool message_open() const { return machine_.platform().messages.open(); }
    /// One frame as the game's own loop runs it; answers how long it took in milliseconds, the sleep after it left out.
    double frame();
    /// True when the last frame showed only the black of a change of room, and so was not seen to take its time.
    bool frame_blank() const { return machine_.renderer().frame_blank(); }
    /// The frames so far that took longer than two frames' time and showed more than the black of a change of room.
    int hitches() const { return hitches_; }
    int frames() const { return frames_; }

private:
    void send(const Touch& touch);
    /// Tells each rise of the peak memory, with what the frame loaded.
    void tell_peak();
    Point in_window(Point in_room);

    FileStorage storage_;
    /// As in the game, the save points leave the disk's wait to a thread.
    WriteBehindStorage behind_;
    SdlPlatform machine_;
    Game game_;
    Hands hands_;
    int hitches_ = 0;
    int frames_ = 0;
    double told_peak_mb_ = 0;
    /// Each kind of drawing is told in the frame that first drew it, the warm-up's frames among them.
    DrawingKinds kinds_drawn_;
};

/// The whole game without a window, played by the automatic player.
class HeadlessGame {
public:
    HeadlessGame(const Catalogue& catalogue, const std::string& save, std::uint64_t seed);

    World& world() { return game_.world(); }
    bool message_open() const { return host_.messages.open(); }
    const RecordingRenderer& renderer() const { return host_.renderer; }
    void frame();
    int frames() const { return frames_; }
    /// The time the game's frames took, without the player's decisions between them.
    double game_milliseconds() const { return game_milliseconds_; }
    /// Forgets what the game has said so far, so that the record does not grow with the run.
    void forget_journal() { host_.journal.entries.clear(); }

private:
    MemoryStorage storage_;
    HeadlessPlatform host_;
    Game game_;
    Hands hands_;
    int frames_ = 0;
    double game_milliseconds_ = 0;
};

} // namespace kiv::bench
