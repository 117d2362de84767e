/*
 * Draws the summary's result band and runs its buttons, from switching the row on and off to
 * saving the picture that share uses. The band picks its colour and its words from the same
 * outcome flags, and paints the words into a cached surface that is redone after redraw is set.
 * The buttons share an activate() that refuses while the game summary still holds reward cards.
 * Continue chooses the next room, show rating hands the band over to the career rating, and share
 * creates a short-lived object that saves one frame and passes the file on.
 */
#include "screens/summary/summary_status.h"

#include "career/innings.h"
#include "career/series/series.h"
#include "framework/screen/anchors.h"
#include "framework/text/cached_text.h"
#include "framework/ui/transition.h"
#include "framework/util/log.h"
#include "framework/util/strings.h"
#include "screens/summary/menu_career_summary.h"
#include "screens/summary/menu_game_summary.h"
#include "screens/summary/reward_popups.h"
#include "services/ads/ctr_ads.h"
#include "services/share/obj_share_image.h"

#include <fmt/format.h>

namespace kiv {
namespace {

constexpr double BAND_HEIGHT = 212;
constexpr double LARGE_POINTS = 90;
// Alone, the large line sits at 106, half of the 212-high band; it moves up to 76 when a second
// line is drawn at 147.
constexpr double LARGE_ALONE_Y = 106;
constexpr double LARGE_WITH_LINE_Y = 76;
constexpr double SECOND_LINE_Y = 147;
constexpr double SECOND_LINE_POINTS = 42;
constexpr Color SECOND_LINE_COLOUR{236, 128, 128};
constexpr double BUTTON_POINTS = 42;

constexpr Color PURPLE{191, 0, 255};
constexpr Color BLUE{39, 147, 255};
constexpr Color GREEN{0, 178, 0};
constexpr Color RED{217, 0, 0};

/// Above the free-card offer, which may still be open when continue is pressed; below a card the video earned.
constexpr Depth DEPTH_SUMMARY_BUTTONS = -1'000'100;

/// The row of buttons that the shared picture leaves out, in pixels of the screen.
constexpr double BUTTON_ROW_PIXELS = 400;

std::string_view missed_line(std::optional<ChallengeType> type)
{
    // A missing type is treated as CHAL_BASH_20, which has no line of its own, so the result is
    // empty and the band draws its large line alone.
    switch (type.value_or(CHAL_BASH_20)) {
    case CHAL_SIXES_IN_SAME_OVER: return "You did not hit enough siXes in one over";
    case CHAL_TARGET:
    case CHAL_BALLS:
    case CHAL_RUNS_IN_OVER:
    case CHAL_BASH_5:
    case CHAL_BASH_10:
    case CHAL_BASH_15: return "You did not reach the Runs taRget";
    case CHAL_BOUNDRIES: return "You did not hit enough boundaRIES";
    case CHAL_HIGHSCORE: return "You did not BEAT YouR Highest ScoRe";
    case CHAL_AVG: return "You did not BEAT YOUR AVERAGE";
    case CHAL_100: return "You did not scoRe a centuRY";
    case CHAL_50: return "You did not scoRe a 50";
    case CHAL_FOURS: return "You did not hit enough fours";
    case CHAL_SIXES: return "You did not hit enough siXes";
    case CHAL_TARGET_TIMED: return "You did not REACH THE TARGET In time";
    case CHAL_RUNS_WITHOUT_HOWZAT: return "You uncovered a HOWZAT";
    case CHAL_PREVIOUS_INNINGS:
    case CHAL_BASH_20: break;
    }
    return {};
}

} // namespace

void obj_summary_status::on_create()
{
    depth = -900;
    // The widest outcome wins: a finished career is purple even when the series and the challenge
    // are complete too. large_text() tests the flags in the same order, so colour and words agree.
    statusBackgroundColour = careerComplete ? PURPLE : seriesComplete ? BLUE : success ? GREEN : RED;
    const double top = anchors(world()).VY1;
    // The band starts one band height above the view's top edge, just out of sight, and slides
    // down to it in half a second.
    animate(y, top - BAND_HEIGHT, top, 0.5s, Ease::out_cubic);
}

void obj_summary_status::user_event_0()
{
    // Set even if the band opened on a series or a challenge, because large_text() gives the
    // rating's title only when both flags are true.
    careerComplete = true;
    summary = true;
    statusBackgroundColour = PURPLE;
    // The words are cached, so without this the surface would go on showing the old title.
    redraw = true;
}

std::string obj_summary_status::large_text() const
{
    if (careerComplete)
        return summary ? "career rating" : "career complete!";
    if (seriesComplete)
        return "series complete!";
    return success ? "challenge complete!" : "challenge missed!";
}

std::string obj_summary_status::second_line() const
{
    // Only a missed challenge that ended neither a series nor a career is explained.
    if (careerComplete || seriesComplete || success)
        return {};
    return std::string{missed_line(type_)};
}

void obj_summary_status::on_draw(Canvas& canvas)
{
    const Anchors& view = anchors(world());
    const Size size{view.VW, BAND_HEIGHT};
    // The background is filled on every draw, outside the cached surface, so a new colour shows
    // without repainting the text.
    canvas.fill_rect({view.VX1, y, view.VX2, y + BAND_HEIGHT}, statusBackgroundColour);
    if (redraw) {
        redraw = false;
        mySurface.invalidate();
    }
    // The lambda paints in the surface's own coordinates, from 0,0 at the band's top left corner;
    // the shift moves the finished image along while y is animated.
    mySurface.draw(canvas, size, Transform::shift(view.VX1, y), 1, [&] {
        const std::string line = second_line();
        canvas.draw_text(size.width / 2, line.empty() ? LARGE_ALONE_Y : LARGE_WITH_LINE_Y, casify(large_text()),
                         {.scale = scr_rararerov_font_size(LARGE_POINTS)});
        if (!line.empty())
            canvas.draw_text(size.width / 2, SECOND_LINE_Y, casify(line),
                             {.scale = scr_rararerov_font_size(SECOND_LINE_POINTS), .color = SECOND_LINE_COLOUR});
    });
}

void par_summary_button::on_create()
{
    depth = DEPTH_SUMMARY_BUTTONS;
    click_lock = true;
    par_button::on_create();
}

void par_summary_button::activate()
{
    // A card still to be shown keeps the row off; the last popup to close switches it on.
    if (const menu_game_summary* summary = game_summary(world()); summary && !summary->rewardList.empty())
        return;
    par_button::activate();
}

void summary_buttons_on(World& world)
{
    // This goes through the virtual activate(), so a call made while reward cards remain leaves
    // the row off.
    for_summary_buttons(world, [](par_button& button) { button.activate(); });
}

void summary_buttons_off(World& world)
{
    for_summary_buttons(world, [](par_button& button) { button.deactivate(); });
}

void btn_summary_next::on_create()
{
    sprite_index = "spr_btn_summary_next";
    set_label("continue", BUTTON_POINTS);
    par_summary_button::on_create();
}

void btn_summary_next::on_click()
{
    par_button::on_click();
    for (obj_card_video_reward_popup& offer : world().all<obj_card_video_reward_popup>())
        offer.remove_close_button();
    // The row goes off before a room change is asked for, so that it takes no second press while a
    // transition runs.
    summary_buttons_off(world());

    const menu_game_summary* summary = game_summary(world());
    const int series = series_number(save_store(world()));
    // Without a game summary no video counts as watched, and is20OB comes from the current innings
    // instead.
    const bool watched = summary && summary->videoAlreadyShown;
    const bool is20OB = summary ? summary->is20OB : current_innings(world()).is20OB;
    // These players skip the interstitial: series 1 goes to rm_pregame even with an ad cached,
    // while series 2 without a watched video goes to the ad room if one is ready.
    if (series == 1 || watched)
        return scr_transition_to(world(), rm_pregame);
    if (interstitial_is_cached(world()))
        return world().room_goto(rm_ad_transition);
    log(world(), "No Interstitial to show! Going to pregame screen instead of ad room");
    scr_transition_to(world(), is20OB ? rm_game_mode : rm_pregame);
}

void btn_summary_share::on_create()
{
    sprite_index = "spr_btn_summary_share";
    set_label("share", BUTTON_POINTS);
    par_summary_button::on_create();
}

void btn_summary_share::on_click()
{
    par_button::on_click();
    // The capture lives until its on_draw_gui(), so a second press before then adds no second
    // picture.
    if (!world().exists<obj_summary_capture>())
        world().create<obj_summary_capture>(0, 0);
}

void btn_summary_show_rating::on_create()
{
    sprite_index = "spr_btn_yellow_md";
    set_label("show rating", 64);
    button_sound_release.reset();
    par_summary_button::on_create();
}

void btn_summary_show_rating::on_click()
{
    par_button::on_click();
    deactivate();
    for (obj_summary_status& band : world().all<obj_summary_status>())
        band.user_event_0();
    world().destroy<text_static>();
    mat_menu_goto(world(), object<menu_career_summary>);
}

void btn_summary_show_rating::on_draw(Canvas& canvas)
{
    par_button::on_draw(canvas);
    // Offset, size and opacity follow the button, so the caption grows and fades with it: it is
    // drawn 130 units above y at scale 1 and 65 at scale 0.5.
    canvas.draw_text(x, y - 130 * yscale, casify("view career rating"),
                     {.scale = scr_rararerov_font_size(42) * xscale, .alpha = image_alpha});
}

void obj_summary_capture::on_create()
{
    // Drawn after everything else, so that the picture holds the whole frame.
    depth = DEPTH_DEBUG_OVERLAY - 1;
}

void obj_summary_capture::on_draw_gui(Canvas& canvas)
{
    // Asked for first, so that one frame is captured even if saving fails. world() is still used
    // below, so destroy() must leave the object usable until the method ends.
    destroy();
    const std::string name = fmt::format("Kiv_game_summary_{}.png", world().random().between(0, 9'999'999));
    // The frame is written a pixel to a room unit; the button row is cut off by the screen's pixels.
    const Size view = world().view.area.size();
    const Size window = world().platform().system.window_size();
    // Converts screen pixels to room units. A view 1920 high in a window 960 high gives 2 units a
    // pixel, so the 400-pixel row takes 800 units and the picture is 1120 high. A window height of
    // 0 falls back to 1 instead of dividing by zero, and max() below keeps the height from going
    // negative in a window under 400 pixels high.
    const double units_per_pixel = window.height > 0 ? view.height / window.height : 1;
    const Box area{0, 0, view.width, std::max(0.0, view.height - BUTTON_ROW_PIXELS * units_per_pixel)};
    if (!canvas.renderer().save_png(world().platform().storage.path(name), area))
        return log(world(), "Could not save the summary's picture");
    world().create<obj_share_image>(0, 0, name);
}

} // namespace kiv
