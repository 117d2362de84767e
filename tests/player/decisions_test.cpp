/*
 * Lays out table screens by hand as JSON and checks what the player answers to each, with no game
 * or driver running. The builders' objects go through table() into Player::next(), and tapped()
 * takes the point out of the answer. The player remembers earlier looks, so a test hands its looks
 * to one player in frame order.
 */
#include "player/player.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

constexpr int CARD_2 = 12, CARD_6 = 16, CARD_HOWZAT = 17;

// The box runs from 1231 to 1442, so its middle is 1336.5: taps are expected there, not at the
// card's y of 1337.
Json card(double x, int face)
{
    return {{"name", "obj_card"}, {"x", x},           {"y", 1337}, {"box", {x - 70, 1231, x + 70, 1442}},
            {"active", true},     {"faceValue", face}};
}

Json meter(const char* bowler, double marker, double spot)
{
    return {{"name", "obj_ui_meter"}, {"bowlerType", bowler}, {"custom", marker}, {"custom2", spot}};
}

/// A screen at the table, as the driver would tell it.
Look table(long frame, Json objects, Json message = nullptr)
{
    objects.push_back({{"name", "ctr_game_gui"}, {"x", 0}, {"y", 0}});
    return Look{Json{{"frame", frame},
                     {"room", "rm_main"},
                     {"paused", false},
                     {"view", {228, 240, 1308, 2160}},
                     {"message", std::move(message)},
                     {"innings", {{"runs", 0}}},
                     {"objects", std::move(objects)},
                     {"texts", Json::array()}}};
}

Point tapped(const std::vector<Action>& actions)
{
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.front().kind, Action::tap);
    return actions.front().at;
}

TEST(Decisions, AMessageBoxIsTappedAwayBeforeTheTable)
{
    Player player;
    // A pair lies ready to show that the box goes first. It is tapped away at the middle of the
    // view: (228 + 1308) / 2 = 768 and (240 + 2160) / 2 = 1200.
    const Json cards = {card(348, CARD_6), card(516, CARD_6)};
    EXPECT_EQ(tapped(player.next(table(10, cards, "no network"))), (Point{768, 1200}));
    EXPECT_EQ(player.met["message box:no network"], 1);
}

TEST(Decisions, ThePairOfSixesIsTurnedAndNeverAnAppeal)
{
    Player player;
    const Json cards = {card(348, CARD_HOWZAT), card(516, CARD_2),  card(684, CARD_6),
                        card(852, CARD_HOWZAT), card(1020, CARD_2), card(1188, CARD_6)};
    EXPECT_EQ(tapped(player.next(table(10, cards))), (Point{684, 1336.5}));
    // The room is the same as before; a new one would make the player forget the second card.
    EXPECT_EQ(tapped(player.next(table(13, cards))), (Point{1188, 1336.5}));
}

TEST(Decisions, AgainstSpinTheSecondCardWaitsForTheSweetSpot)
{
    Player player;
    Json objects = {card(348, CARD_6), card(516, CARD_6)};
    player.next(table(10, objects));
    objects.push_back(meter("bowler_spin", 300, 100));
    const std::vector<Action> waiting = player.next(table(13, objects));
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting.front().kind, Action::wait);
    // The meter is still last here, because table() added its own object to a copy.
    objects.back()["custom"] = 480;
    EXPECT_EQ(tapped(player.next(table(14, objects))), (Point{516, 1336.5}));
}

TEST(Decisions, ATableThatWantsNothingIsTappedNowAndThen)
{
    Player player;
    // Nothing to turn: the player waits, and after a while taps where a popup of the table would go.
    EXPECT_TRUE(player.next(table(10, Json::array())).front().idle);
    const std::vector<Action> later = player.next(table(30, Json::array()));
    EXPECT_EQ(tapped(later), (Point{768, 600}));
    // Being idle, this tap does not restart the count of idle frames in next().
    EXPECT_TRUE(later.front().idle);
}

} // namespace
} // namespace kiv
