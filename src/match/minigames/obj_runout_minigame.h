#pragma once

#include "career/specials/special_kind.h"
#include "match/flow/roles.h"
#include "match/minigames/par_minigame_timer.h"
#include "match/table/card_value.h"
#include "match/table/flip_card.h"

#include <variant>

namespace kiv {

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
    obj_card_minigame(int position, MinigameFace face) : num{position}, faceValue{face} {}

    /// 1 to 5 from the left.
    const int num;
    MinigameFace faceValue;

    Sprite face() const override { return faceValue.picture(); }

private:
    void on_click() override;
    void on_draw(Canvas& canvas) override;
    bool peeked_at() const override;
};

/// The bar of the three seconds or so in which a card must be picked.
class obj_runout_game_timer final : public par_minigame_timer {
public:
    obj_runout_game_timer() : par_minigame_timer{"SPR_RUNOUT_GAME_TIMER_BACK", "spr_runout_game_timer_foreground"} {}

private:
    void on_create() override;
    double drain() const override;
    void time_out() override;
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

    Handle<obj_tweener> background;
    Handle<obj_tweener> header;
    Handle<obj_tweener> pose;
    Handle<obj_tweener> instructions;
    Handle<obj_runout_game_timer> timer;
    Timer result_{*this, [this] { result(); }};
};

} // namespace kiv
