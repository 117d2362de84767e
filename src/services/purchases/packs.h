#pragma once

#include "career/specials/special_kind.h"
#include "platform/engine/random.h"
#include "platform/engine/services/app_store.h"

namespace kiv {

enum class Pack { starter, value, super };

inline constexpr std::array PACKS{Pack::starter, Pack::value, Pack::super};

/// "starter", "value" or "super".
std::string_view pack_word(Pack pack);
/// The pack as it is registered with the store.
Product pack_product(Pack pack);
std::optional<Pack> pack_of_product(std::string_view product_id);

/// The cards of one pack: the common ones, then the rare.
std::vector<SpecialKind> draw_pack(Pack pack, Random& random);

} // namespace kiv
