#pragma once

#include "app/game.h"
#include "framework/save/save_store.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_storage.h"

namespace kiv {

/// The built assets, read once.
const Catalogue& test_catalogue();

/// The whole game on the headless platform, with a player's hands and eyes. It starts in the boot room.
class TestGame {
public:
    /// `save` is the text of the save file; without it this is a first launch.
    explicit TestGame(const HeadlessOptions& options = {}, const std::optional<std::string>& save = {});

    World& world() { return game_->world(); }
    SaveStore& save() { return save_store(world()); }
    HeadlessPlatform& host() { return *host_; }
    MemoryStorage storage;

    /// Closes the app without warning and launches it again.
    void relaunch();
    /// Goes straight to a room, and runs the frame that does so.
    void enter(Room room);
    /// Leaves only the controllers that live for the whole run, in a room where nothing happens.
    void clear_room();

    void step(int frames = 1);
    /// Steps until the condition holds and returns the frames it took; throws when it never does.
    int step_until(const std::function<bool()>& condition, int most_frames = 3000);
    /// Steps until there is a T, and returns the oldest.
    template <class T>
    T& await(int most_frames = 3000)
    {
        step_until([this] { return world().exists<T>(); }, most_frames);
        return the<T>();
    }

    /// The oldest T; throws when there is none.
    template <class T>
    T& the()
    {
        if (T* found = world().first<T>())
            return *found;
        throw std::runtime_error{"there is no " + std::string{object<T>.name}};
    }

    // Each runs the frame that sees it.
    void press(Point at);
    void move(Point to);
    void release();
    void press_key(Key key);
    void type(std::string_view text);

    /// A press, a frame's rest and a release: three frames.
    void tap(Point at);
    void tap(const Instance& target) { tap(target.hit_box().centre()); }
    /// Waits for an active button of the class, and taps it.
    template <class Button>
    void tap()
    {
        step_until([this] { return world().exists<Button>() && the<Button>().is_active; });
        tap(the<Button>());
    }
    /// Presses at one point, moves evenly to the other over that many frames, and lets go.
    void drag(Point from, Point to, int frames);
    /// Taps away every open message box.
    void dismiss_messages();
    /// The system sends the app away, which loses every surface, or brings it back.
    void send_away(bool away);
    void set_outcomes(const Outcomes& outcomes);

    /// While set, every input and frame is also written down as the driver's commands.
    std::vector<std::string>* transcript = nullptr;

    /// The texts in view in the last frame.
    std::vector<std::string> texts() const;
    /// Whether a text is in view, as given or in the game's casing.
    bool shows(std::string_view text) const;
    bool shows_picture(const Sprite& sprite) const;
    /// The names of the journal's entries of a kind, oldest first.
    std::vector<std::string> journal(Journal::Kind kind) const;
    int times_played(Sound sound) const;
    /// A value's text in the save file as last written; empty when it is not there.
    std::string saved(Section section, const SaveKey& key);

private:
    void note(std::string command);

    HeadlessOptions options_;
    std::optional<HeadlessPlatform> host_;
    std::optional<Game> game_;
};

} // namespace kiv
