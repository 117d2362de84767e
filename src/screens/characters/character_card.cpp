/*
 * Paints a character card in layers, from the save section it is given and the colours of the
 * team. The body and pose come first, then the name strip, the experience bar and the statistics,
 * each laid over what is already there. Positions are measured from the card's top left corner, so
 * the caller moves the canvas to place the card. Nothing is kept between calls.
 */
#include "screens/characters/character_card.h"

#include "career/progression/experience.h"
#include "career/progression/rating.h"
#include "career/progression/statistics.h"
#include "framework/util/drawing.h"
#include "framework/util/strings.h"

namespace kiv {
namespace {

constexpr Box BODY = Box::at({}, CHARACTER_CARD);

// Spans x from 39 to 185 and ends at 1341, as far from the card's foot as from its left edge. The
// name starts at 1311 and runs upwards; at its longest, 1070, it reaches 241, below the level at
// 170.
constexpr Box NAME_STRIP{39, 39, 39 + 146, BODY.bottom - 39};
constexpr double STRIP_RADIUS = 35;
constexpr double LVL_Y = 92;
constexpr double LEVEL_Y = 170;
constexpr double NAME_FOOT = NAME_STRIP.bottom - 30;
/// The name stops short of the level at the top of the strip.
constexpr double LONGEST_WRITTEN_NAME = 1070;

constexpr Box LEVEL_BAR{235, 744, 835, 800};
constexpr double BAR_BACKING = 6;
constexpr double BAR_FILL_INSET = 10;
constexpr double BAR_CAPTION_Y = 832;

constexpr double FIRST_ROW_Y = 902;
constexpr double ROW_SPACING = 58;
constexpr double LABELS_X = 245;
constexpr double VALUES_X = 825;
constexpr double ROW_POINTS = 50;

constexpr Point STAR{778, 122};
constexpr double STAR_SCALE = 0.7;
constexpr double RATING_NAME_Y = 212;

// The level shown is one below the stored one, so a stored 1 reads as 0. Experience is looked up
// with the stored level instead.
std::string shown_level(const SaveStore& save, Section section)
{
    return number_text(scr_get_player_level(save, section) - 1);
}

// Both pictures must be there, or neither is drawn, which avoids half a figure. The legs go first
// so that the top covers them where they meet.
void paint_pose(Canvas& canvas, const ProfilePose& pose)
{
    if (!canvas.picture(pose.top) || !canvas.picture(pose.transparent_legs))
        return;
    canvas.draw_sprite(pose.transparent_legs, 0, 0);
    canvas.draw_sprite(pose.top, 0, 0);
}

void paint_name(Canvas& canvas, std::string_view name)
{
    constexpr double SCALE = scr_rararerov_font_size(106);
    const std::string written = escape_line_breaks(casify(printable(name)));
    const double length = canvas.text_size(written, fnt_display, SCALE).width;
    int tenths = 10;
    // Squeezes the name along its length only, a tenth at a time, so the letters keep their
    // height. A length of 1500 gives 1350, 1200 and then 1050, which fits at 0.7. The squeeze
    // stops at a tenth, so the loop ends for a name of any length.
    while (tenths > 1 && length * tenths / 10 > LONGEST_WRITTEN_NAME)
        --tenths;
    canvas.draw_text(NAME_STRIP.centre().x, NAME_FOOT, written,
                     {.scale = SCALE, .halign = HAlign::left, .angle = 90, .xscale = tenths / 10.0});
}

void paint_name_strip(Canvas& canvas, const SaveStore& save, Section section, const TeamColours& colours)
{
    const double middle = NAME_STRIP.centre().x;
    canvas.fill_round_rect(NAME_STRIP, STRIP_RADIUS, colours.name_strip);
    // Squares off the right half, leaving round corners on the left side only.
    canvas.fill_rect({middle, NAME_STRIP.top, NAME_STRIP.right, NAME_STRIP.bottom}, colours.name_strip);
    canvas.draw_text(middle, LVL_Y, casify("lvl"), {.scale = scr_rararerov_font_size(54), .color = colours.level});
    canvas.draw_text(middle, LEVEL_Y, shown_level(save, section),
                     {.scale = scr_rararerov_font_size(106), .color = colours.level});
    paint_name(canvas, mat_dataset_get_text(save, section, PROFILE_NAME));
}

void paint_experience(Canvas& canvas, const SaveStore& save, Section section, const TeamColours& colours)
{
    const double needed = scr_get_xp_needed(scr_get_player_level(save, section));
    // The clamp keeps the bar between empty and full: 250 of 1000 fills a quarter, and 1200 of
    // 1000 fills it just once.
    const double earned = std::clamp(scr_get_player_xp(save, section) / needed, 0.0, 1.0);
    const SpriteStyle tint{.color = colours.outline};
    // The bar is see-through and lies across the batsman, whose shirt may be of its very colour.
    canvas.fill_round_rect(LEVEL_BAR.inset(-BAR_BACKING), LEVEL_BAR.height() / 2 + BAR_BACKING, colours.fill);
    canvas.draw_sprite("spr_level_bar_outline", LEVEL_BAR.left, LEVEL_BAR.top, tint);
    // The inset on the left and top places the fill inside the outline, which is drawn at the
    // bar's own corner.
    draw_sprite_filled(canvas, "spr_level_bar_fill", LEVEL_BAR.left + BAR_FILL_INSET, LEVEL_BAR.top + BAR_FILL_INSET,
                       earned, tint);
    mat_draw_text_outline(canvas, LEVEL_BAR.centre().x, BAR_CAPTION_Y, casify("level " + shown_level(save, section)),
                          {.scale = scr_rararerov_font_size(42), .color = colours.outline}, 3, colours.fill);
}

void paint_statistics(Canvas& canvas, const SaveStore& save, Section section, const TeamColours& colours)
{
    struct Row {
        std::string_view label;
        std::string value;
        Sprite icon{};
    };
    const auto figure = [&](int key) { return number_text(mat_dataset_get(save, section, key)); };
    const bool unbeaten = mat_dataset_get(save, section, PROFILE_HIGH_SCORE_NOT_OUT) != 0;
    // The order here is the order on the card. An asterisk marks a highest score that was not out,
    // and the last row has an icon in place of a label.
    const Row rows[] = {
        {"mat", figure(PROFILE_MATCHES)},
        {"runs", figure(PROFILE_RUNS)},
        {"avg", number_text(scr_get_player_average(save, section))},
        {"highest", figure(PROFILE_HIGH_SCORE) + (unbeaten ? "*" : "")},
        {"100's", figure(PROFILE_HUNDREDS)},
        {"50's", figure(PROFILE_FIFTIES)},
        {"not out", figure(PROFILE_NOT_OUTS)},
        {{}, figure(PROFILE_DUCKS), "spr_profile_icon_duck"},
    };

    constexpr double SCALE = scr_rararerov_font_size(ROW_POINTS);
    // Eight rows, 58 apart, run from 902 to 1308 and stay within the card's height of 1380; a
    // ninth would stand at 1366, almost on its edge.
    double y = FIRST_ROW_Y;
    for (const auto& [label, value, icon] : rows) {
        if (icon)
            canvas.draw_sprite(icon, LABELS_X + canvas.sprite_size(icon).width / 2, y, {.color = colours.labels});
        else
            canvas.draw_text(LABELS_X, y, casify(label),
                             {.scale = SCALE, .color = colours.labels, .halign = HAlign::left});
        canvas.draw_text(VALUES_X, y, value, {.scale = SCALE, .halign = HAlign::right});
        y += ROW_SPACING;
    }
}

void paint_rating(Canvas& canvas, Rating rating)
{
    canvas.draw_sprite(rating_star(rating), STAR.x, STAR.y, {.xscale = STAR_SCALE, .yscale = STAR_SCALE});
    canvas.draw_text(STAR.x, RATING_NAME_Y, rating_name(rating),
                     {.font = fnt_body, .scale = scr_rararerov_font_size(24), .color = rating_colour(rating)});
}

} // namespace

void paint_character_card(Canvas& canvas, const SaveStore& save, Section section, Team team)
{
    const TeamColours& colours = teamColour(team);
    canvas.fill_round_rect(BODY, 70, colours.outline);
    // The smaller box on top leaves a border 16 wide in the outline colour.
    canvas.fill_round_rect(BODY.inset(16), 56, colours.fill);
    paint_pose(canvas, profile_pose(team, scr_get_player_skin(save, section)));
    paint_name_strip(canvas, save, section, colours);
    paint_experience(canvas, save, section, colours);
    paint_statistics(canvas, save, section, colours);
    // The current character gets no rating; the star is for the other sections.
    if (section != SECTION_PROFILE)
        paint_rating(canvas, scr_profile_get_rating(save, section));
}

} // namespace kiv
