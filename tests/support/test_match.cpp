/*
 * Sets up an innings and plays it by taps on top of TestGame. A pair is the basic move: play_on
 * clears whatever is in the way, turn rigs and taps one card after the other, and turn_pair waits
 * for the judging to end. Scoring and dot balls are repeated pairs, equal or unequal.
 */
#include "support/test_match.h"

#include "match/flow/ctr_game_gui.h"
#include "match/flow/eve_check_match.h"
#include "match/meters/obj_ui_meter.h"
#include "match/specials/obj_game_intro_popup.h"

namespace kiv {

TestMatch::TestMatch(const MatchOptions& options) : TestGame{options.host, options.save}
{
    const bool is20OB = options.challenge.type == CHAL_BASH_20;
    if (!is20OB) {
        // The challenge and the current innings are stored before the room is entered. A 20 Rura
        // Reda skips this and only enters its own room.
        scr_challenge_set(save(), 1, options.challenge);
        current_innings(world()) = {1, options.challenge.team, false, options.specials};
    }
    enter(is20OB ? rm_20_OB : rm_main);
    innings().drsAlreadyUsedThisGame = !options.review;
    const Team opponent = current_innings(world()).team.value();
    // Counts down without stopping, so the lowest fitting entry wins: if 1 and 4 fit, 1 bowls. If
    // none fits, the bowler stays as he was.
    for (int entry = BOWLING_ENTRIES - 1; entry >= 0; --entry)
        if (bowler_of(opponent, entry).type == options.bowler)
            innings().bowlerNumber = entry;
    if (options.to_first_ball)
        play_on();
}

bool TestMatch::playable()
{
    return !host().messages.open() && std::ranges::any_of(world().all<obj_card>(), &obj_card::is_active);
}

bool TestMatch::finished()
{
    return !world().exists<ctr_game_gui>();
}

void TestMatch::tap_through_until(const std::function<bool()>& condition)
{
    constexpr int FRAMES_BETWEEN_TAPS = 12;
    int frames = 0;
    step_until(
        [&] {
            // A tap takes two frames, and is always finished before the condition is looked at.
            if (world().pointer().held) {
                host().input.pointer_up();
                return false;
            }
            if (condition())
                return true;
            // The look that lifts the pointer isn't counted, so taps start 13 frames apart.
            if (++frames % FRAMES_BETWEEN_TAPS == 0)
                host().input.pointer_down(where_to_tap());
            return false;
        },
        5000);
}

Point TestMatch::where_to_tap()
{
    // The 20 Rura Reda's intro holds the first over until its own button is tapped.
    for (const btn_dismiss_popup& read : world().all<btn_dismiss_popup>())
        if (read.is_active)
            return read.hit_box().centre();
    return ANYWHERE;
}

void TestMatch::play_on()
{
    // The table can be tappable for a frame with more events still to come.
    tap_through_until([this] { return finished() || (playable() && !mat_event_queue_is_running(world())); });
}

void TestMatch::finish()
{
    tap_through_until([this] { return finished(); });
}

obj_card& TestMatch::turn(CardValue value)
{
    for (obj_card& card : world().all<obj_card>()) {
        if (card.is_active) {
            // The face is set before the tap, so the card already has it when it is turned.
            card.faceValue = value;
            tap(card);
            return card;
        }
    }
    throw std::runtime_error{"no card can be turned"};
}

void TestMatch::turn_pair(CardValue first, CardValue second, Timing timing)
{
    play_on();
    turn(first);
    const obj_ui_meter& meter = the<obj_ui_meter>();
    // Against spin, a sweet turn waits until the meter is strictly between 460 and 520. Pace
    // ignores the timing, and an early turn doesn't wait.
    if (!is_pace(meter.bowlerType) && timing == Timing::sweet)
        step_until([&] { return std::abs(meter.custom - 490) < 30; });
    turn(second);
    step_until([this] { return !world().exists<eve_check_match>(); });
}

void TestMatch::score(CardValue value, int balls)
{
    // Each pair plays on first, which also returns once the innings is finished; with no active
    // card left, turn then throws.
    for (int ball = 0; ball < balls; ++ball)
        turn_pair(value, value);
}

void TestMatch::dot_balls(int balls)
{
    for (int ball = 0; ball < balls; ++ball)
        turn_pair(CARD_1, CARD_2);
}

} // namespace kiv
