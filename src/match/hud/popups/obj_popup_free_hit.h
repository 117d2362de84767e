#pragma once

#include "match/hud/popups/par_popup.h"
#include "platform/engine/particles.h"

namespace kiv {

/// The tab that calls a no ball, and then stays for the free hit.
class obj_popup_free_hit final : public Instance {
public:
    void close();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;
    void call_free_hit();
    void throw_sparks(double distance);

    std::string myText;
    Color textColour;
    double text_yscale_ = 1;
    double text_alpha_ = 1;
    double xprevious_ = 0;
    Timer removal_{*this, [this] { destroy(); }};
    ParticleSystem sparks_{*this, POPUP_DEPTH - 1};
};

} // namespace kiv
