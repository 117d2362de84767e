/*
 * Keeps the pictures, title and colour of each pack in one table, which pack_look() reads.
 */
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/sprite.h"
#include "services/purchases/packs.h"

namespace kiv {

struct PackLook {
    Sprite picture;
    /// Its name and contents, as the store shows them.
    Sprite shelf_label;
    std::string_view title;
    Color color;
};

// The rows must stand in the order of Pack's values, because pack_look() uses the value as the
// index.
inline constexpr std::array<PackLook, PACKS.size()> PACK_LOOKS{{
    {"spr_pack_starter", "spr_iap_title_starter", "bronze starter pack", {230, 155, 89}},
    {"spr_pack_value", "spr_iap_title_value", "silver value pack", {223, 242, 254}},
    {"spr_pack_super", "spr_iap_title_super", "gold super pack", {255, 216, 29}},
}};

constexpr const PackLook& pack_look(Pack pack)
{
    return PACK_LOOKS[static_cast<std::size_t>(pack)];
}

} // namespace kiv
