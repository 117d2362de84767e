#pragma once

#include "framework/ui/button.h"
#include "match/flow/roles.h"
#include "match/minigames/par_minigame_timer.h"
#include "platform/engine/world.h"
#include "services/ads/video_offer.h"

namespace kiv {

class obj_tweener;

/// The review's bar: the time left to ask for the video.
class obj_drs_timer final : public par_minigame_timer {
public:
    obj_drs_timer() : par_minigame_timer{"SPR_DRS_TIMER_BACK", "spr_drs_timer_front"} {}

private:
    void on_create() override;
    double drain() const override;
    void time_out() override;
};

/// Offers a video in return for overturning the umpire's decision, once an innings.
class obj_drs_minigame final : public Instance, public HoldsTable, public HoldsEnding, public VideoOffer {
public:
    /// DRS_RESULT_NOT_OUT, user event 0.
    void not_out();
    /// DRS_RESULT_OUT, user event 1.
    void out();

    /// What the watch-video button does.
    void watch_video();

    std::optional<SpecialKind> free_card() const override { return std::nullopt; }
    bool is_open() const override { return !decided_; }
    void on_video_watched() override { not_out(); }
    void on_video_lost() override { out(); }

private:
    void on_create() override;
    void on_destroy() override;

    void bring_in_elements();
    void offer();
    void give_out_now();

    Handle<obj_tweener> header;
    Handle<obj_tweener> background;
    Handle<obj_tweener> background_lower;
    Handle<obj_tweener> instructions;
    Handle<obj_drs_timer> timer;
    std::vector<Handle<par_button>> buttons_;
    bool decided_ = false;
};

/// Asks for the video that saves the batsman.
class btn_drs_watch_video final : public par_button {
public:
    explicit btn_drs_watch_video(obj_drs_minigame& panel);

private:
    void enter() override;
    void on_click() override;

    Handle<obj_drs_minigame> panel_;
};

/// Accepts the decision.
class btn_drs_video_skip final : public par_button {
public:
    explicit btn_drs_video_skip(obj_drs_minigame& panel);

private:
    void enter() override;
    void on_click() override;

    Handle<obj_drs_minigame> panel_;
};

} // namespace kiv
