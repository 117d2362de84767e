#pragma once

#include "player/action.h"
#include "player/look.h"

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kiv {

/// How the automatic player goes about the game.
struct PlayerStyle {
    /// Leads on through the menus, the pregame and the summaries; without it only the table and the message boxes are
    /// played, for an innings laid directly.
    bool menus = true;
    /// Goes out of the way to meet the whole game: buys packs, takes special cards in and plays them, plays a 20 Rura
    /// Reda from level 5, meets both minigames, and gets himself out now and then. Without it he only wants to get on,
    /// and never opens the card panel.
    bool explores = false;
    /// How often he remembers where a card's twin lies. A forgetful player turns a card at random, appeals and
    /// run-outs included, and then its twin only that often.
    double luck = 1;
    std::uint64_t seed = 1;
    /// How long he waits when there is nothing to do before he looks again.
    int idle_frames = 4;
};

/// A player who decides only on what the screen shows, as a person would, and answers with what his hands do.
class Player {
public:
    explicit Player(const PlayerStyle& style = {}) : style_{style}, chance_{style.seed} {}

    /// What to do next; never empty. The look after those actions comes next.
    std::vector<Action> next(const Look& look);

    /// Goes from the pregame back to the start screen and on to the characters screen, where the hall of fame is.
    bool to_characters = false;
    /// The character's level, where he can know it; from level 5 the mode choice holds a 20 Rura Reda.
    int level = 0;
    bool verbose = false;

    /// How often each kind of thing was met.
    std::map<std::string, int> met;
    int twenty_overs_played = 0;
    bool in_twenty_overs() const { return in_20_overs_; }
    /// Why the player is stuck, when he is: he has tapped one thing over and over and nothing came of it.
    std::string stuck;

private:
    void enter_room(const Look& look);
    std::vector<Action> decide(const Look& look);
    Action tap(const Json& object);
    /// Taps the first of these buttons that is there and active, and counts it as met.
    std::optional<Action> tap_first_of(const Look& look, std::initializer_list<std::string_view> names);
    void read_summary(const Look& look);

    std::vector<Action> in_creation(const Look& look);
    std::vector<Action> in_pregame(const Look& look);
    std::vector<Action> choose_challenge(const Look& look);
    std::vector<Action> in_store(const Look& look);
    std::vector<Action> pick_specials(const Look& look);
    std::vector<Action> in_match(const Look& look);
    std::vector<Action> turn_cards(const Look& look);
    std::pair<const Json*, const Json*> choose_pair(const std::vector<const Json*>& cards, bool out);
    /// The pair of a forgetful player.
    std::pair<const Json*, const Json*> chance_pair(const std::vector<const Json*>& cards);
    bool wants_out(const Look& look) const;

    PlayerStyle style_;
    std::mt19937_64 chance_;
    std::string last_room_, last_tap_;
    int same_taps_ = 0;
    long idle_since_ = 0, last_idle_tap_ = 0;

    // The pregame.
    bool chose_challenge_ = false, reading_challenge_ = false;
    std::string challenge_;
    int chosen_slot_ = 0, innings_seen_ = 0;
    std::set<int> missed_;
    int picks_ = 0, drags_ = 0, packs_bought_ = 0;
    /// The special card just tapped in a picker, and the picker's name: it ticks only when one is owned.
    std::optional<std::pair<std::string, int>> picked_;
    std::set<int> refused_;
    long picker_since_ = 0;
    double strip_x_ = 0;
    bool visited_store_ = false, bought_here_ = false;
    long store_since_ = 0;

    // The character being made.
    bool typed_name_ = false, chose_skin_ = false, chose_flag_ = false;

    // The innings.
    bool summary_read_ = false, in_20_overs_ = false, met_run_out_ = false;
    int reviews_ = 0, panel_opened_ = 0;
    std::map<int, int> played_;
    std::set<double> tapped_specials_;
    /// The second card of the pair under way, to be turned once the meter allows.
    std::optional<Json> second_;
    int waited_for_meter_ = 0;
};

} // namespace kiv
