// The automatic player at the table: popups, both minigames, special cards, and the pairs he turns.

#include "player/player.h"

namespace kiv {
namespace {

constexpr int CARD_6 = 16, CARD_4 = 15, CARD_HOWZAT = 17, CARD_RUN_OUT = 18, CARD_NO_BALL = 19;
/// The run-out minigame's cards are told apart by their pictures.
constexpr std::string_view RUN_OUT_FACE = "spr_card_runout";
/// The special card that opens the 20 Rura Reda's card panel, which a player may open and close a few times.
constexpr int PLAY_CARDS = 1001;
/// Where a tap closes a popup of the table and hits nothing else.
constexpr Point ANYWHERE{768, 600};
/// Where the prompt to shuffle is tapped.
constexpr Point SHUFFLE{768, 1000};
/// How long the player looks at a table that wants nothing of him before he taps it.
constexpr int FRAMES_BETWEEN_TAPS = 12;
/// How long he waits at most for the spin meter's marker to come to the sweet spot.
constexpr int LONGEST_WAIT_FOR_SPIN = 400;

int face(const Json& card)
{
    return card["faceValue"].get<int>();
}

} // namespace

std::vector<Action> Player::in_match(const Look& look)
{
    if (auto action = tap_first_of(look, {"btn_screen_user_event"}))
        return {*action};
    if (look.shows("to shuffle caRds"))
        return {Action::tap_at(SHUFFLE)};
    // The run-out: a run card saves the batsman; a RUN OUT card is taken when the player means to be out.
    if (const auto cards = look.all("obj_card_minigame"); !cards.empty()) {
        const bool out = wants_out(look);
        const Json* pick = nullptr;
        for (const Json* card : cards)
            if (is_active(*card) && (!pick || (out == ((*card)["faceValue"] == RUN_OUT_FACE))))
                pick = card;
        if (!pick)
            return {};
        ++met["run-out minigame"];
        return {tap(*pick)};
    }
    // The review: the explorer watches every other one, unless he means to be out; the plain player skips them all.
    const Json* skip = look.find("btn_drs_video_skip");
    if (const Json* watch = look.find("btn_drs_watch_video")) {
        ++met["review minigame"];
        const bool skips = skip && (!style_.explores || wants_out(look) || reviews_ % 2 == 1);
        ++reviews_;
        return {tap(skips ? *skip : *watch)};
    }
    if (skip)
        return {tap(*skip)};
    if (style_.explores) {
        // The 20 Rura Reda's card panel: a card is picked and played.
        if (const Json* play = look.find("btn_play_selected_card"))
            return {tap(*play)};
        for (const Json* card : look.active("obj_20OBgame_card_special_scroll"))
            if ((*card)["selected"] != 1 && !refused_.contains(special_of(*card))) {
                picked_ = {"obj_20OBgame_card_special_scroll", special_of(*card)};
                return {tap(*card), Action::wait_for(2)};
            }
    }
    if (auto action = tap_first_of(look, {"btn_popup_close"}))
        return {*action};
    if (style_.explores) {
        // A special card not yet played in this innings is played at the first chance.
        if (auto action = tap_first_of(look, {"btn_tooltip_use"}))
            return {*action};
        for (const Json* special : look.active("obj_card_special"))
            if (!tapped_specials_.contains((*special)["x"].get<double>())) {
                if ((*special)["special"] != PLAY_CARDS || ++panel_opened_ >= 3)
                    tapped_specials_.insert((*special)["x"].get<double>());
                ++met["special:" + (*special)["special"].dump()];
                ++played_[special_of(*special)];
                return {tap(*special)};
            }
    }
    if (auto actions = turn_cards(look); !actions.empty())
        return actions;
    // A popup of the table, or the prompt to shuffle where the screen's texts are not known, goes with a tap.
    const long quiet_since = std::max(idle_since_, last_idle_tap_);
    if (look.find("ctr_game_gui", false) && look.frame() - quiet_since >= FRAMES_BETWEEN_TAPS) {
        last_idle_tap_ = look.frame();
        Action anywhere = Action::tap_at(ANYWHERE);
        anywhere.idle = true;
        return {anywhere};
    }
    return {};
}

bool Player::wants_out(const Look& look) const
{
    // Now and then the batsman gets himself out, so that his average stays within reach: late in every bash, where
    // runs are all that count, and early in one innings of three, which costs that challenge for now.
    if (!style_.explores)
        return false;
    if (in_20_overs_)
        return look.runs() >= 150;
    if (challenge_.find("bash!") != std::string::npos)
        return look.runs() >= 30;
    const bool chasing_a_record = challenge_.find("beat YouR") != std::string::npos;
    return !chasing_a_record && innings_seen_ % 3 == 0;
}

std::vector<Action> Player::turn_cards(const Look& look)
{
    if (second_) {
        // Against spin the second card waits for the marker to sit in the sweet spot.
        const Json* meter = look.find("obj_ui_meter", false);
        if (meter && (*meter)["bowlerType"].is_string() && waited_for_meter_ < LONGEST_WAIT_FOR_SPIN) {
            const std::string type = (*meter)["bowlerType"].get<std::string>();
            const auto marker = [&] { return (*meter)["custom"].get<double>(); };
            const auto spot = [&] { return (*meter)["custom2"].get<double>(); };
            if (type != "bowler_fast" && type != "bowler_medium" && std::abs(marker() - 490) >= spot() / 2 - 8) {
                ++waited_for_meter_;
                return {Action::wait_for(1)};
            }
        }
        const Json second = *std::exchange(second_, std::nullopt);
        return {tap(second)};
    }
    const auto cards = look.active("obj_card");
    if (cards.size() < 2)
        return {};
    auto [first, second] = style_.luck < 1 ? chance_pair(cards) : choose_pair(cards, wants_out(look));
    second_ = *second;
    waited_for_meter_ = 0;
    return {tap(*first)};
}

std::pair<const Json*, const Json*> Player::chance_pair(const std::vector<const Json*>& cards)
{
    const auto any = [&](const std::vector<const Json*>& among) {
        return among[std::uniform_int_distribution<std::size_t>{0, among.size() - 1}(chance_)];
    };
    const Json* first = any(cards);
    std::vector<const Json*> others = cards, twins;
    std::erase(others, first);
    for (const Json* other : others)
        if ((*other)["faceValue"] == (*first)["faceValue"])
            twins.push_back(other);
    const bool remembers = !twins.empty() && std::bernoulli_distribution{style_.luck}(chance_);
    return {first, any(remembers ? twins : others)};
}

std::pair<const Json*, const Json*> Player::choose_pair(const std::vector<const Json*>& cards, bool out)
{
    std::map<int, std::vector<const Json*>> by_value;
    for (const Json* card : cards)
        by_value[face(*card)].push_back(card);
    const auto pair_of = [&](int value) -> std::optional<std::pair<const Json*, const Json*>> {
        if (by_value[value].size() >= 2)
            return std::pair{by_value[value][0], by_value[value][1]};
        return {};
    };
    const auto with_other = [&](int value) -> std::optional<std::pair<const Json*, const Json*>> {
        if (by_value[value].empty())
            return {};
        for (const Json* other : cards)
            if (face(*other) != value && face(*other) != CARD_HOWZAT)
                return std::pair{by_value[value][0], other};
        return {};
    };
    if (out) {
        if (auto pair = with_other(CARD_RUN_OUT))
            return *pair;
        if (auto pair = pair_of(CARD_HOWZAT))
            return *pair;
        if (auto pair = with_other(CARD_HOWZAT))
            return *pair;
    } else if (auto pair = with_other(CARD_RUN_OUT); pair && style_.explores && !met_run_out_) {
        // The run-out minigame is met once on purpose.
        met_run_out_ = true;
        return *pair;
    }
    const bool prefer_fours = !in_20_overs_ && challenge_.find("fouRs") != std::string::npos;
    const int order[] = {prefer_fours ? CARD_4 : CARD_6, prefer_fours ? CARD_6 : CARD_4, 14, 13, 12, CARD_NO_BALL};
    for (const int value : order)
        if (auto pair = pair_of(value))
            return *pair;
    // No pair: two different cards that are neither an appeal nor a run-out.
    std::vector<const Json*> safe;
    for (const Json* card : cards)
        if (face(*card) != CARD_HOWZAT && face(*card) != CARD_RUN_OUT)
            safe.push_back(card);
    if (safe.size() >= 2)
        return {safe[0], safe[1]};
    return {cards[0], cards[1]};
}

} // namespace kiv
