#pragma once

#include "career/specials/special_kind.h"
#include "framework/ui/button.h"
#include "framework/ui/tweener.h"

namespace kiv {

/// Shows a pack's cards page by page, one kind to a page.
class ctr_card_display final : public Instance {
public:
    explicit ctr_card_display(std::vector<SpecialKind> cards) : iapCardList{std::move(cards)} {}

    /// The page on show has gone.
    void page_left();

private:
    void on_create() override;
    void on_destroy() override { header_.destroy(); }
    void on_draw(Canvas& canvas) override;

    void show_next_page();

    /// The cards not shown yet.
    std::vector<SpecialKind> iapCardList;
    Handle<obj_tweener> header_;
    Timer page_timer_{*this, [this] { show_next_page(); }};
};

class btn_show_me_more final : public par_button {
public:
    explicit btn_show_me_more(bool last_page);

private:
    void on_click() override;
};

/// One page: the copies of a kind in a fan, and what that kind does.
class obj_card_display_single final : public Instance {
public:
    obj_card_display_single(SpecialKind kind, int copies, int cards_to_come)
        : myCard{kind}, myCopies{copies}, cards_to_come_{cards_to_come}
    {
    }

    const SpecialKind myCard;
    const int myCopies;

    void leave();

private:
    void on_create() override;
    void on_destroy() override;

    void deal_copies();
    void slide_in(const Sprite& picture, double scale, double from_x, Point to, Seconds delay, Depth at_depth);
    void write_texts();
    obj_tweener& fade_in_text(Point at, std::string text, double points, Seconds delay);
    void add_button();

    int cards_to_come_;
    std::vector<Handle<obj_tweener>> pictures_;
    std::vector<Handle<obj_tweener>> texts_;
    Handle<btn_show_me_more> button_;
    Timer end_timer_{*this, [this] { destroy(); }};
};

} // namespace kiv
