#pragma once

#include "support/test_game.h"

#include <random>

namespace kiv {

class menu_profile_create;

/// A size for a test that is short in every run and can be made long by hand: the number in the environment
/// variable, or the short one.
long abuse_size(const char* variable, long short_size);

/// True while an innings is on the table.
bool in_match(World& world);

/// A player who only wants to get on: taps messages, popups and tooltips away, takes the button that leads on, and at
/// the table turns pairs of equal cards. He never pauses, never retires and never opens the card panel.
class PlainPlayer {
public:
    explicit PlainPlayer(TestGame& game) : game_{game} {}

    /// One tap, or a frame's wait when there is nothing to tap.
    void act();
    /// Plays until the innings on the table has made way for its summary. False when it is still there after that
    /// many frames.
    bool finish_innings(int most_frames);
    /// From wherever the game is, into a match and through its first judged pair. False when that takes longer.
    bool reach_match_and_play_a_pair(int most_frames);

private:
    bool turn_a_card();
    bool tap_a_way_on();

    bool make_a_character(menu_profile_create& menu);

    TestGame& game_;
    bool chose_in_pregame_ = false;
    std::size_t challenges_tried_ = 0;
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
