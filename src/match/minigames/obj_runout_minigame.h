#pragma once

#include "career/specials/special_kind.h"
#include "match/flow/roles.h"
#include "match/minigames/par_minigame_timer.h"
#include "match/table/card_value.h"
#include "match/table/flip_card.h"

#include <ranges>
#include <variant>

namespace kiv {

class obj_runout_minigame;
class obj_tweener;

/// What a card of the run-out shows: a table card's face, or a special card that picking it wins.
class MinigameFace {
public:
    MinigameFace(CardValue card);
    MinigameFace(SpecialKind special);

    const Sprite& picture() const { return picture_; }
    /// The picture's name, as the driver reports it.
    std::string_view name() const { return picture_.name(); }
    std::optional<CardValue> card() const;
    std::optional<SpecialKind> special() const;
    bool operator==(const MinigameFace& other) const { return value_ == other.value_; }

private:
    std::variant<CardValue, SpecialKind> value_;
    Sprite picture_;
};

/// One of the five cards: shown, turned down, gathered, reshuffled, then picked.
class obj_card_minigame final : public par_flip_card {
public:
    obj_card_minigame(int position, MinigameFace face, obj_runout_minigame& minigame);

    /// 1 to 5 from the left.
    const int num;
    MinigameFace faceValue;

    Sprite face() const override { return faceValue.picture(); }

private:
    void on_click() override;
    void on_draw(Canvas& canvas) override;
    bool peeked_at() const override;

    /// The run-out it was dealt for: a pick counts there, and nowhere else.
    Handle<obj_runout_minigame> minigame_;
};

/// The bar of the three seconds or so in which a card must be picked.
class obj_runout_game_timer final : public par_minigame_timer {
public:
    explicit obj_runout_game_timer(obj_runout_minigame& minigame);

private:
    void on_create() override;
    double drain() const override;
    void time_out() override;

    /// The run-out whose batsman it times.
    Handle<obj_runout_minigame> minigame_;
};

/// The run to beat the throw: pick one of five reshuffled cards in time, or be run out.
class obj_runout_minigame final : public Instance, public HoldsTable, public HoldsEnding {
public:
    /// The face picked, or none until a card is picked or the time runs out.
    std::optional<MinigameFace> card_pressed;

    /// A tap on a card that takes one.
    void pick(obj_card_minigame& card);
    /// User event 15 of the timer: the batsman stood still.
    void time_out();

private:
    void on_create() override;
    void on_destroy() override;

    std::vector<MinigameFace> deal_faces();
    void create_cards();
    void bring_in_elements();
    void gather();
    void reshuffle();
    void open_for_picks();
    void result();
    void score(const MinigameFace& face);

    /// Its own five, still on the table: a run-out brought up beside this one has cards of its own.
    auto own_cards()
    {
        return cards | std::views::filter([](const Handle<obj_card_minigame>& card) { return bool{card}; }) |
               std::views::transform([](const Handle<obj_card_minigame>& card) -> obj_card_minigame& { return *card; });
    }

    std::vector<Handle<obj_card_minigame>> cards;

    Handle<obj_tweener> background;
    Handle<obj_tweener> header;
    Handle<obj_tweener> pose;
    Handle<obj_tweener> instructions;
    Handle<obj_runout_game_timer> timer;
    Timer result_{*this, [this] { result(); }};
};

} // namespace kiv
