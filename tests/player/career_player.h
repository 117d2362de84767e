#pragma once

#include "driver/driver.h"
#include "framework/save/save_keys.h"
#include "platform/headless/memory_storage.h"
#include "player/player.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kiv {

/// The automatic player through a whole career, on the driver: he only looks at the screen and taps it, and keeps a
/// score book of what the summaries showed, which must agree with the save file after every innings.
class CareerPlayer {
    /// Made before the game, which reads it at start-up.
    MemoryStorage storage_;

public:
    /// `save` is the text of a save file to start from; without it this is a first launch.
    CareerPlayer(const Catalogue& catalogue, const HeadlessOptions& options = {},
                 const std::optional<std::string>& save = {});

    /// Plays until a new character is being created after a finished career.
    void play_career(long most_frames);
    /// From the pregame, goes back to the start screen and opens the characters screen, where the hall of fame is.
    void visit_hall_of_fame(long most_frames);
    /// Plays until that series is reached.
    void play_to_series(int series, long most_frames);
    int series() const { return saved_number(SECTION_SERIES, SERIES_NUMBER); }

    /// Plays until the goal holds, or throws with what the screen showed when play got stuck.
    void play_until(const std::function<bool()>& goal, long most_frames);

    /// What the screen shows now.
    const Json& seen() const { return look_.json(); }
    std::string room() const { return look_.room(); }
    long frame() const { return look_.frame(); }
    /// The save file's value, as last written; empty when it is not there.
    std::string saved(int section, int key) const;
    int saved_number(int section, int key) const;

    /// What went wrong in the game, as the player noticed it.
    std::vector<std::string> faults;
    /// How often each kind of thing was met, the game's sounds and messages among them.
    std::map<std::string, int>& met() { return player_.met; }
    int twenty_overs_played() const { return player_.twenty_overs_played; }
    void set_verbose(bool verbose) { verbose_ = player_.verbose = verbose; }
    bool verbose() const { return verbose_; }

    /// The player's own score book, kept from what the screens showed.
    struct Book {
        int runs = 0, innings = 0, not_outs = 0, fours = 0, sixes = 0, best = 0;
    } book;

    /// Each innings as the game summary showed it.
    struct Innings {
        int runs = 0, fours = 0, sixes = 0;
        bool not_out = false, twenty_overs = false;
    };
    std::vector<Innings> history;
    /// The summary's verdicts ("challenge complete!", "challenge missed!", "seRies complete!"), counted.
    std::map<std::string, int> challenges;

private:
    Json command(const std::string& line);
    void refresh();
    void step(int frames);
    void check_events();
    void carry_out(const Action& action);

    void read_summary();
    /// Compares the score book with the save file's statistics.
    void check_book();

    Player player_{{.explores = true}};
    Driver driver_;
    Look look_{Json::object()};
    bool verbose_ = false;
    long last_report_ = 0;
    std::string last_room_;
    bool summary_read_ = false, check_pending_ = false, series_won_ = false;
    int wins_in_series_ = 0, next_series_ = 0, series_played_ = 0;
};

} // namespace kiv
