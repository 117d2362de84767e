#pragma once

#include "framework/save/save_store.h"

namespace kiv {

struct Hint {
    /// One line, or two with a "#" between them.
    std::string_view text;
    /// Shown under the text, in a taller box.
    Sprite picture{};
    /// Words in green, for the blank at the end of the second line.
    std::string_view highlight{};
};

inline constexpr int numberHints = 37;

/// Hints are numbered from 1.
const Hint& hint(int number);

/// The number of the hint whose turn it is. Moves the rotation on, and saves.
int take_next_hint(SaveStore& save);

} // namespace kiv
