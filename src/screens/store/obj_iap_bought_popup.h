/*
 * Declares the popup for a bought pack and its button, whose tap reaches the popup through
 * open_soon() and, by way of a timer, open().
 */
#pragma once

#include "framework/ui/button.h"
#include "framework/ui/tweener.h"
#include "screens/common/reward_panel.h"
#include "screens/store/obj_pack.h"
#include "services/purchases/ctr_mat_iap.h"

namespace kiv {

class btn_pack_open final : public par_button {
    void on_create() override;
    void on_click() override;
};

/// Shows the pack that was bought, and bursts it open when asked.
class obj_iap_bought_popup final : public Instance {
public:
    explicit obj_iap_bought_popup(GrantedPack bought) : bought_{std::move(bought)} {}

    // Waits a frame, so that the click is over before open() tells the button to exit.
    void open_soon() { open_timer_.arm(1_frames); }

private:
    void on_create() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    void create_contents();
    void open();

    GrantedPack bought_;
    RewardPanel panel_{"here's what you bought!"};
    // This handle and the next two are set by create_contents(), so open() must not run before it.
    Handle<obj_pack> pack_;
    Handle<obj_tweener> title_;
    Handle<btn_pack_open> button_;
    Timer open_timer_{*this, [this] { open(); }};
};

} // namespace kiv
