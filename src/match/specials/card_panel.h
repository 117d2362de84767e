#pragma once

#include "career/specials/special_kind.h"
#include "framework/ui/drag_strip.h"

namespace kiv {

class btn_popup_close;

/// The 20 Rura Reda's panel of special cards, opened from the play-cards card: the player picks one owned card
/// and plays it at once. While it is open no table card can be turned.
class obj_20OBgame_special_scroll final : public Instance {
public:
    static constexpr double height = 680;
    static constexpr double top_boundry = 1225;
    static constexpr double bottom_boundry = top_boundry + height;

    int specialCardsSelected = 0;
    bool drawDefaultTip = true;
    double scroll_x() const { return strip_.scroll_x; }

    /// Its cards and buttons go with it.
    void close() { destroy(); }

private:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;

    void place_cards();

    DragStrip strip_;
    // Its own: the 20 Rura Reda's intro has a close button of the same kind, which stays when the panel goes.
    Handle<btn_popup_close> close_;
};

/// A kind of special card in the panel, with the player's stock of it.
class obj_20OBgame_card_special_scroll final : public par_strip_button {
public:
    explicit obj_20OBgame_card_special_scroll(SpecialKind kind) : special{kind} {}

    const SpecialKind special;
    bool selected = false;
    bool acceptInput = false;

    void on_press() override;

private:
    void on_create() override;
    void enter() override;
    void on_step() override { activate(); }
    void on_pointer_press() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;

    void toggle();
};

/// Lays the selected card on the table and plays it.
class btn_play_selected_card final : public par_button {
public:
    btn_play_selected_card(obj_20OBgame_card_special_scroll& card);

    const SpecialKind special;
    Handle<obj_20OBgame_card_special_scroll> creator;

private:
    void on_step() override { activate(); }
    void on_click() override;
};

/// Closes the card panel and the 20 Rura Reda's intro, whichever is open.
class btn_popup_close final : public par_button {
    void on_create() override;
    void on_click() override;
};

} // namespace kiv
