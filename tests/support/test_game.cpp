/*
 * Drives a whole game on the headless platform one frame at a time, turning gestures into input
 * events and the frames that take them in. Storage belongs to the test object and not to the
 * platform, so a relaunch replaces game and platform but keeps the saved files. Larger gestures
 * are built from press, move and release, and everything that runs a frame goes through step. When
 * a transcript is set, each input is noted before the step that follows it, so the written
 * commands keep the order of play.
 */
#include "support/test_game.h"

#include "driver/saved_value.h"

#include "framework/screen/anchors.h"
#include "framework/util/strings.h"

#include <fmt/format.h>

namespace kiv {

const Catalogue& test_catalogue()
{
    // Built at the first call and shared from then on, so further games and relaunches don't read
    // the assets again.
    static const Catalogue catalogue{KIV_ASSET_DIR};
    return catalogue;
}

TestGame::TestGame(const HeadlessOptions& options, const std::optional<std::string>& save) : options_{options}
{
    // The text has to be in storage before the first launch. Without a save no file is made.
    if (save)
        storage.files[std::string{SAVE_FILE}] = *save;
    relaunch();
}

void TestGame::relaunch()
{
    // The game is built on the host's platform, so it has to go before emplace destroys the old
    // host under it.
    game_.reset();
    host_.emplace(test_catalogue(), storage, options_);
    game_.emplace(host_->platform());
}

void TestGame::enter(Room room)
{
    // The boot room gets one frame of its own before it is left.
    if (world().room() == rm_init)
        step();
    world().room_goto(room);
    step();
}

void TestGame::clear_room()
{
    enter(rm_splash);
    for (Instance& instance : world().all<Instance>())
        if (!instance.persistent)
            instance.destroy();
}

void TestGame::note(std::string command)
{
    if (!transcript)
        return;
    constexpr std::string_view STEP = "step ";
    // Steps in a row are merged into one command: "step 1" followed by "step 3" leaves "step 4".
    // Any other command in between starts a new count.
    if (command.starts_with(STEP) && !transcript->empty() && transcript->back().starts_with(STEP)) {
        const int before = std::stoi(transcript->back().substr(STEP.size()));
        transcript->back() = fmt::format("step {}", before + std::stoi(command.substr(STEP.size())));
        return;
    }
    transcript->push_back(std::move(command));
}

void TestGame::step(int frames)
{
    note(fmt::format("step {}", frames));
    for (int i = 0; i < frames; ++i) {
        ++host_->journal.frame;
        game_->frame();
    }
}

int TestGame::step_until(const std::function<bool()>& condition, int most_frames)
{
    // The condition is looked at before any frame runs, so one that already holds returns 0. With
    // a limit of 2 it is looked at after 0, 1 and 2 frames, and a last frame runs before the
    // throw.
    for (int frames = 0; frames <= most_frames; ++frames, step())
        if (condition())
            return frames;
    throw std::runtime_error{fmt::format("still waiting after {} frames in {}, which shows: {}", most_frames,
                                         room_name(world().room()), fmt::join(texts(), " | "))};
}

void TestGame::press(Point at)
{
    host_->input.pointer_down(at);
    note(fmt::format("down {} {}", at.x, at.y));
    step();
}

void TestGame::move(Point to)
{
    host_->input.pointer_move(to);
    note(fmt::format("move {} {}", to.x, to.y));
    step();
}

void TestGame::release()
{
    host_->input.pointer_up();
    note("up");
    step();
}

void TestGame::press_key(Key key)
{
    const std::string name = key == Key::enter       ? "return"
                             : key == Key::backspace ? "backspace"
                             : key == Key::control   ? "control"
                                                     : std::string(1, static_cast<char>(key));
    host_->input.key_down(key);
    note(fmt::format("key {} down", name));
    step();
    // No frame follows the release, so the key going up waits for the next step.
    host_->input.key_up(key);
    note(fmt::format("key {} up", name));
}

void TestGame::type(std::string_view text)
{
    host_->input.type(text);
    note(fmt::format("type {}", text));
    step();
}

void TestGame::tap(Point at)
{
    press(at);
    step();
    release();
}

void TestGame::drag(Point from, Point to, int frames)
{
    press(from);
    for (int i = 1; i <= frames; ++i) {
        // Starts at 1/frames and ends at exactly 1, so the last move lands on the target: from x
        // 100 to 300 in 4 frames gives 150, 200, 250 and 300. The press and the release add a
        // frame each.
        const double way = static_cast<double>(i) / frames;
        move({std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)});
    }
    release();
}

void TestGame::dismiss_messages()
{
    // Loops for as long as a box is open, so it relies on a tap at the centre closing each one.
    while (host_->messages.open())
        tap(Point{XC, YC});
}

void TestGame::send_away(bool away)
{
    host_->set_background(away);
    note(away ? "background" : "foreground");
}

void TestGame::set_outcomes(const Outcomes& outcomes)
{
    host_->services.outcomes = outcomes;
    note(fmt::format("service network {}", outcomes.network ? "on" : "off"));
    // Both tables are indexed by the enumerator's value, so their order must follow the enums in
    // Outcomes.
    constexpr std::string_view PURCHASES[] = {"ok", "cancel", "fail"};
    constexpr std::string_view VIDEOS[] = {"complete", "close", "fail"};
    note(fmt::format("service purchase {}", PURCHASES[static_cast<int>(outcomes.purchase)]));
    note(fmt::format("service video {}", VIDEOS[static_cast<int>(outcomes.video)]));
}

std::vector<std::string> TestGame::texts() const
{
    std::vector<std::string> texts;
    for (auto& shown : host_->renderer.texts())
        texts.push_back(std::move(shown.text));
    return texts;
}

bool TestGame::shows(std::string_view text) const
{
    return std::ranges::any_of(texts(), [&](const std::string& each) { return each == text || each == casify(text); });
}

bool TestGame::shows_picture(const Sprite& sprite) const
{
    return std::ranges::count(host_->renderer.pictures(), sprite.name()) > 0;
}

std::vector<std::string> TestGame::journal(Journal::Kind kind) const
{
    std::vector<std::string> names;
    for (const RecordingJournal::Entry& entry : host_->journal.entries)
        if (entry.kind == kind)
            names.push_back(entry.name);
    return names;
}

int TestGame::times_played(Sound sound) const
{
    return static_cast<int>(std::ranges::count(journal(Journal::Kind::sound), sound.name));
}

std::string TestGame::saved(Section section, const SaveKey& key)
{
    // Reads the stored file rather than the SaveStore, so a value changed only in memory doesn't
    // show here.
    const auto file = storage.files.find(SAVE_FILE);
    return file == storage.files.end() ? "" : saved_value(file->second, section, key.text);
}

} // namespace kiv
