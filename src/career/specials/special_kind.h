#pragma once

#include <array>

namespace kiv {

/// The numbers are those of the save file.
enum SpecialKind {
    SPECIAL_REVEAL = 14,
    SPECIAL_DRINKS_BREAK = 15,
    SPECIAL_POWER_PLAY = 16,
    SPECIAL_OVERTHROWS = 17,
    SPECIAL_SUPER_DRINKS = 18,
    SPECIAL_SUPER_SAFE = 19,
    SPECIAL_BIG_SLOG = 20,
    SPECIAL_SUPER_SHIELD = 21,
    SPECIAL_SUPER_REVEAL = 22,
    /// Never owned: opens the store from the picker.
    SPECIAL_MORE_CARDS = 1000,
    /// Never owned: opens the card panel in a 20 Rura Reda.
    SPECIAL_PLAY_CARDS = 1001,
};

/// The kinds that can be owned, in the order in which they are offered.
inline constexpr std::array OWNABLE_SPECIALS{SPECIAL_SUPER_SAFE,   SPECIAL_SUPER_REVEAL, SPECIAL_SUPER_SHIELD,
                                             SPECIAL_SUPER_DRINKS, SPECIAL_REVEAL,       SPECIAL_DRINKS_BREAK,
                                             SPECIAL_BIG_SLOG,     SPECIAL_POWER_PLAY,   SPECIAL_OVERTHROWS};
inline constexpr std::array COMMON_SPECIALS{SPECIAL_BIG_SLOG, SPECIAL_OVERTHROWS, SPECIAL_POWER_PLAY,
                                            SPECIAL_DRINKS_BREAK, SPECIAL_REVEAL};
inline constexpr std::array RARE_SPECIALS{SPECIAL_SUPER_DRINKS, SPECIAL_SUPER_REVEAL, SPECIAL_SUPER_SHIELD,
                                          SPECIAL_SUPER_SAFE};

constexpr bool is_ownable(SpecialKind kind)
{
    return kind >= SPECIAL_REVEAL && kind <= SPECIAL_SUPER_REVEAL;
}

/// A passive card works by lying on the table.
constexpr bool scr_special_is_passive_card(SpecialKind kind)
{
    return kind == SPECIAL_OVERTHROWS || kind == SPECIAL_SUPER_SAFE || kind == SPECIAL_SUPER_SHIELD;
}

} // namespace kiv
