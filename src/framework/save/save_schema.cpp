/*
 * Builds the list of keys that a save pass covers, each with a default and, for numbers, a check
 * on what the file may hold. Small predicates are combined by templates, tables pair them with
 * keys, and persisted_keys spreads the tables over sections, slots and characters. A value set
 * under a key outside the list stays in memory, except for achievements, whose keys are made one
 * at a time by achievement_key.
 */
#include "framework/save/save_schema.h"

#include <cmath>
#include <span>

namespace kiv {
namespace {

/// Far more than any career reaches, and still safe to add up in an int.
constexpr int MOST = 100'000'000;
/// The same for numbers that are multiplied or counted through.
constexpr int MOST_SMALL = 100'000;

// Both ends are allowed. NaN fails the comparisons and 2.5 fails the floor test.
template <int low, int high>
bool whole(double value)
{
    return value >= low && value <= high && value == std::floor(value);
}

// The inner check is a template argument because PersistedKey holds a plain function pointer,
// which cannot carry captured state. With whole<0, 10> this accepts -4 and 0 to 10, but not -1.
template <bool (*possible)(double)>
bool none_or(double value)
{
    return value == STORED_NONE || possible(value);
}

// Leaves out 1, 14 to 16 and everything above 20.
bool challenge_type(double value)
{
    return value == 0 || whole<2, 13>(value) || whole<17, 20>(value);
}

/// An average to beat has decimals.
bool target(double value)
{
    return value >= 0 && value <= MOST;
}

constexpr auto count = whole<0, MOST>;
constexpr auto flag = whole<0, 1>;
constexpr auto team = none_or<whole<0, 10>>;

// A plain form for the constexpr tables; persisted_keys turns the number into the text that a
// PersistedKey needs.
struct NumberKey {
    int key;
    double fallback;
    bool (*possible)(double);
};

constexpr NumberKey SERIES_KEYS[] = {
    {SERIES_NUMBER, 1, whole<1, MOST_SMALL>},
    {SERIES_TEAM_QUEUE_POS, 0, whole<0, 9>},
};

// Written for slot 1; the other slots reuse the rows with an offset of 1 to 5.
constexpr NumberKey SLOT_KEYS[] = {
    {SERIES_STATUS, 0, whole<-1, 1>},
    {SERIES_TEAM, STORED_NONE, team},
    {SERIES_TYPE, STORED_NONE, none_or<challenge_type>},
    {SERIES_TARGET, STORED_NONE, none_or<target>},
    {SERIES_LIMIT, STORED_NONE, none_or<whole<0, MOST_SMALL>>},
    {SERIES_SCORE, STORED_NONE, none_or<count>},
};

// Used for the current profile and six hall-of-fame sections, so a row added here adds seven keys
// to the file.
constexpr NumberKey CHARACTER_KEYS[] = {
    {PROFILE_SKIN, STORED_NONE, none_or<whole<0, 2>>},
    {PROFILE_TEAM, STORED_NONE, team},
    {PROFILE_XP, 0, whole<0, MOST_SMALL>},
    {PROFILE_LEVEL, 1, whole<1, MOST_SMALL>},
    {PROFILE_SIXES, 0, count},
    {PROFILE_FOURS, 0, count},
    {PROFILE_DUCKS, 0, count},
    {PROFILE_NOT_OUTS, 0, count},
    {PROFILE_FIFTIES, 0, count},
    {PROFILE_HUNDREDS, 0, count},
    {PROFILE_HIGH_SCORE, 0, count},
    {PROFILE_HIGH_SCORE_NOT_OUT, 0, flag},
    {PROFILE_RUNS, 0, count},
    {PROFILE_MATCHES, 0, count},
    {PROFILE_LAST_RUNS, 0, count},
};

// These belong to the current profile only and are not kept for past characters.
constexpr NumberKey PLAYER_KEYS[] = {
    {PROFILE_HIGH_SCORE_20OB, 0, count},
    {PROFILE_CARDS_RECEIVED_TOTAL, 0, count},
    {PROFILE_CARDS_USED, 0, count},
};

// Covers 14 to 22 without a gap; the order only sets the order of the keys in the list.
constexpr int SPECIAL_KINDS[] = {19, 22, 21, 18, 14, 15, 16, 17, 20};

constexpr int FLAGS_OFF[] = {
    FLAG_TUTORIAL_1,     FLAG_TUTORIAL_2,      FLAG_TUTORIAL_3,      FLAG_TUTORIAL_4,      FLAG_TUTORIAL_5,
    FLAG_TUTORIAL_6,     FLAG_TUTORIAL_7,      FLAG_TUTORIAL_8,      FLAG_TUTORIAL_9,      FLAG_TUTORIAL_10,
    FLAG_TUTORIAL_11,    FLAG_TUTORIAL_12,     FLAG_PREGAME_TOOLTIP, FLAG_SPARE_351,       FLAG_PREGAME_SCROLL_INTRO,
    FLAG_FREE_CARD_USED, FLAG_REVIEW_SERIES_3, FLAG_REVIEW_SERIES_5, FLAG_REVIEW_SERIES_7,
};

constexpr NumberKey OPTION_KEYS[] = {
    {FLAG_NEXT_HINT, 1, whole<1, 37>}, {OPTION_SPARE_45, 1, flag}, {OPTION_SOUND_FX, 1, flag},
    {OPTION_COMMENTARY, 1, flag},      {OPTION_SPARE_25, 1, flag},
};

} // namespace

std::vector<PersistedKey> persisted_keys(bool can_vibrate)
{
    std::vector<PersistedKey> keys;
    const auto add = [&](Section section, const NumberKey& number) {
        // The default is a double, and that is what tells the parser to expect a number.
        keys.push_back({section, std::to_string(number.key), number.fallback, number.possible});
    };
    // The offset shifts a table to another slot: SERIES_TARGET, 18, with offset 2 becomes key 20.
    const auto add_all = [&](Section section, std::span<const NumberKey> numbers, int offset = 0) {
        for (const NumberKey& number : numbers)
            add(section, {number.key + offset, number.fallback, number.possible});
    };
    const auto add_character = [&](Section section) {
        // A string default marks a text key. Its possible is not called, so it can be null.
        keys.push_back({section, std::to_string(PROFILE_NAME), std::string{}, nullptr});
        add_all(section, CHARACTER_KEYS);
    };

    add_all(SECTION_SERIES, SERIES_KEYS);
    for (int slot = 0; slot < SERIES_SLOTS; ++slot)
        add_all(SECTION_SERIES, SLOT_KEYS, slot);

    add_character(SECTION_PROFILE);
    add_all(SECTION_PROFILE, PLAYER_KEYS);
    for (const int kind : SPECIAL_KINDS) {
        add(SECTION_PROFILE, {PROFILE_CARDS_OWNED(kind), 0, count});
        add(SECTION_PROFILE, {PROFILE_CARDS_RECEIVED(kind), 0, count});
    }

    for (const Section section : HOF_SECTIONS)
        add_character(section);

    for (const int key : FLAGS_OFF)
        add(SECTION_OPTIONS, {key, 0, flag});
    add_all(SECTION_OPTIONS, OPTION_KEYS);
    // Stands outside the tables because its default depends on the device. A valid stored value
    // takes precedence.
    add(SECTION_OPTIONS, {OPTION_VIBRATE, can_vibrate ? 1.0 : 0.0, flag});
    return keys;
}

PersistedKey achievement_key(std::string name)
{
    // The name itself is the key, and the value must be a whole number from 0 to MOST.
    return {SECTION_ACHIEVEMENTS, std::move(name), 0.0, count};
}

} // namespace kiv
