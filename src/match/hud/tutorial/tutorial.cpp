#include "match/hud/tutorial/tutorial.h"

#include "career/bowlers/bowlers.h"
#include "career/progression/statistics.h"
#include "framework/events/generic_events.h"
#include "framework/save/save_store.h"
#include "match/flow/ctr_game_gui.h"
#include "match/flow/table_events.h"
#include "match/specials/obj_card_special.h"
#include "match/table/table.h"

namespace kiv {
namespace {

struct Page {
    Sprite image;
    int flag;
    /// Where the bottom of the panel lies, from the room's middle.
    double rise = 0;
    double height = 738;
    /// The button's place below its usual one, 140 above the panel's bottom.
    double button_drop = 0;
};

/// In the order of TutorialStep.
constexpr Page PAGES[] = {
    {"spr_onboarding_1", FLAG_TUTORIAL_1, 0, 738, 10},
    {"spr_onboarding_2", FLAG_TUTORIAL_2},
    {"spr_onboarding_3", FLAG_TUTORIAL_3},
    {"spr_onboarding_4", FLAG_TUTORIAL_4, 70},
    {"spr_onboarding_5", FLAG_TUTORIAL_5},
    {"spr_onboarding_7", FLAG_TUTORIAL_6, 0, 770, 24},
    {"spr_onboarding_8", FLAG_TUTORIAL_7, 70, 738, 10},
    {"spr_onboarding_10", FLAG_TUTORIAL_8, 275, 614, 25},
    {"spr_onboarding_12", FLAG_TUTORIAL_9, 90, 715, 25},
    {"spr_onboarding_6", FLAG_TUTORIAL_10},
    {"spr_onboarding_9", FLAG_TUTORIAL_11},
    {"spr_onboarding_11", FLAG_TUTORIAL_12, 200, 614, 25},
    {"spr_onboarding_15", FLAG_TUTORIAL_13},
};

/// The reveal lesson's page stands over the row of special cards, with its button beside the card.
constexpr double REVEAL_PAGE_BOTTOM = 2200;
constexpr Point REVEAL_BUTTON{671, 1802};
constexpr double REVEAL_PAGE_SHIFT = 10;

constexpr double PAGE_LEFT = 240;
constexpr double BUTTON_RISE = 140;
constexpr Sprite POINTER = "spr_tooltip_arrow";
constexpr Sprite PLAY_CARD_NOW = "spr_btn_play_card_now";

const Page& page(TutorialStep step)
{
    return PAGES[step - TUT_INTRO_1];
}

bool read(World& world, int flag)
{
    return mat_dataset_get_int(save_store(world), SECTION_OPTIONS, flag) != 0;
}

void set_read(World& world, TutorialStep step)
{
    mat_dataset_set(save_store(world), SECTION_OPTIONS, tutorial_flag(step), 1);
}

/// The game summary has taken over from the table.
bool summary_is_open(World& world)
{
    return !world.exists<ctr_game_gui>();
}

/// The page of the current bowler's meter, if it is still to be read.
std::optional<TutorialStep> meter_page(World& world)
{
    const TutorialStep step = scr_is_fast_bowler(world) ? TUT_CONFIDENCE_METER : TUT_SWEET_SPOT;
    if (tutorial_passed(world, step))
        return std::nullopt;
    return step;
}

std::optional<TutorialStep> page_due_at_reset(World& world)
{
    if (!tutorial_passed(world, TUT_INTRO_1))
        return TUT_INTRO_1;
    if (const std::optional<TutorialStep> meter = meter_page(world))
        return meter;
    if (mat_dataset_get_int(save_store(world), SECTION_PROFILE, PROFILE_MATCHES) <= 0)
        return std::nullopt;
    if (!tutorial_passed(world, TUT_SECOND_MATCH_1))
        return TUT_SECOND_MATCH_1;
    if (!tutorial_passed(world, TUT_SECOND_MATCH_2))
        return TUT_SECOND_MATCH_2;
    return std::nullopt;
}

/// A wait for the pages has started: it holds the queue until no page is left, whichever page came after it.
bool pages_are_awaited(World& world)
{
    for (const eve_wait_object_not_exist& wait : world.all<eve_wait_object_not_exist>())
        if (wait.myObject == &object<obj_tooltip_tutorial> && !world.state<EventQueue>().is_waiting(wait))
            return true;
    return false;
}

/// Asks for the table once the page has gone. A pair turned under the page is judged first, and its check opens
/// the table itself: opened sooner, a tap in the meantime would find the pair still turned.
void queue_activation(World& world)
{
    if (!table(world).secondCard)
        mat_event_create<eve_cards_activate_all>(world, 1, QUEUED);
}

} // namespace

int tutorial_flag(TutorialStep step)
{
    return page(step).flag;
}

bool tutorial_passed(World& world, TutorialStep step)
{
    return read(world, tutorial_flag(step));
}

void show_tutorial(World& world, TutorialStep step, double wait_delay)
{
    // A page that follows another within the frame is covered by the wait that is already running. A second wait
    // beside it would end beside it, and start two of the queue's entries at once.
    const bool awaited = pages_are_awaited(world);
    world.create<obj_tooltip_tutorial>(0, 0, step);
    if (!awaited)
        mat_event_create_at<eve_wait_object_not_exist>(world, wait_delay, 0, object<obj_tooltip_tutorial>);
}

void eve_create_tut::run()
{
    world().create<obj_tooltip_tutorial>(0, 0, myTut);
    destroy();
}

void show_tutorial_for_pair(World& world, CardValue first, CardValue second)
{
    const auto either = [&](CardValue value) { return first == value || second == value; };
    if (either(CARD_HOWZAT) && !tutorial_passed(world, TUT_HOWZAT))
        show_tutorial(world, TUT_HOWZAT, 0);
    else if (either(CARD_NO_BALL) && !tutorial_passed(world, TUT_NO_BALL))
        show_tutorial(world, TUT_NO_BALL, 0);
}

void show_tutorial_for_meter(World& world)
{
    const std::optional<TutorialStep> step = page_due_at_reset(world);
    if (step && !summary_is_open(world) && !world.exists<obj_tooltip_tutorial>())
        show_tutorial(world, *step, 1);
}

void obj_tooltip_tutorial::on_create()
{
    if (summary_is_open(world()))
        return destroy();
    // With its creator's wait at the front of the queue, nothing queued runs while the page is up.
    mat_event_create<eve_cards_deactivate_all>(world(), 0, UNQUEUED);
    mat_event_create<eve_cards_deactivate_all>(world(), 1, QUEUED);
    queue_wait_for<obj_tooltip_tutorial>(world(), 1);
    queue_activation(world());
}

void obj_tooltip_tutorial::lay_out()
{
    const Page& look = page(tut);
    if (tut == TUT_PLAY_REVEAL) {
        yy = REVEAL_PAGE_BOTTOM;
        moveX = REVEAL_PAGE_SHIFT;
        add_button<btn_tooltip_okay>(REVEAL_BUTTON.x, REVEAL_BUTTON.y, *this, "", PLAY_CARD_NOW);
    } else {
        yy = YC - look.rise;
        hh = look.height;
        const bool last_of_topic = tut == TUT_CONFIDENCE_METER || tut == TUT_NO_BALL || tut == TUT_SWEET_SPOT;
        add_button<btn_tooltip_okay>(XC, yy - BUTTON_RISE + look.button_drop, *this,
                                     last_of_topic ? "got it" : "next hint");
    }
    pop_in();
}

Box obj_tooltip_tutorial::card() const
{
    const double pointer = world().canvas().sprite_size(POINTER).height;
    return Box::at({PAGE_LEFT + moveX, yy - hh}, {ww, hh + pointer});
}

void obj_tooltip_tutorial::paint(Canvas& canvas)
{
    canvas.draw_sprite(page(tut).image, 0, 0);
}

void obj_tooltip_tutorial::mark_read()
{
    set_read(world(), tut);
}

std::optional<TutorialStep> obj_tooltip_tutorial::next_step()
{
    switch (tut) {
    case TUT_INTRO_1: return TUT_INTRO_2;
    case TUT_INTRO_2: return TUT_INTRO_3;
    case TUT_INTRO_3: return meter_page(world());
    case TUT_SECOND_MATCH_1:
        if (!tutorial_passed(world(), TUT_SECOND_MATCH_2))
            return TUT_SECOND_MATCH_2;
        return std::nullopt;
    case TUT_HOWZAT: return TUT_HOWZAT_2;
    case TUT_HOWZAT_2: return TUT_HOWZAT_3;
    case TUT_SWEET_SPOT: return TUT_SWEET_SPOT_2;
    default: return std::nullopt;
    }
}

void obj_tooltip_tutorial::close()
{
    if (!alive())
        return;
    mark_read();
    if (tut == TUT_PLAY_REVEAL) {
        for (obj_card_special& card : world().all<obj_card_special>())
            if (card.special == SPECIAL_REVEAL && card.use())
                break;
    } else if (const std::optional<TutorialStep> next = next_step()) {
        show_tutorial(world(), *next, 1);
    } else {
        queue_activation(world());
    }
    destroy();
}

void obj_tooltip_tutorial::dismiss()
{
    if (!alive())
        return;
    dismissed = true;
    // Closing one introduction page closes the introduction.
    if (tut <= TUT_INTRO_3)
        for (const TutorialStep intro : {TUT_INTRO_1, TUT_INTRO_2, TUT_INTRO_3})
            set_read(world(), intro);
    mark_read();
    destroy();
}

} // namespace kiv
