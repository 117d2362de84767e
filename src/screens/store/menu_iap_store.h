#pragma once

#include "framework/ui/menu.h"
#include "services/purchases/packs.h"

namespace kiv {

/// The three card packs for sale, laid over the screen that opened it.
class menu_iap_store final : public par_menu {
public:
    /// Gives the screen below its controls back.
    using OnClosed = void (*)(World&);

    explicit menu_iap_store(OnClosed on_closed) : on_closed_{on_closed} {}

private:
    void on_create() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    obj_tweener& add_picture(Point at, const Sprite& picture);
    void stock_shelves();
    void add_close_button();

    OnClosed on_closed_;
};

inline void open_store(World& world, menu_iap_store::OnClosed on_closed)
{
    world.create<menu_iap_store>(0, 0, on_closed);
}

class btn_iap_buy_pack final : public par_button {
public:
    explicit btn_iap_buy_pack(Pack sold) : pack{sold} {}

    const Pack pack;

private:
    void on_create() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;

    /// The price that was known when the store opened.
    std::string casifyBuy;
};

class btn_iap_exit final : public par_button {
    void on_create() override;
    void on_click() override;
};

/// Dims the store while a purchase is under way. It takes no input.
class obj_iap_processing_overlay final : public Instance {
    void on_create() override { depth = -999'999'999; }
    void on_draw(Canvas& canvas) override;
};

} // namespace kiv
