/*
 * Plays the game by itself for long tests, either sensibly or at random, and checks the count of
 * innings along the way. PlainPlayer describes the game to its player, receives a list of actions
 * and carries them out one by one. Abuser picks a weighted random act instead and returns the
 * frames it used. InningsCount is asked between acts and compares the saved matches with the
 * summaries that open. Limits are measured in the journal's frames, so they do not depend on the
 * machine's speed.
 */
#include "support/players.h"

#include "driver/report.h"
#include "framework/save/save_keys.h"
#include "framework/ui/button.h"
#include "match/flow/ctr_game_gui.h"
#include "match/flow/eve_check_match.h"
#include "match/hud/match_buttons.h"
#include "match/table/card.h"
#include "match/table/table.h"
#include "screens/summary/menu_game_summary.h"

#include <cstdlib>
#include <fmt/format.h>

namespace kiv {

// An unset or empty variable gives `short_size`. Otherwise the text is read as a decimal number,
// so "500" gives 500, but text without leading digits gives 0 and not the default.
long abuse_size(const char* variable, long short_size)
{
    const char* text = std::getenv(variable);
    return text && *text ? std::strtol(text, nullptr, 10) : short_size;
}

bool in_match(World& world)
{
    return world.exists<ctr_game_gui>();
}

void PlainPlayer::carry_out(const Action& action)
{
    switch (action.kind) {
    case Action::tap: return game_.tap(action.at);
    case Action::drag:
        game_.press(action.at);
        for (int i = 1; i <= action.frames; ++i)
            game_.move(action.along(i));
        // The pointer rests before it is let go, so the release comes apart from the last
        // movement.
        game_.step(Action::DRAG_REST);
        return game_.release();
    case Action::type: return game_.type(action.text);
    case Action::enter: return game_.press_key(Key::enter);
    case Action::wait: return game_.step(action.frames);
    }
}

void PlainPlayer::act()
{
    // A press that the random play left held is let go first.
    if (game_.world().pointer().held)
        return game_.release();
    // The whole list is based on one look, so later actions run without seeing what the earlier
    // ones changed.
    for (const Action& action : player_.next(Look{describe_game(game_.world(), game_.host())}))
        carry_out(action);
}

// Returns false once the innings has taken more than `most_frames`. The limit is tested between
// acts, so the last act may run past it. Outside a match it returns true at once.
bool PlainPlayer::finish_innings(int most_frames)
{
    const auto start = game_.host().journal.frame;
    while (in_match(game_.world())) {
        if (game_.host().journal.frame - start > most_frames)
            return false;
        act();
    }
    return true;
}

bool PlainPlayer::reach_match_and_play_a_pair(int most_frames)
{
    const auto start = game_.host().journal.frame;
    const auto frames = [&] { return game_.host().journal.frame - start; };
    // The table is asked for only inside a match, thanks to the order of the conditions. This loop
    // ends when the first card of a pair is turned.
    while (!in_match(game_.world()) || !table(game_.world()).firstCard) {
        if (frames() > most_frames)
            return false;
        act();
    }
    // The second card of the pair is turned, and the pair judged.
    while (in_match(game_.world()) && (table(game_.world()).firstCard || game_.world().exists<eve_check_match>())) {
        if (frames() > most_frames)
            return false;
        act();
    }
    return true;
}

Point Abuser::anywhere()
{
    const Box area = game_.world().view.area;
    std::uniform_real_distribution<double> x{area.left, area.right};
    std::uniform_real_distribution<double> y{area.top, area.bottom};
    return {x(random_), y(random_)};
}

// Falls back to a random point when no card is active, which also avoids a remainder by zero
// below. The pointers stay good because no frame runs between collecting and tapping.
void Abuser::tap_an_active_card()
{
    std::vector<obj_card*> active;
    for (obj_card& card : game_.world().all<obj_card>())
        if (card.is_active)
            active.push_back(&card);
    if (active.empty())
        return game_.tap(anywhere());
    game_.tap(*active[random_() % active.size()]);
}

void Abuser::tap_a_button()
{
    std::vector<par_button*> active;
    for (par_button& button : game_.world().all<par_button>())
        if (button.is_active)
            active.push_back(&button);
    if (active.empty())
        return game_.tap(anywhere());
    game_.tap(*active[random_() % active.size()]);
}

int Abuser::act()
{
    // Taken before the release, so frames spent letting go of an old press are part of the result.
    const int before = game_.host().journal.frame;
    HeadlessPlatform& host = game_.host();
    if (game_.world().pointer().held)
        game_.release();
    // One roll from 0 to 99 is tested against rising bounds, so a branch's share is its bound less
    // the one before: a button gets 48 - 30 = 18 in 100, and the final wait the remaining 15.
    const int roll = std::uniform_int_distribution<int>{0, 99}(random_);
    const auto below = [roll](int bound) { return roll < bound; };
    if (below(30)) {
        tap_an_active_card();
    } else if (below(48)) {
        tap_a_button();
    } else if (below(60)) {
        game_.tap(anywhere());
    } else if (below(64)) {
        game_.drag(anywhere(), anywhere(), 1 + static_cast<int>(random_() % 30));
    } else if (below(67)) {
        // A press held over several frames, let go later.
        game_.press(anywhere());
        game_.step(1 + static_cast<int>(random_() % 90));
        game_.release();
    } else if (below(71)) {
        constexpr std::string_view KEYS = "BROHFECXZ\r\b\x01";
        game_.press_key(static_cast<Key>(KEYS[random_() % KEYS.size()]));
    } else if (below(72)) {
        game_.type("Zo\xc3\xab 12");
    } else if (below(74)) {
        if (btn_game_pause* pause = game_.world().first<btn_game_pause>())
            game_.tap(*pause);
    } else if (below(76)) {
        game_.send_away(true);
        game_.step(1 + static_cast<int>(random_() % 120));
        game_.send_away(false);
    } else if (below(79)) {
        // The connection is up two times in three, and each purchase and video outcome is equally
        // likely. The setting holds until a later roll changes it.
        game_.set_outcomes({.network = random_() % 3 != 0,
                            .purchase = static_cast<PurchaseOutcome>(random_() % 3),
                            .video = static_cast<VideoOutcome>(random_() % 3)});
    } else if (below(85)) {
        if (host.messages.open())
            game_.tap(anywhere());
    } else {
        game_.step(1 + static_cast<int>(random_() % 240));
    }
    // Some branches may do nothing, such as the pause tap when there is no such button. At least
    // one frame passes even then, so a caller adding up the results gets ahead.
    if (game_.host().journal.frame == before)
        game_.step();
    return game_.host().journal.frame - before;
}

// Starts from the matches already in the save, so innings from before are not counted.
InningsCount::InningsCount(TestGame& game) : game_{game}, matches_{matches()} {}

int InningsCount::matches() const
{
    return mat_dataset_get_int(game_.save(), SECTION_PROFILE, PROFILE_MATCHES);
}

// Has to be called often enough that at most one innings ends between two calls, since a jump of
// two is taken as a fault. Once set, `fault` is not cleared here, so later calls keep returning
// false.
bool InningsCount::check()
{
    const int now = matches();
    if (now == matches_ + 1)
        ++counted_;
    else if (now != matches_ && now != 0)
        fault = fmt::format("the matches went from {} to {}", matches_, now);
    matches_ = now;
    const bool in_summary = game_.world().exists<menu_game_summary>();
    // The summary is counted only on the call that first sees it, as the increment is reached
    // after both tests pass. The third summary must find exactly three innings counted.
    if (in_summary && !in_summary_ && ++summaries != counted_)
        fault = fmt::format("summary {} opens with {} innings counted", summaries, counted_);
    in_summary_ = in_summary;
    // An innings may be counted shortly before its summary opens, so a lead of one is allowed and
    // a lead of two means that a summary was missed.
    if (counted_ > summaries + 1)
        fault = fmt::format("{} innings counted for {} summaries", counted_, summaries);
    return fault.empty();
}

} // namespace kiv
