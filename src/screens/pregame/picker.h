#pragma once

#include "career/specials/special_kind.h"
#include "framework/ui/drag_strip.h"

namespace kiv {

/// The strip of special cards from which the player takes up to four into the innings.
class obj_pregame_special_scroll final : public Instance {
    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;

    void place_cards();
    void introduce_once();

    DragStrip strip_;
};

/// A card on that strip: a kind of special card, or the way to the store.
class obj_card_special_scroll final : public par_strip_button {
public:
    explicit obj_card_special_scroll(SpecialKind kind) : special{kind} {}

    const SpecialKind special;
    bool selected = false;

    void on_pointer_in() override;

private:
    void on_create() override;
    void on_animation_end() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;

    void toggle();
    /// The store's card draws the eye every two seconds.
    void beckon_later();
};

/// Explains the card that was touched last.
class obj_special_tip final : public Instance {
    void on_create() override;
};

void scr_change_tip(World& world, SpecialKind kind);

/// The kinds that are ticked, from left to right.
std::vector<SpecialKind> selected_specials(World& world);

} // namespace kiv
