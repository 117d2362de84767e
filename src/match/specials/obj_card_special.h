#pragma once

#include "career/specials/special_kind.h"
#include "framework/ui/tooltip.h"
#include "platform/engine/particles.h"

namespace kiv {

/// Where the row of special cards lies under the table: slot 0 at the left.
inline constexpr double SPECIAL_ROW_Y = 2035;
constexpr double special_slot_x(int slot)
{
    return 349 + 167 * slot;
}

/// A special card in the row under the table. It is laid face up with its kind's picture, and a tap explains it
/// (career) or opens the card panel (the play-cards card of a 20 Rura Reda).
class obj_card_special final : public par_button {
public:
    explicit obj_card_special(SpecialKind kind);

    const SpecialKind special;
    bool particlesOn = false;

    /// Plays the card if its kind can be played now, and says whether it was taken: false when it was refused,
    /// which leaves it in stock. An overthrows card is taken without doing anything: it works by lying here.
    bool use();
    /// Takes the card from the stock and counts it as used.
    void consume();
    /// A super shield or super safe at work glitters gold.
    void gold_glow();
    void clear_sparkle() { sparkle_.clear(); }
    /// An overthrows card still on the table when the innings ends is used up, once.
    void use_up_overthrows();

private:
    void on_create() override;
    void on_click() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;
    void on_room_end() override;

    bool is_played_out_ = false;
    ParticleSystem sparkle_{*this, -501};
};

/// Explains the special card that was tapped, and plays it at a tap on its button.
class obj_tooltip final : public par_tooltip {
public:
    obj_tooltip(obj_card_special& card);

    const SpecialKind special;
    Handle<obj_card_special> specialCardInst;
    const double arrowX;

private:
    void on_create() override;
    void lay_out() override;
    Box card() const override;
    void paint(Canvas& canvas) override;

    double hh = 444;
    static constexpr double ww = 1040;
};

/// Plays the card of its tooltip, and closes it.
class btn_tooltip_use final : public par_button {
public:
    btn_tooltip_use(obj_tooltip& tooltip, std::string_view label);

private:
    void on_step() override { is_active = true; }
    void on_click() override;

    Handle<obj_tooltip> creator;
};

} // namespace kiv
