#pragma once

#include "player/player.h"
#include "support/test_game.h"

#include <random>

namespace kiv {

/// A size for a test that is short in every run and can be made long by hand: the number in the environment
/// variable, or the short one.
long abuse_size(const char* variable, long short_size);

/// True while an innings is on the table.
bool in_match(World& world);

/// The automatic player's hands on a TestGame, as a player who only wants to get on: he taps messages, popups and
/// tooltips away, takes the button that leads on, and at the table turns pairs. He never pauses, never retires and
/// never opens the card panel.
class PlainPlayer {
public:
    explicit PlainPlayer(TestGame& game) : game_{game} {}

    /// One decision on what the screen shows, carried out.
    void act();
    /// Plays until the innings on the table has made way for its summary. False when it is still there after that
    /// many frames.
    bool finish_innings(int most_frames);
    /// From wherever the game is, into a match and through its first judged pair. False when that takes longer.
    bool reach_match_and_play_a_pair(int most_frames);

private:
    void carry_out(const Action& action);

    TestGame& game_;
    /// He looks again only every few frames while the game is busy, which keeps the long abuse runs quick.
    Player player_{{.idle_frames = 10}};
};

/// Everything a careless player and an unreliable device can do: taps anywhere, drags, keys, pauses, trips to the
/// background, and services that fail.
class Abuser {
public:
    Abuser(TestGame& game, std::uint64_t seed) : game_{game}, random_{seed} {}

    /// One abuse and the frames it takes; returns them.
    int act();

private:
    Point anywhere();
    void tap_an_active_card();
    void tap_a_button();

    TestGame& game_;
    std::mt19937_64 random_;
};

/// Counts the innings that reach their summary against the character's matches, every frame.
class InningsCount {
public:
    explicit InningsCount(TestGame& game);

    /// Looks at the frame just run; false, with `fault` set, when the count is wrong.
    bool check();

    std::string fault;
    int summaries = 0;

private:
    int matches() const;

    TestGame& game_;
    int matches_;
    int counted_ = 0;
    bool in_summary_ = false;
};

} // namespace kiv
