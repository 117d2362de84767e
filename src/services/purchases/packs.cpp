/*
 * Keeps the rules of the packs in one table, from which come both the products sold in the store
 * and the cards drawn. RULES is indexed by the value of Pack, so its rows must stay in the order
 * of the enum.
 */
#include "services/purchases/packs.h"

#include "career/specials/special_catalogue.h"

namespace kiv {
namespace {

constexpr std::string_view PRODUCT_PREFIX = "kiv_iap_pack_";

struct PackRules {
    std::string_view word;
    std::string_view title;
    std::string_view description;
    std::string_view fallback_price;
    /// It opens with one of every common kind.
    bool full_set;
    // The total of common cards, those of the full set included.
    int commons;
    /// The most copies of one common kind.
    int most_alike;
    int rares;
};

constexpr std::array<PackRules, PACKS.size()> RULES{{
    {"starter", "Bronze Starter 6-Pack", "Get a 6 pack of special cards to help you smash those big scores!", "$2.99",
     true, 6, 2, 0},
    {"value", "Silver Value 12-Pack", "12 pack of special cards", "$4.99", false, 10, 3, 2},
    {"super", "Gold Super 24-Pack", "24 pack of special cards", "$8.99", false, 18, 5, 6},
}};

const PackRules& rules_of(Pack pack)
{
    return RULES[static_cast<std::size_t>(pack)];
}

} // namespace

std::string_view pack_word(Pack pack)
{
    return rules_of(pack).word;
}

Product pack_product(Pack pack)
{
    const PackRules& rules = rules_of(pack);
    return {.id = std::string{PRODUCT_PREFIX}.append(rules.word),
            .title = std::string{rules.title},
            .description = std::string{rules.description},
            .type = "Consumable",
            .price = std::string{rules.fallback_price}};
}

std::optional<Pack> pack_of_product(std::string_view product_id)
{
    // Each pack's id is built again and compared whole, so a change of prefix or word changes both
    // directions together.
    for (const Pack pack : PACKS)
        if (pack_product(pack).id == product_id)
            return pack;
    return std::nullopt;
}

std::vector<SpecialKind> draw_pack(Pack pack, Random& random)
{
    const PackRules& rules = rules_of(pack);
    std::vector<SpecialKind> cards;
    if (rules.full_set)
        cards.assign(COMMON_SPECIALS.begin(), COMMON_SPECIALS.end());
    // A kind at its limit is drawn again, so the common kinds times most_alike must be able to
    // reach commons, or the loop would not end. The value pack starts empty and stops at 10 cards,
    // with at most 3 alike.
    while (std::ssize(cards) < rules.commons) {
        const SpecialKind kind = scr_special_common_get_random_const(random);
        if (std::ranges::count(cards, kind) < rules.most_alike)
            cards.push_back(kind);
    }
    // Rare cards may repeat without limit. The super pack adds 6 to its 18 commons, which makes
    // its 24.
    for (int i = 0; i < rules.rares; ++i)
        cards.push_back(scr_special_rare_get_random_const(random));
    return cards;
}

} // namespace kiv
