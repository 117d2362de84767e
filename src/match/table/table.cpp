/*
 * Keeps the places for an over's 18 cards, the picks of the turn, and the moves that touch all
 * cards at once. Picks are optional handles, so no pick, a pick still lying there and a pick since
 * removed are three different states. In a shuffle gather_cards comes first, and scatter_cards
 * then uses each card's xstart and ystart to bring it home.
 */
#include "match/table/table.h"

#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/util/log.h"
#include "match/specials/obj_card_special.h"

namespace kiv {
namespace {

constexpr int COLUMNS = 6;
constexpr int ROWS = 3;
constexpr Point FIRST_SLOT{348, 1337};
constexpr Size SLOT_PITCH{168, 231};

constexpr Point HEAP_CORNER{XC - 24, 1545};
constexpr int HEAP_SPREAD = 48;

} // namespace

void create_card_holders(World& world)
{
    // The last holder lands at x = 348 + 168 * 5 = 1188 and y = 1337 + 231 * 2 = 1799.
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row)
            world.create<obj_card_holder>(FIRST_SLOT.x + SLOT_PITCH.width * column,
                                          FIRST_SLOT.y + SLOT_PITCH.height * row);
}

void scr_card_activate_all(World& world)
{
    log(world, "All cards activated");
    mat_btn_activate<obj_card, obj_card_special>(world);
}

void scr_card_deactivate_all(World& world)
{
    mat_btn_deactivate<obj_card, obj_card_special>(world);
}

void scr_card_reset_memory(World& world)
{
    table(world).firstCard.reset();
    table(world).secondCard.reset();
}

bool scr_card_type_exists(World& world, CardValue value)
{
    return std::ranges::any_of(world.all<obj_card>(), [=](const obj_card& card) { return card.faceValue == value; });
}

bool a_pair_is_left(World& world)
{
    const Table& picks = table(world);
    // A picked card that was removed is not in the count below, so one other card completes the
    // turn. With no pick, or one still on the table, two must be there.
    const bool first_is_gone = picks.firstCard && !*picks.firstCard;
    return picks.secondCard || world.count<obj_card>() >= (first_is_gone ? 1 : 2);
}

void flip_all_to_front(World& world)
{
    for (obj_card& card : world.all<obj_card>())
        card.scr_card_flip_to_front();
}

void flip_all_to_back(World& world)
{
    for (obj_card& card : world.all<obj_card>())
        card.scr_card_flip_to_back();
}

void gather_cards(World& world, Seconds delay)
{
    Random& random = world.random();
    for (obj_card& card : world.all<obj_card>()) {
        // From 10 to 20 frames at 60 a second, drawn for each card, so that they do not all land
        // together.
        const Seconds flight{(10 + random.between(0, 10)) / 60.0};
        card.animate_to(card.x, HEAP_CORNER.x + random.between(0, HEAP_SPREAD), flight, Ease::out_cubic, delay);
        card.animate_to(card.y, HEAP_CORNER.y + random.between(0, HEAP_SPREAD), flight, Ease::out_cubic, delay);
        card.animate(card.image_angle, 0, random.between(-4, 4), flight, Ease::in_out_cubic, delay);
    }
    mat_sound_play(world, SND_CARDS_GATHER);
}

void scatter_cards(World& world, Ease ease)
{
    constexpr Seconds FLIGHT = 1.0s / 3;
    // The values change hands while each card flies back to its own place. The sprite is not
    // renewed here: the next flip to the face reads the new value.
    shuffle_face_values(world.random(), world.all<obj_card>());
    for (obj_card& card : world.all<obj_card>()) {
        card.animate_to(card.x, card.xstart, FLIGHT, ease);
        card.animate_to(card.y, card.ystart, FLIGHT, ease);
        card.animate_to(card.image_angle, 0, FLIGHT, Ease::in_out_cubic);
    }
}

} // namespace kiv
