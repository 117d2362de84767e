#pragma once

#include "match/flow/roles.h"
#include "match/hud/popups/par_popup.h"

namespace kiv {

/// Announces the end of the over and the next bowler, once the batsman has finished his shot, and waits for a tap.
class obj_popup_over_bowled final : public par_popup, public HoldsTable {
public:
    obj_popup_over_bowled() : par_popup{{620, 869, 0.5}} {}

private:
    void on_create() override;
    void on_step() override;
    void show();
    void name_next_bowler();
    void ask_for_tap();
    void close();

    Handle<obj_tweener> tTitle;
    Handle<obj_tweener> tNextName;
    Handle<obj_tweener> tType;
    Handle<obj_tweener> tTap;
};

} // namespace kiv
