#include "support/players.h"

#include "framework/save/save_keys.h"
#include "framework/ui/button.h"
#include "match/flow/ctr_game_gui.h"
#include "match/flow/eve_check_match.h"
#include "match/hud/match_buttons.h"
#include "match/table/card.h"
#include "match/table/table.h"
#include "screens/profile/btn_char_skin.h"
#include "screens/profile/menu_profile_create.h"
#include "screens/summary/menu_game_summary.h"

#include <cstdlib>
#include <fmt/format.h>

namespace kiv {
namespace {

/// Where a tap closes a popup and hits nothing else.
constexpr Point ANYWHERE{768, 600};

/// What takes a popup, a tooltip or a reward away, most urgent first: a pack being opened lies over everything.
constexpr std::string_view DISMISSERS[] = {
    "btn_pack_open",    "btn_show_me_more",     "btn_dismiss_popup", "btn_tooltip_close",
    "btn_tooltip_okay", "btn_new_mode_dismiss", "btn_reward_take",   "btn_summary_reward_exit",
    "btn_iap_exit",     "btn_drs_video_skip",   "btn_popup_close",   "btn_options_back",
};

/// What leads from the start screen to the table and from a summary to the next innings.
constexpr std::string_view WAYS_ON[] = {
    "btn_summary_next",  "btn_new_career",     "btn_start_screen",  "btn_start_game",
    "btn_pregame_start", "btn_challenge_card", "btn_profiles_back",
};

par_button* active_button(World& world, std::string_view name)
{
    const Box view = world.view.area;
    for (par_button& button : world.all<par_button>()) {
        const Point centre = button.hit_box().centre();
        // A strip holds more flags than the screen does.
        if (button.is_active && button.name() == name && centre.x > view.left && centre.x < view.right)
            return &button;
    }
    return nullptr;
}

} // namespace

long abuse_size(const char* variable, long short_size)
{
    const char* text = std::getenv(variable);
    return text && *text ? std::strtol(text, nullptr, 10) : short_size;
}

bool in_match(World& world)
{
    return world.exists<ctr_game_gui>();
}

bool PlainPlayer::turn_a_card()
{
    World& world = game_.world();
    std::vector<obj_card*> active;
    for (obj_card& card : world.all<obj_card>())
        if (card.is_active)
            active.push_back(&card);
    if (active.empty())
        return false;
    obj_card* chosen = active.front();
    if (const auto& first = table(world).firstCard; first && *first) {
        std::erase_if(active, [&](obj_card* card) { return first->is(*card); });
        if (active.empty())
            return false;
        chosen = active.front();
        for (obj_card* card : active)
            if (card->faceValue == (*first)->faceValue)
                chosen = card;
    } else {
        for (obj_card* card : active)
            if (std::ranges::count_if(active, [&](obj_card* other) { return other->faceValue == card->faceValue; }) > 1)
                chosen = card;
    }
    game_.tap(*chosen);
    return true;
}

bool PlainPlayer::tap_a_way_on()
{
    World& world = game_.world();
    for (const std::string_view name : DISMISSERS)
        if (par_button* button = active_button(world, name)) {
            game_.tap(*button);
            return true;
        }
    if (in_match(world))
        return false;
    if (menu_profile_create* menu = world.first<menu_profile_create>())
        return make_a_character(*menu);
    if (world.room() != rm_pregame)
        chose_in_pregame_ = false;
    else if (!chose_in_pregame_ && active_button(world, "btn_challenge_card")) {
        // Each visit takes the next challenge, as a player does whose last one could not be won.
        std::vector<par_button*> tiles;
        for (par_button& tile : world.all<par_button>())
            if (tile.is_active && tile.name() == "btn_challenge_card")
                tiles.push_back(&tile);
        chose_in_pregame_ = true;
        game_.tap(*tiles[challenges_tried_++ % tiles.size()]);
        return true;
    }
    for (const std::string_view name : WAYS_ON)
        if (par_button* button = active_button(world, name)) {
            game_.tap(*button);
            return true;
        }
    return false;
}

bool PlainPlayer::make_a_character(menu_profile_create& menu)
{
    World& world = game_.world();
    // A name that has not been confirmed opens no skins yet.
    if (menu.playerName.empty() || !world.exists<btn_char_skin>()) {
        if (par_button* name_bar = active_button(world, "btn_create_char_step_1"))
            game_.tap(*name_bar);
        if (menu.playerName.empty())
            game_.type("Ada");
        game_.press_key(Key::enter);
        return true;
    }
    for (const std::string_view step :
         {menu.steps_done() == menu_profile_create::STEPS ? "btn_create_char" : "obj_flag_scroll", "btn_char_skin"})
        if (par_button* button = active_button(world, step)) {
            game_.tap(*button);
            return true;
        }
    return false;
}

void PlainPlayer::act()
{
    TestGame& game = game_;
    if (game.world().pointer().held)
        return game.release();
    if (game.host().messages.open())
        return game.tap(ANYWHERE);
    if (tap_a_way_on())
        return game.step(6);
    if (in_match(game.world()) && !mat_event_queue_is_running(game.world()) && turn_a_card())
        return game.step(2);
    // A popup of the table goes with a tap anywhere; the menus are left to come in.
    game.step(10);
    if (in_match(game.world()))
        game.tap(ANYWHERE);
}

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
    const int before = game_.host().journal.frame;
    HeadlessPlatform& host = game_.host();
    if (game_.world().pointer().held)
        game_.release();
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
        game_.set_outcomes({.network = random_() % 3 != 0,
                            .purchase = static_cast<PurchaseOutcome>(random_() % 3),
                            .video = static_cast<VideoOutcome>(random_() % 3)});
    } else if (below(85)) {
        if (host.messages.open())
            game_.tap(anywhere());
    } else {
        game_.step(1 + static_cast<int>(random_() % 240));
    }
    if (game_.host().journal.frame == before)
        game_.step();
    return game_.host().journal.frame - before;
}

InningsCount::InningsCount(TestGame& game) : game_{game}, matches_{matches()} {}

int InningsCount::matches() const
{
    return mat_dataset_get_int(game_.save(), SECTION_PROFILE, PROFILE_MATCHES);
}

bool InningsCount::check()
{
    const int now = matches();
    if (now == matches_ + 1)
        ++counted_;
    else if (now != matches_ && now != 0)
        fault = fmt::format("the matches went from {} to {}", matches_, now);
    matches_ = now;
    const bool in_summary = game_.world().exists<menu_game_summary>();
    if (in_summary && !in_summary_ && ++summaries != counted_)
        fault = fmt::format("summary {} opens with {} innings counted", summaries, counted_);
    in_summary_ = in_summary;
    if (counted_ > summaries + 1)
        fault = fmt::format("{} innings counted for {} summaries", counted_, summaries);
    return fault.empty();
}

} // namespace kiv
