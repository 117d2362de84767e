#pragma once

#include "framework/screen/anchors.h"
#include "framework/ui/tooltip.h"
#include "match/flow/over_step.h"
#include "match/flow/roles.h"
#include "match/table/card_value.h"

namespace kiv {

/// The pages of the tutorial, each shown at the moment its subject first comes up.
enum TutorialStep {
    TUT_INTRO_1 = 1,
    TUT_INTRO_2,
    TUT_INTRO_3,
    TUT_CONFIDENCE_METER,
    TUT_HOWZAT,
    TUT_NO_BALL,
    TUT_SWEET_SPOT,
    TUT_SECOND_MATCH_1,
    TUT_SECOND_MATCH_2,
    TUT_HOWZAT_2,
    TUT_SWEET_SPOT_2,
    TUT_HOWZAT_3,
    TUT_PLAY_REVEAL,
};

/// The options key that records a page as read.
int tutorial_flag(TutorialStep step);
bool tutorial_passed(World& world, TutorialStep step);

/// Opens a page, and has the queue wait for it from the next frame on, ahead of whatever it holds.
void show_tutorial(World& world, TutorialStep step, double wait_delay);

/// Opens the page of the third lesson, which has the player play a reveal card.
class eve_create_tut final : public par_over_step {
public:
    explicit eve_create_tut(TutorialStep step) : myTut{step} {}

    const TutorialStep myTut;

private:
    void run() override;
};

/// Explains the first HOWZAT or NO BALL that the player turns.
void show_tutorial_for_pair(World& world, CardValue first, CardValue second);
/// Shows the page that is due when the meter is reset, if any.
void show_tutorial_for_meter(World& world);

/// A page of the tutorial, laid over the table. The table and the queue wait until it is closed.
class obj_tooltip_tutorial final : public par_tooltip, public HoldsTable, public HoldsEnding {
public:
    explicit obj_tooltip_tutorial(TutorialStep step) : tut{step} {}

    const TutorialStep tut;
    /// The shared close button closed it.
    bool dismissed = false;
    /// The bottom of the card's panel, and its height and width.
    double yy = YC;
    double hh = 738;
    double ww = 1050;
    double moveX = 0;

    /// User event 0 from its button or a new over: the page counts as read, and the next one follows.
    void close() override;
    /// The shared close button: the page counts as read, and nothing follows.
    void dismiss() override;

private:
    void on_create() override;
    void lay_out() override;
    Box card() const override;
    void paint(Canvas& canvas) override;

    void mark_read();
    std::optional<TutorialStep> next_step();
};

} // namespace kiv
