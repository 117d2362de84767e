#include "player/player.h"

#include <fmt/format.h>

#include <iostream>

namespace kiv {
namespace {

/// Who taps a button of the lists below.
enum class Who { anyone, explorer, plain };

struct Choice {
    std::string_view name;
    Who who = Who::anyone;
};

/// What takes a popup, a tooltip or a reward away, in every room and before anything else, most urgent first: a pack
/// being opened lies over everything. The explorer uses a special card's tooltip rather than closing it, and watches
/// the summary's video for its reward.
constexpr Choice DISMISSERS[] = {
    {"btn_pack_open"},
    {"btn_show_me_more"},
    {"btn_tooltip_okay"},
    {"btn_dismiss_popup"},
    {"btn_tooltip_close", Who::plain},
    {"btn_reward_take"},
    {"btn_new_mode_dismiss"},
    {"btn_summary_watch_video", Who::explorer},
    {"btn_summary_reward_exit"},
    {"btn_options_back"},
};

/// What leads from a summary to the next innings and from the start screen to the pregame.
constexpr Choice WAYS_ON[] = {
    {"btn_summary_show_rating"}, {"btn_summary_next"},         {"btn_new_career"},    {"btn_start_game"},
    {"btn_start_screen"},        {"btn_screen_start_profile"}, {"btn_profiles_back"},
};

/// The rooms in which an innings is played and summed up.
bool match_room(const std::string& room)
{
    return room == "rm_main" || room == "rm_20_OB";
}

} // namespace

std::vector<Action> Player::next(const Look& look)
{
    if (look.room() != last_room_)
        enter_room(look);
    std::vector<Action> actions = decide(look);
    if (actions.empty())
        actions.push_back(Action::wait_for(style_.idle_frames, true));
    if (!actions.front().idle)
        idle_since_ = look.frame();
    return actions;
}

void Player::enter_room(const Look& look)
{
    last_room_ = look.room();
    summary_read_ = false;
    in_20_overs_ = last_room_ == "rm_20_OB";
    twenty_overs_played += in_20_overs_;
    panel_opened_ = 0;
    typed_name_ = chose_skin_ = chose_flag_ = chose_challenge_ = false;
    picks_ = drags_ = 0;
    visited_store_ = false;
    picker_since_ = 0;
    refused_.clear();
    tapped_specials_.clear();
    second_.reset();
    idle_since_ = look.frame();
}

Action Player::tap(const Json& object)
{
    const std::string what = object["name"].dump() + object["box"].dump();
    same_taps_ = what == last_tap_ ? same_taps_ + 1 : 0;
    last_tap_ = what;
    if (same_taps_ > 300)
        stuck = fmt::format("tapped {} 300 times and nothing came of it", what);
    const std::string name = object["name"].get<std::string>();
    if (verbose && name != "obj_card")
        std::cerr << fmt::format("tapping {} {}\n", object["name"].dump(), object.value("label", ""));
    return Action::tap_at(centre(object), name);
}

std::optional<Action> Player::tap_first_of(const Look& look, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        if (const Json* button = look.find(name)) {
            ++met[std::string{name}];
            return tap(*button);
        }
    return {};
}

std::vector<Action> Player::decide(const Look& look)
{
    // What a decision before the last frames waited to see.
    if (reading_challenge_) {
        reading_challenge_ = false;
        challenge_ = look.texts().dump();
        if (verbose)
            std::cerr << fmt::format("challenge: {}\n", challenge_);
    }
    if (picked_) {
        const auto& [picker, kind] = *picked_;
        bool ticked = false;
        for (const Json* card : look.all(picker))
            ticked = ticked || ((*card)["special"] == kind && (*card)["selected"] == 1);
        // A kind that is not owned does not tick; it is left alone for the rest of this visit.
        if (!ticked)
            refused_.insert(kind);
        else if (picker == "obj_20OBgame_card_special_scroll")
            ++met[fmt::format("20 Rura Reda card:{}", kind)], ++played_[kind];
        picked_.reset();
    }
    const std::string room = look.room();
    if (match_room(room)) {
        if (look.find("obj_tooltip_tutorial", false) && look.find("btn_tooltip_okay"))
            ++met["tutorial"];
        // The second card of a pair follows the first before anything else.
        if (second_)
            return turn_cards(look);
    }
    if (!look.message().is_null()) {
        ++met["message box:" + look.message().get<std::string>()];
        return {Action::tap_at(look.view().centre())};
    }
    for (const auto& [name, who] : DISMISSERS)
        if (who == Who::anyone || (who == Who::explorer) == style_.explores)
            if (auto action = tap_first_of(look, {name}))
                return {*action};
    if (match_room(room))
        if (auto actions = in_match(look); !actions.empty())
            return actions;
    if (!style_.menus)
        return {};
    // The store opens over the pregame and the mode choice.
    if (look.find("menu_iap_store", false))
        return in_store(look);
    if (room == "rm_splash")
        return {Action::tap_at({540, 960})};
    if (to_characters && (room == "rm_startscreen" || room == "rm_characters")) {
        if (auto action = tap_first_of(look, {"btn_screen_start_profile"}))
            return {*action};
        return {};
    }
    if (room == "rm_profile_create")
        return in_creation(look);
    if (room == "rm_pregame")
        return in_pregame(look);
    if (room == "rm_game_mode") {
        const bool twenty = style_.explores && twenty_overs_played == 0;
        for (const Json* button : look.active("btn_start_game"))
            if ((button->value("label", "").find("eda") != std::string::npos) == twenty)
                return {tap(*button)};
    }
    for (const auto& [name, who] : WAYS_ON)
        if (auto action = tap_first_of(look, {name})) {
            if (name == "btn_new_career")
                ++met["career summary"];
            if (name == "btn_summary_next")
                read_summary(look);
            return {*action};
        }
    return {};
}

void Player::read_summary(const Look& look)
{
    if (summary_read_)
        return;
    summary_read_ = true;
    if (verbose)
        std::cerr << fmt::format("summary: {}\n", look.texts().dump());
    // A slot that was missed is tried again only once the others have been.
    for (const Json& text : look.texts()) {
        if (text == "challenge missed!")
            missed_.insert(chosen_slot_);
        if (text == "seRies complete!")
            missed_.clear();
    }
}

std::vector<Action> Player::in_creation(const Look& look)
{
    // A character whose making stalled, after a name that came to nothing, is begun again.
    if (look.frame() - idle_since_ > 600)
        typed_name_ = chose_skin_ = chose_flag_ = false, idle_since_ = look.frame();
    if (!typed_name_) {
        const Json* bar = look.find("btn_create_char_step_1");
        if (!bar)
            return {};
        typed_name_ = true;
        return {tap(*bar), Action::wait_for(30),
                Action{.kind = Action::type, .text = met["career summary"] == 0 ? "Auto Player" : "Next Player"},
                Action{.kind = Action::enter}, Action::wait_for(60)};
    }
    if (!chose_skin_)
        if (const Json* skin = look.find("btn_char_skin")) {
            chose_skin_ = true;
            return {tap(*skin), Action::wait_for(60)};
        }
    if (!chose_flag_)
        for (const Json* flag : look.active("obj_flag_scroll"))
            if (flag->contains("box")) {
                chose_flag_ = true;
                return {tap(*flag)};
            }
    if (const Json* create = look.find("btn_create_char"))
        return {tap(*create)};
    return {};
}

} // namespace kiv
