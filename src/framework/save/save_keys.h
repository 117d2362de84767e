/*
 * Fixes the numbers under which values are stored: a section, then a key within it. They go into
 * the file as text, so changing one cuts the game off from what existing files hold under the old
 * number. Each section has its own key space: 0 is SERIES_STATUS in one and PROFILE_NAME in
 * another.
 */
#pragma once

#include <array>

namespace kiv {

/// How "none" is stored: no team, skin, challenge type, target, limit or score.
inline constexpr int STORED_NONE = -4;

// A value is both the section's name in the file and its index in the store's table. That table
// has SECTION_OPTIONS + 1 places, so SECTION_OPTIONS must stay the highest.
enum Section {
    SECTION_DEBUG = 0,
    SECTION_ACHIEVEMENTS = 1,
    SECTION_PROFILE = 2,
    SECTION_SERIES = 3,
    SECTION_HOF_1 = 4,
    SECTION_HOF_2 = 5,
    SECTION_HOF_3 = 6,
    SECTION_HOF_4 = 7,
    SECTION_HOF_5 = 8,
    SECTION_HOF_6 = 9,
    SECTION_OPTIONS = 10,
};

// persisted_keys walks this list, so a hall-of-fame section left out of it would be neither read
// nor written.
inline constexpr std::array HOF_SECTIONS{SECTION_HOF_1, SECTION_HOF_2, SECTION_HOF_3,
                                         SECTION_HOF_4, SECTION_HOF_5, SECTION_HOF_6};

// SECTION_SERIES. The first six are the keys of slot 1; slot n adds n - 1.
inline constexpr int SERIES_STATUS = 0;
// Blocks lie SERIES_SLOTS apart: the team of slot 3 is 6 + 2 = 8.
inline constexpr int SERIES_TEAM = 6;
inline constexpr int SERIES_TYPE = 12;
inline constexpr int SERIES_TARGET = 18;
inline constexpr int SERIES_LIMIT = 24;
inline constexpr int SERIES_SCORE = 30;
// The first key behind the blocks, whose last is 30 + 5 = 35.
inline constexpr int SERIES_NUMBER = 36;
inline constexpr int SERIES_TEAM_QUEUE_POS = 37;
// The blocks leave no room for more: a seventh slot's status would be key 6, the team of slot 1.
inline constexpr int SERIES_SLOTS = 6;

// SECTION_PROFILE. A hall-of-fame section holds a past character under the same keys, up to PROFILE_NOT_OUTS.
inline constexpr int PROFILE_NAME = 0;
inline constexpr int PROFILE_SKIN = 1;
inline constexpr int PROFILE_TEAM = 2;
inline constexpr int PROFILE_LEVEL = 3;
inline constexpr int PROFILE_XP = 4;
inline constexpr int PROFILE_MATCHES = 5;
inline constexpr int PROFILE_RUNS = 6;
inline constexpr int PROFILE_HIGH_SCORE = 7;
inline constexpr int PROFILE_HIGH_SCORE_NOT_OUT = 8;
inline constexpr int PROFILE_HUNDREDS = 9;
inline constexpr int PROFILE_FIFTIES = 10;
inline constexpr int PROFILE_DUCKS = 11;
inline constexpr int PROFILE_FOURS = 12;
inline constexpr int PROFILE_SIXES = 13;
inline constexpr int PROFILE_LAST_RUNS = 26;
inline constexpr int PROFILE_NOT_OUTS = 27;
inline constexpr int PROFILE_CARDS_RECEIVED_TOTAL = 43;
inline constexpr int PROFILE_CARDS_USED = 500;
inline constexpr int PROFILE_HIGH_SCORE_20OB = 777;

// The kind is itself the key, so it must miss the other profile keys. Kinds 14 to 22 fit between
// PROFILE_SIXES at 13 and PROFILE_LAST_RUNS at 26.
constexpr int PROFILE_CARDS_OWNED(int kind)
{
    return kind;
}

// Kinds 14 to 22 give 140 to 220, clear of 43 and 500. A kind of 50 would land on
// PROFILE_CARDS_USED.
constexpr int PROFILE_CARDS_RECEIVED(int kind)
{
    return kind * 10;
}

// SECTION_OPTIONS.
inline constexpr int OPTION_SOUND_FX = 23;
inline constexpr int OPTION_COMMENTARY = 24;
inline constexpr int OPTION_SPARE_25 = 25;
inline constexpr int FLAG_TUTORIAL_1 = 28;
inline constexpr int FLAG_TUTORIAL_2 = 29;
inline constexpr int FLAG_TUTORIAL_3 = 30;
inline constexpr int FLAG_TUTORIAL_4 = 31;
inline constexpr int FLAG_TUTORIAL_5 = 32;
inline constexpr int FLAG_TUTORIAL_6 = 33;
inline constexpr int FLAG_TUTORIAL_7 = 34;
inline constexpr int FLAG_TUTORIAL_8 = 35;
inline constexpr int FLAG_TUTORIAL_9 = 36;
// Interrupts the tutorial flags, so the tenth is 38 and not 28 + 9.
inline constexpr int OPTION_VIBRATE = 37;
inline constexpr int FLAG_TUTORIAL_10 = 38;
inline constexpr int FLAG_TUTORIAL_11 = 39;
inline constexpr int FLAG_TUTORIAL_12 = 40;
inline constexpr int FLAG_PREGAME_TOOLTIP = 41;
inline constexpr int FLAG_PREGAME_SCROLL_INTRO = 42;
inline constexpr int FLAG_FREE_CARD_USED = 44;
inline constexpr int OPTION_SPARE_45 = 45;
/// Never reaches the file.
inline constexpr int FLAG_TUTORIAL_13 = 46;
// Holds a whole number from 1 to 37, not just 0 or 1.
inline constexpr int FLAG_NEXT_HINT = 350;
inline constexpr int FLAG_SPARE_351 = 351;
inline constexpr int FLAG_REVIEW_SERIES_3 = 352;
inline constexpr int FLAG_REVIEW_SERIES_5 = 353;
inline constexpr int FLAG_REVIEW_SERIES_7 = 354;

} // namespace kiv
