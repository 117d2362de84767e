#pragma once

#include "driver/driver.h"
#include "driver/json.h"
#include "platform/headless/memory_storage.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kiv {

/// A player who only looks at the screen and taps it, as a person would, and keeps a score book of what they saw.
class AutoPlayer {
    /// Made before the game, which reads it at start-up.
    MemoryStorage storage_;

public:
    /// `save` is the text of a save file to start from; without it this is a first launch.
    explicit AutoPlayer(const HeadlessOptions& options = {}, const std::optional<std::string>& save = {});

    /// Plays until a new character is being created after a finished career.
    void play_career(long most_frames);
    /// From the pregame, goes back to the start screen and opens the characters screen, where the hall of fame is.
    void visit_hall_of_fame(long most_frames);
    /// Plays until that series is reached.
    void play_to_series(int series, long most_frames);
    int series() const { return saved_number(3, 36); }

    /// Plays until the goal holds, or throws with what the screen showed when play got stuck.
    void play_until(const std::function<bool()>& goal, long most_frames);

    /// What the screen shows now.
    const Json& seen() const { return look_; }
    std::string room() const { return look_["room"].get<std::string>(); }
    long frame() const { return look_["frame"].get<long>(); }
    /// The save file's value, as last written; empty when it is not there.
    std::string saved(int section, int key) const;
    int saved_number(int section, int key) const;

    /// What went wrong in the game, as the player noticed it.
    std::vector<std::string> faults;
    /// How often each kind of thing was met.
    std::map<std::string, int> met;

    /// The player's own score book, kept from what the screens showed.
    struct Book {
        int runs = 0, innings = 0, not_outs = 0, fours = 0, sixes = 0, best = 0, matches = 0;
    } book;

    /// Each innings as the game summary showed it.
    struct Innings {
        int runs = 0, fours = 0, sixes = 0;
        bool not_out = false, twenty_overs = false;
    };
    std::vector<Innings> history;
    /// The summary's verdicts ("challenge complete!", "challenge missed!", "seRies complete!"), counted.
    std::map<std::string, int> challenges;

    bool verbose = false;

private:
    Json command(const std::string& line);
    void refresh();
    void step(int frames);
    void tap(double x, double y);
    void tap(const Json& object);
    const Json* find(std::string_view name, bool active_only = true) const;
    std::vector<const Json*> all(std::string_view name) const;
    bool shows(std::string_view text) const;
    void check_events();

    /// One decision: taps what there is to tap; false when there was nothing to do.
    bool act();
    void read_summary();
    /// Compares the score book with the save file's statistics.
    void check_book();
    bool act_in_match();
    /// Taps the first of these buttons that is there and active, and counts it as met.
    bool tap_first_of(std::initializer_list<std::string_view> names);
    bool act_in_pregame();
    bool in_view(const Json& object) const;
    bool act_in_creation();

    /// A short account of the screen, for a failure's message.
    std::string screen() const;

    std::pair<const Json*, const Json*> choose_pair(const std::vector<const Json*>& cards);

    bool wants_out_ = false, prefer_fours_ = false, met_run_out_ = false;
    int reviews_ = 0, picks_ = 0;
    std::string challenge_;
    std::set<int> missed_, refused_;
    int chosen_slot_ = 0, packs_bought_ = 0, drags_ = 0, panel_opened_ = 0;
    bool visited_store_ = false, bought_here_ = false;

public:
    int twenty_overs_played_ = 0;

private:
    bool chose_challenge_ = false, summary_read_ = false, check_pending_ = false, in_20_overs_ = false;
    std::map<int, int> played_;
    std::set<double> tapped_specials_;
    std::string last_room_, last_tap_;
    int same_taps_ = 0;
    long last_report_ = 0;
    double strip_x_ = 0;
    long picker_since_ = 0;
    bool to_characters_ = false, series_won_ = false;
    int wins_in_series_ = 0, next_series_ = 0, series_played_ = 0;
    bool typed_name_ = false, chose_skin_ = false, chose_flag_ = false;
    Driver driver_;
    Json look_;
    // The innings as the player follows it.
    int first_pick_ = -1;
    bool in_innings_ = false;
    int innings_seen_ = 0;
};

} // namespace kiv
