/*
 * Describes how each special card looks and reads, and draws a random kind to give out. The texts,
 * colours and pictures sit in one constant table, and each accessor finds the record of its kind
 * and returns one field of it. A kind without a record gets a blank one, so the accessors need no
 * checks of their own. The random draw does not use the table: it first decides between rare and
 * common, then picks from the matching list in the header.
 */
#include "career/specials/special_catalogue.h"

namespace kiv {
namespace {

// Shared by the four kinds in RARE_SPECIALS. The colour does not make a card rare, so a new rare
// kind needs both this colour and a place in that list.
constexpr Color RARE_GOLD{244, 209, 22};
constexpr Sprite STORE_CARD = "SPR_CARD_SPECIAL_MORE_CARDS";

// The defaults are what a caller gets for a field that a record leaves out. The records name their
// fields, and C++ requires those names to follow the order of declaration, so moving a member here
// means moving it in every record that sets it.
struct SpecialRecord {
    SpecialKind kind{};
    std::string_view title{};
    std::string_view short_title{};
    Color colour = WHITE;
    Sprite card{};
    Sprite small{};
    Sprite large{};
    // Never blank: the two cards that cannot be owned set no tip and so show the one for no chosen
    // card.
    Sprite tip = DEFAULT_TIP;
    // The next two fields word the same effect twice, the pack text with more # marks and so
    // shorter stretches between them. A change to what a card does has to be made in both.
    std::string_view reward_desc{};
    std::string_view pack_desc{};
    std::string_view reward_hint{};
};

// Records are found by kind, not by position, because the kinds start at 14 and jump to 1000, so
// their order here is free. If a kind appeared twice, the first record would win.
constexpr SpecialRecord RECORDS[] = {
    {
        .kind = SPECIAL_REVEAL,
        .title = "reveal card",
        .short_title = "reveal",
        .colour = {240, 66, 234},
        .card = "spr_card_special_reveal",
        .small = "SPR_CARD_SPECIAL_SMALL_REVEAL",
        .large = "SPR_CARD_SPECIAL_LARGE_REVEAL",
        .tip = "spr_tip_reveal",
        .reward_desc = "Reveals all card values for a few seconds",
        .pack_desc = "Reveals all card values for#a short duration",
        .reward_hint = "HINT: Use this card to find boundaries#and HOWZAT cards",
    },
    {
        .kind = SPECIAL_DRINKS_BREAK,
        .title = "drinks break card",
        .short_title = "drinks break",
        .colour = {0, 210, 230},
        .card = "spr_card_special_drinks",
        .small = "SPR_CARD_SPECIAL_SMALL_DRINKS",
        .large = "SPR_CARD_SPECIAL_LARGE_DRINKS",
        .tip = "spr_tip_drinks",
        .reward_desc = "Partially replenishes your confidence",
        .pack_desc = "Refills a small amount of#your confidence meter",
        .reward_hint = "HINT: Play card when confidence is low",
    },
    {
        .kind = SPECIAL_POWER_PLAY,
        .title = "power play card",
        .short_title = "power play",
        .colour = {235, 182, 43},
        .card = "spr_card_special_powerplay",
        .small = "SPR_CARD_SPECIAL_SMALL_POWERPLAY",
        .large = "SPR_CARD_SPECIAL_LARGE_POWERPLAY",
        .tip = "spr_tip_powerplay",
        .reward_desc = "Removes all HOWZAT cards for one over",
        .pack_desc = "Removes all HOWZATs for#one over",
        .reward_hint = "HINT: For best results, play this card at#the start of an over",
    },
    {
        .kind = SPECIAL_OVERTHROWS,
        .title = "overthrows card",
        .short_title = "overthrows",
        .colour = {31, 222, 164},
        .card = "spr_card_special_overthrow",
        .small = "SPR_CARD_SPECIAL_SMALL_OVERTHROW",
        .large = "SPR_CARD_SPECIAL_LARGE_OVERTHROW",
        .tip = "spr_tip_overthrow",
        .reward_desc = "Automatically adds an extra run each time#you match a pair of 1R, 2R or 3R cards",
        .pack_desc =
            "Automatically adds an#extra run every time you#match a 1R, 2R or 3R card#(lasts an entire innings).",
        .reward_hint = "HINT: This card automatically adds runs to#your total and lasts for the entire innings",
    },
    {
        .kind = SPECIAL_SUPER_DRINKS,
        .title = "super drinks card",
        .short_title = "super drinks",
        .colour = RARE_GOLD,
        .card = "spr_card_special_superdrinks",
        .small = "SPR_CARD_SPECIAL_SMALL_SUPERDRINKS",
        .large = "SPR_CARD_SPECIAL_LARGE_SUPERDRINKS",
        .tip = "spr_tip_superdrinks",
        .reward_desc = "Refills your ENTIRE confidence meter",
        .pack_desc = "Refills your ENTIRE confidence#meter. Hit runs, score tons!",
        .reward_hint = "HINT: Play card when confidence is#extremely low",
    },
    {
        .kind = SPECIAL_SUPER_SAFE,
        .title = "super safe card",
        .short_title = "super safe",
        .colour = RARE_GOLD,
        .card = "spr_card_special_supersafe",
        .small = "SPR_CARD_SPECIAL_SMALL_SUPERSAFE",
        .large = "SPR_CARD_SPECIAL_LARGE_SUPERSAFE",
        .tip = "spr_tip_supersafe",
        .reward_desc = "Removes all RUN OUT cards for an entire innings",
        .pack_desc = "Removes all RUN OUT cards#for an ENTIRE innings",
        .reward_hint = "HINT: Play this card when you're planning#a big innings",
    },
    {
        .kind = SPECIAL_BIG_SLOG,
        .title = "big slog card",
        .short_title = "big slog",
        .colour = {224, 50, 97},
        .card = "spr_card_special_big_hitter",
        .small = "SPR_CARD_SPECIAL_SMALL_BIG_HITTER",
        .large = "SPR_CARD_SPECIAL_LARGE_BIG_HITTER",
        .tip = "spr_tip_slog",
        .reward_desc = "Changes your 1's and 2's into 4's and 6's.#Beware... it also adds an extra HOWZAT!",
        .pack_desc = "Changes your 1's and 2's#into 4's and 6's#for one over",
        .reward_hint = "HINT: Wait for an over with lots of 1R and 2R#cards, then change them!",
    },
    {
        .kind = SPECIAL_SUPER_SHIELD,
        .title = "super shield card",
        .short_title = "super shield",
        .colour = RARE_GOLD,
        .card = "spr_card_special_supershield",
        .small = "SPR_CARD_SPECIAL_SMALL_SUPERSHIELD",
        .large = "SPR_CARD_SPECIAL_LARGE_SUPERSHIELD",
        .tip = "spr_tip_supershield",
        .reward_desc = "Automatically removes all HOWZATs for five overs",
        .pack_desc = "Automatically removes all#HOWZATs for FIVE overs",
        .reward_hint = "HINT: Removes HOWZAT cards for five overs,#great for big scores!",
    },
    {
        .kind = SPECIAL_SUPER_REVEAL,
        .title = "super reveal card",
        .short_title = "super reveal",
        .colour = RARE_GOLD,
        .card = "spr_card_special_superreveal",
        .small = "SPR_CARD_SPECIAL_SMALL_SUPERREVEAL",
        .large = "SPR_CARD_SPECIAL_LARGE_SUPERREVEAL",
        .tip = "spr_tip_superreveal",
        .reward_desc = "Reveals all card values for entire over",
        .pack_desc = "Reveals ALL card values#for the ENTIRE over",
        .reward_hint = "HINT: Play this card when you've been#dealt a good hand",
    },
    {.kind = SPECIAL_MORE_CARDS, .card = STORE_CARD, .small = STORE_CARD, .large = STORE_CARD},
    {.kind = SPECIAL_PLAY_CARDS, .card = "spr_card_special_playcards"},
};

// Searches the table from the start and always returns something that can be read, which lets the
// accessors below use the result directly.
const SpecialRecord& record(SpecialKind kind)
{
    // Static, because a reference to it is returned and must outlive the call. Its texts and
    // sprites are empty, its colour is WHITE and its tip is DEFAULT_TIP.
    static constexpr SpecialRecord UNKNOWN;
    const auto found = std::ranges::find(RECORDS, kind, &SpecialRecord::kind);
    return found != std::end(RECORDS) ? *found : UNKNOWN;
}

} // namespace

std::string_view scr_special_const_to_title(SpecialKind kind)
{
    // The view points at a string literal, so a caller may keep it without copying the text.
    return record(kind).title;
}

std::string_view scr_special_const_to_title_short(SpecialKind kind)
{
    return record(kind).short_title;
}

std::string_view scr_special_const_to_reward_desc(SpecialKind kind)
{
    return record(kind).reward_desc;
}

std::string_view scr_special_const_to_pack_desc(SpecialKind kind)
{
    return record(kind).pack_desc;
}

std::string_view scr_special_const_to_reward_hint(SpecialKind kind)
{
    return record(kind).reward_hint;
}

Sprite scr_special_const_to_sprite(SpecialKind kind)
{
    return record(kind).card;
}

Sprite scr_special_const_to_sprite_small(SpecialKind kind)
{
    // SPECIAL_PLAY_CARDS sets only the card picture, so this and the large picture come back empty
    // for it.
    return record(kind).small;
}

Sprite scr_special_const_to_sprite_large(SpecialKind kind)
{
    return record(kind).large;
}

Sprite scr_special_const_to_tip(SpecialKind kind)
{
    return record(kind).tip;
}

Color scr_special_const_to_color(SpecialKind kind)
{
    // A kind with no colour of its own, such as SPECIAL_MORE_CARDS, gives WHITE.
    return record(kind).colour;
}

SpecialKind scr_special_get_random_const(Random& random)
{
    // Both ends of the range can come up, so 95 to 100 are the 6 rare draws and 0 to 94 the 95
    // common ones. If pick is even, each of the four rare kinds comes up about 1.5 times in 100
    // and each of the five common kinds about 19 times. The result is always a kind that can be
    // owned.
    return random.between(0, 100) >= 95 ? scr_special_rare_get_random_const(random)
                                        : scr_special_common_get_random_const(random);
}

} // namespace kiv
