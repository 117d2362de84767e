#pragma once

#include "framework/util/cached_image.h"
#include "match/flow/roles.h"
#include "match/hud/popups/par_popup.h"

namespace kiv {

/// The bowler's appeal, and the umpire's answer. It closes by itself.
class obj_popup_howzat final : public par_popup, public HoldsTable, public HoldsEnding {
public:
    /// A challenge without a howzat is lost to any appeal, whatever `out` says.
    explicit obj_popup_howzat(bool out) : par_popup{{690, 1448, 0.85}}, out_{out} {}

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void appeal();
    void give_verdict();
    void close();
    void paint_bowler(Canvas& canvas);

    bool out_;
    Handle<obj_tweener> tHowzat;
    Handle<obj_tweener> tOut;
    CachedImage bowler_;
};

} // namespace kiv
