/*
 * Draws a framed panel with a heading about the room's centre, over a dimmed view. The dimming
 * goes straight to the canvas, while paint fills a cached image that is then drawn with the
 * caller's alpha. Heading, colour and size are set only in the constructor, so the image has no
 * need to be painted again for a change in them.
 */
#include "screens/common/reward_panel.h"

#include "framework/screen/anchors.h"
#include "framework/util/strings.h"

namespace kiv {
namespace {

constexpr double DIMMING = 0.7;
constexpr Color OUTLINE{236, 236, 251};
constexpr double OUTLINE_WIDTH = 10;
constexpr double OUTLINE_RADIUS = 70;
constexpr double FACE_RADIUS = 56;
constexpr double BAND_TOP = 108;
constexpr double BAND_BOTTOM = 267;
constexpr double HEADING_Y = 188;
constexpr double HEADING_POINTS = 72;

} // namespace

RewardPanel::RewardPanel(std::string_view heading, Color band, Size size)
    : heading_{casify(heading)}, band_{band}, size_{size}
{
}

Box RewardPanel::box() const
{
    return Box::around({XC, YC}, size_);
}

void RewardPanel::draw(Canvas& canvas, double alpha)
{
    canvas.fill_rect(ROOM, BLACK, DIMMING);
    // Faded as one image, so that the light outline never shows through the face.
    image_.draw_centred(canvas, size_, Transform::shift(XC, YC), alpha, [&] { paint(canvas); });
}

void RewardPanel::paint(Canvas& canvas) const
{
    const Box whole = Box::at({}, size_);
    // The outline is what this smaller face leaves uncovered of the whole, 10 on each side, so the
    // outline must be filled first.
    const Box face = whole.inset(OUTLINE_WIDTH);
    canvas.fill_round_rect(whole, OUTLINE_RADIUS, OUTLINE);
    canvas.fill_round_rect(face, FACE_RADIUS, BLACK);
    canvas.fill_rect({face.left, BAND_TOP, face.right, BAND_BOTTOM}, band_);
    canvas.draw_text(whole.centre().x, HEADING_Y, heading_, {.scale = scr_rararerov_font_size(HEADING_POINTS)});
}

} // namespace kiv
