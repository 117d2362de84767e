/*
 * Builds the eighteen cards of an over from two decks. scr_init_player_deck must have filled
 * deck_batsman first, because scr_deck_create_over picks from it. The over takes eight cards from
 * a fresh bowler's deck, fills up with copies of the batsman's, lets the tutorial challenges
 * rewrite the result and shuffles last. The caps on dangerous cards count both sources together.
 */
#include "match/table/decks.h"

#include "career/bowlers/bowlers.h"
#include "career/innings.h"
#include "career/series/series.h"
#include "framework/util/log.h"

namespace kiv {
namespace {

/// How many of each card: 1, 2, 3, 4, 6, HOWZAT, RUN OUT, NO BALL.
using Counts = std::array<int, ALL_CARDS.size()>;

/// In the order of BowlerType.
constexpr Counts BOWLER_DECKS[] = {
    {3, 2, 4, 4, 4, 4, 1, 2},
    {2, 3, 2, 5, 5, 3, 1, 3},
    {3, 3, 2, 5, 4, 3, 2, 2},
    {1, 2, 3, 6, 6, 2, 1, 3},
};
// These 20 cards and the 24 of BATSMAN_EXTRA make a batsman's deck of 44. Neither has a NO BALL,
// so those come only from the bowler.
constexpr Counts BATSMAN_BASE{3, 3, 2, 4, 4, 3, 1, 0};
constexpr Counts BATSMAN_EXTRA{3, 2, 1, 8, 6, 3, 1, 0};
// Adds up to 18, a whole over, because it replaces the deck.
constexpr Counts REVEAL_LESSON{2, 2, 2, 4, 6, 2, 0, 0};

constexpr int CARDS_FROM_BOWLER = 8;
constexpr int FOURS_IN_LESSON = 8;

void add_cards(Deck& deck, const Counts& counts)
{
    for (std::size_t i = 0; i < counts.size(); ++i)
        deck.insert(deck.end(), counts[i], ALL_CARDS[i]);
}

/// Danger is rationed, most of all while the batsman plays himself in.
bool has_room_for(const Deck& deck, CardValue card, int overs_bowled)
{
    const auto held = std::ranges::count(deck, card);
    // The first over allows one HOWZAT, no RUN OUT and two NO BALLs, so at least 15 of its 18
    // cards are runs. From the third over it is two, one and two, which leaves at least 13.
    switch (card) {
    case CARD_HOWZAT: return held < (overs_bowled == 0 ? 1 : 2);
    case CARD_RUN_OUT: return held == 0 && overs_bowled > 1;
    case CARD_NO_BALL: return held < 2;
    default: return true;
    }
}

/// The first challenge: nothing but runs.
void rig_for_runs(Deck& deck)
{
    for (CardValue& card : deck)
        if (!is_run_card(card))
            card = card == CARD_HOWZAT ? CARD_4 : CARD_6;
}

/// The second challenge: plenty of fours, and one HOWZAT at most, which cannot get the batsman out.
void rig_for_fours(Deck& deck, int howzats)
{
    bool keep_howzat = howzats < MAX_HOWZATS - 1;
    for (CardValue& card : deck) {
        if (card == CARD_HOWZAT && keep_howzat)
            keep_howzat = false;
        else if (!is_run_card(card))
            card = CARD_4;
    }
    // Overwrites from the front, where the kept HOWZAT may lie too. Each pass makes one more
    // leading card a four, so eight passes are enough and the end is not reached.
    for (auto card = deck.begin(); std::ranges::count(deck, CARD_4) < FOURS_IN_LESSON; ++card)
        *card = CARD_4;
}

void rig_for_tutorial(Deck& deck, const SaveStore& save, const Innings& innings)
{
    if (scr_is_first_hardcoded_challenge(save)) {
        rig_for_runs(deck);
    } else if (scr_is_second_hardcoded_challenge(save)) {
        rig_for_fours(deck, innings.howzats);
    } else if (scr_is_third_hardcoded_challenge(save) && innings.over == 0) {
        deck.clear();
        add_cards(deck, REVEAL_LESSON);
    }
}

} // namespace

void scr_init_player_deck(World& world)
{
    Deck deck;
    add_cards(deck, BATSMAN_BASE);
    world.random().shuffle(deck);
    log(world, "New batsman deck created with ", deck.size(), " cards");
    add_cards(deck, BATSMAN_EXTRA);
    world.state<Decks>().deck_batsman = std::move(deck);
}

Deck scr_deck_create_bowler(World& world, BowlerType type)
{
    Deck deck;
    add_cards(deck, BOWLER_DECKS[static_cast<int>(type)]);
    world.random().shuffle(deck);
    // An over must be able to take its eight from any bowler's deck.
    while (std::ssize(deck) < CARDS_PER_OVER) {
        deck.push_back(world.random().pick(RUN_CARDS));
        log(world, "Whoops! I had to add a random card");
    }
    log(world, "New bowler deck created with ", deck.size(), " cards");
    return deck;
}

Deck scr_deck_create_over(World& world)
{
    const int overs_bowled = innings(world).over;
    Deck deck;
    for (const CardValue card : scr_deck_create_bowler(world, scr_get_current_bowler_type(world)))
        if (std::ssize(deck) < CARDS_FROM_BOWLER && has_room_for(deck, card, overs_bowled))
            deck.push_back(card);

    Deck& batsman = world.state<Decks>().deck_batsman;
    world.random().shuffle(batsman);
    // A pick leaves the card in the batsman's deck, so the same one can come up twice. The loop
    // ends because run cards always have room.
    while (std::ssize(deck) < CARDS_PER_OVER)
        if (const CardValue card = world.random().pick(batsman); has_room_for(deck, card, overs_bowled))
            deck.push_back(card);

    rig_for_tutorial(deck, save_store(world), innings(world));
    // Without this the bowler's cards, the forced fours or the sorted lesson would lie on top.
    world.random().shuffle(deck);
    log(world, "The batsman now has ", batsman.size(), " cards in their deck");
    log(world, "New over deck created with ", deck.size(), " cards");
    return deck;
}

std::optional<CardValue> scr_deck_remove_top_card(World& world, Deck& deck)
{
    if (deck.empty()) {
        log(world, "Tried to remove card from empty deck");
        return std::nullopt;
    }
    const CardValue top = deck.front();
    deck.pop_front();
    return top;
}

} // namespace kiv
