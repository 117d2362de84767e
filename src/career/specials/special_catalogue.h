#pragma once

#include "career/specials/special_kind.h"
#include "platform/engine/color.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite.h"

namespace kiv {

/// The tip shown while no card is chosen.
inline constexpr Sprite DEFAULT_TIP = "spr_tip_tap";

// The two cards that cannot be owned have no texts.
std::string_view scr_special_const_to_title(SpecialKind kind);
std::string_view scr_special_const_to_title_short(SpecialKind kind);
std::string_view scr_special_const_to_reward_desc(SpecialKind kind);
std::string_view scr_special_const_to_pack_desc(SpecialKind kind);
std::string_view scr_special_const_to_reward_hint(SpecialKind kind);

Sprite scr_special_const_to_sprite(SpecialKind kind);
Sprite scr_special_const_to_sprite_small(SpecialKind kind);
Sprite scr_special_const_to_sprite_large(SpecialKind kind);
Sprite scr_special_const_to_tip(SpecialKind kind);
Color scr_special_const_to_color(SpecialKind kind);

/// A rare kind 6 times in 101, else a common one.
SpecialKind scr_special_get_random_const(Random& random);

inline SpecialKind scr_special_common_get_random_const(Random& random)
{
    return random.pick(COMMON_SPECIALS);
}

inline SpecialKind scr_special_rare_get_random_const(Random& random)
{
    return random.pick(RARE_SPECIALS);
}

} // namespace kiv
