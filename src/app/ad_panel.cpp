/*
 * Paints a full-screen panel in place of an advertisement: a dark ground, then the logo, a
 * heading, a progress bar and a note. All but the ground is placed relative to the middle of the
 * screen, so the column stays centred at any screen size.
 */
#include "app/ad_panel.h"

#include "framework/util/colors.h"
#include "framework/util/strings.h"

namespace kiv {
namespace {

constexpr Color GREY{166, 166, 183};
constexpr Color TRACK_COLOR{64, 64, 86};
constexpr Size BAR{640, 24};

// Distances below the screen's centre.
constexpr double LOGO_Y = -300;
constexpr double TITLE_Y = 110;
constexpr double BAR_Y = 230;
constexpr double NOTE_Y = 330;

} // namespace

void draw_ad_panel(Canvas& canvas, Size screen, const AdOnScreen& ad)
{
    const bool video = ad.format == AdFormat::video;
    canvas.fill_rect(Box::at({}, screen), NIGHT_BLUE);
    canvas.transformed(Transform::shift(screen.width / 2, screen.height / 2), [&] {
        canvas.draw_sprite("spr_logo", 0, LOGO_Y, {.xscale = 0.75, .yscale = 0.75});
        canvas.draw_text(0, TITLE_Y, casify(video ? "video break" : "ad break"),
                         {.scale = scr_rararerov_font_size(90)});

        const Box track = Box::around({0, BAR_Y}, BAR);
        // The width runs from the bar's height to its full width, so the rounded ends still fit at
        // progress 0: 24 at 0, 332 at 0.5 and 640 at 1.
        const Box played =
            Box::at({track.left, track.top}, {std::lerp(BAR.height, BAR.width, ad.progress), BAR.height});
        canvas.fill_round_rect(track, BAR.height / 2, TRACK_COLOR);
        canvas.fill_round_rect(played, BAR.height / 2, YELLOW);

        canvas.draw_text(0, NOTE_Y, video ? "Your reward is on its way" : "Play resumes in a moment",
                         {.font = fnt_body, .scale = scr_rararerov_font_size(48), .color = GREY});
    });
}

} // namespace kiv
