#include "bench/auto_player.h"

#include "career/innings.h"
#include "career/series/challenge_slots.h"
#include "framework/events/event.h"
#include "framework/save/save_store.h"
#include "framework/screen/anchors.h"
#include "match/flow/ctr_game_gui.h"
#include "match/table/card.h"

namespace kiv {
namespace {

/// A tap here closes a popup and hits nothing else.
constexpr Point ANYWHERE{768, 600};
/// How long the player looks at a popup before tapping it away.
constexpr int FRAMES_BETWEEN_TAPS = 12;
/// How often the second card is the first one's twin, when the player knows where it lies.
constexpr double TWIN_CHANCE = 0.7;

} // namespace

Touch AutoPlayer::press(Point at)
{
    held_ = true;
    idle_frames_ = 0;
    return {Touch::press, at};
}

Touch AutoPlayer::next(World& world, bool message_open)
{
    if (held_) {
        held_ = false;
        return {Touch::release};
    }
    if (message_open)
        return press({XC, YC});
    const bool table_open = std::ranges::any_of(world.all<obj_card>(), &obj_card::is_active);
    // The second card of a pair is turned at once, whatever the queue is doing.
    if (table_open && (first_face_ || !mat_event_queue_is_running(world)))
        return press(card_to_turn(world));
    if (++idle_frames_ % FRAMES_BETWEEN_TAPS == 0)
        return press(ANYWHERE);
    return {};
}

Point AutoPlayer::card_to_turn(World& world)
{
    std::vector<obj_card*> open, twins;
    for (obj_card& card : world.all<obj_card>()) {
        if (!card.is_active)
            continue;
        open.push_back(&card);
        if (first_face_ && card.faceValue == *first_face_)
            twins.push_back(&card);
    }
    const bool to_twin = !twins.empty() && std::bernoulli_distribution{TWIN_CHANCE}(chance_);
    const std::vector<obj_card*>& choice = to_twin ? twins : open;
    obj_card& card = *choice[std::uniform_int_distribution<std::size_t>{0, choice.size() - 1}(chance_)];
    first_face_ = first_face_ ? std::nullopt : std::optional<int>{card.faceValue};
    return card.hit_box().centre();
}

void begin_innings(World& world, Team team)
{
    constexpr double OUT_OF_REACH = 99;
    scr_challenge_set(save_store(world), 1, {.team = team, .type = CHAL_SIXES, .target = OUT_OF_REACH});
    current_innings(world) = {1, team, false, {}};
    world.room_goto(rm_main);
}

bool innings_over(World& world)
{
    return world.room() == rm_main && !world.exists<ctr_game_gui>();
}

} // namespace kiv
