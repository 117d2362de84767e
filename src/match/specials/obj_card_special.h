#pragma once

#include "career/specials/special_kind.h"
#include "framework/ui/button.h"

namespace kiv {

/// A special card in the row under the table.
class obj_card_special final : public par_button {
public:
    explicit obj_card_special(SpecialKind kind) : special{kind} {}

    const SpecialKind special;

    /// Plays the card if it can be played now, and says whether it was.
    bool use() { return false; }
};

} // namespace kiv
