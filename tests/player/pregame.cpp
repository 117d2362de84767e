// The automatic player in the pregame: a challenge, now and then a pack from the store, and special cards to take in.

#include "player/player.h"

#include <fmt/format.h>

namespace kiv {
namespace {

/// The special card that opens the store, at the strip's start.
constexpr int MORE_CARDS = 1000;
/// How long a bought pack may take to come before the store is left without it.
constexpr int STORE_PATIENCE = 600;

} // namespace

std::vector<Action> Player::in_pregame(const Look& look)
{
    // While a bought pack is shown and opened, the pregame below waits.
    for (const std::string_view name :
         {"obj_iap_bought_popup", "ctr_card_display", "obj_pack", "obj_card_display_single"})
        if (look.find(name, false))
            return {};
    // The pack's reveal ends in a fresh pregame.
    if (chose_challenge_ && !look.find("obj_challenge_selected", false) && look.find("btn_challenge_card"))
        chose_challenge_ = false, picks_ = 0, drags_ = 0, picker_since_ = 0, refused_.clear();
    if (to_characters)
        if (const Json* back = look.find("btn_pregame_back"))
            return {tap(*back)};
    // From level 5 the back button leads to the mode choice, and from there to a 20 Rura Reda.
    if (style_.explores && !chose_challenge_ && twenty_overs_played == 0 && level >= 5)
        if (const Json* back = look.find("btn_pregame_back"); back && look.find("btn_challenge_card"))
            return {tap(*back)};
    if (!chose_challenge_) {
        if (auto actions = choose_challenge(look); !actions.empty() || !look.find("obj_challenge_selected", false))
            return actions;
        // A challenge that another hand chose is played as it stands.
        chose_challenge_ = reading_challenge_ = true;
    }
    if (style_.explores) {
        // Packs are bought now and then: a starter, a value and a super pack.
        if (packs_bought_ < 3 && innings_seen_ >= 3 + 4 * packs_bought_ && !visited_store_)
            for (const Json* card : look.active("obj_card_special_scroll"))
                if (special_of(*card) == MORE_CARDS) {
                    visited_store_ = true;
                    bought_here_ = false;
                    store_since_ = look.frame();
                    return {tap(*card)};
                }
        if (auto actions = pick_specials(look); !actions.empty())
            return actions;
    }
    if (const Json* start = look.find("btn_pregame_start"))
        return {tap(*start)};
    return {};
}

std::vector<Action> Player::choose_challenge(const Look& look)
{
    const auto cards = look.all("btn_challenge_card");
    if (cards.empty() || !is_active(*cards.front()))
        return {};
    // A slot that was missed in this series is tried again only when every open slot was.
    const Json* card = cards[innings_seen_ % cards.size()];
    for (const Json* each : cards)
        if (!missed_.contains((*each)["challengeNumber"].get<int>())) {
            card = each;
            break;
        }
    chosen_slot_ = (*card)["challengeNumber"].get<int>();
    chose_challenge_ = true;
    ++innings_seen_;
    // The challenge is read once its card has been shown.
    reading_challenge_ = true;
    return {tap(*card), Action::wait_for(120)};
}

std::vector<Action> Player::in_store(const Look& look)
{
    const auto packs = look.active("btn_iap_buy_pack");
    if (style_.explores && !bought_here_) {
        if (packs.empty())
            return {};
        const Json& pack = *packs[packs_bought_ % packs.size()];
        ++packs_bought_;
        bought_here_ = true;
        ++met["pack bought:" + pack["pack"].dump()];
        return {tap(pack)};
    }
    // A phone's store answers some frames later, and takes the player out of the store with his pack.
    if (style_.explores && look.frame() - store_since_ < STORE_PATIENCE)
        return {};
    if (const Json* exit = look.find("btn_iap_exit"))
        return {tap(*exit)};
    return {};
}

std::vector<Action> Player::pick_specials(const Look& look)
{
    // Up to four special cards go in, the kinds played least first.
    int ticked = 0;
    std::vector<const Json*> choices;
    bool unplayed_out_of_view = false;
    for (const Json* card : look.active("obj_card_special_scroll")) {
        if (special_of(*card) >= MORE_CARDS)
            continue;
        if (!look.in_view(*card)) {
            unplayed_out_of_view = unplayed_out_of_view ||
                                   ((*card)["x"].get<double>() > look.view().right && played_[special_of(*card)] == 0);
            continue;
        }
        if ((*card)["selected"] == 1)
            ++ticked;
        else if (!refused_.contains(special_of(*card)))
            choices.push_back(card);
    }
    // The strip must be at rest, with its cards laid out, or a tap is taken for a drag.
    if (look.find("obj_pregame_special_scroll", false)) {
        if (picker_since_ == 0)
            picker_since_ = look.frame();
        if (look.frame() - picker_since_ < 40)
            return {Action::wait_for(4, true)};
    }
    for (const Json* card : look.all("obj_card_special_scroll"))
        if (special_of(*card) == MORE_CARDS) {
            const double x = (*card)["x"].get<double>();
            const bool moving = x != strip_x_;
            strip_x_ = x;
            if (moving)
                return {Action::wait_for(4, true)};
        }
    // The strip is dragged along to bring kinds never played into view.
    if (unplayed_out_of_view && drags_ < 3 && ticked < 4 && choices.empty()) {
        ++drags_;
        return {Action{.kind = Action::drag, .at = {1100, 1574}, .to = {880, 1574}, .frames = 20},
                Action::wait_for(59)};
    }
    if (ticked < 4 && !choices.empty() && picks_ < 8) {
        std::ranges::stable_sort(choices, {}, [&](const Json* card) { return played_[special_of(*card)]; });
        ++picks_;
        picked_ = {"obj_card_special_scroll", special_of(*choices.front())};
        return {tap(*choices.front()), Action::wait_for(2)};
    }
    return {};
}

} // namespace kiv
