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

    /// Readies the current bowler's appeal, which may come with any ball of his over.
    static void prepare(World& world);

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void appeal();
    void give_verdict();
    void close();
    void paint_bowler(Canvas& canvas);
    /// The appealing bowler's pictures, back to front, in the colours of his side.
    static std::array<Sprite, 4> bowler_pieces(World& world);

    bool out_;
    Handle<obj_tweener> tHowzat;
    Handle<obj_tweener> tOut;
    CachedImage bowler_;
};

} // namespace kiv
