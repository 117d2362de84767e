/*
 * Paints the face of a challenge card, either as the one chosen or as one already won. Both
 * painters shift the origin to the face's centre, draw the card sprites, then the title, then a
 * block of text lines. The words come from goal_lines, which turns a challenge's type, target and
 * limit into lines with their own sizes, and draw_lines stacks and centres them. A won bash shows
 * the score made instead of a goal.
 */
#include "screens/pregame/challenge_face.h"

#include "career/series/challenge_look.h"
#include "framework/util/strings.h"

namespace kiv {
namespace {

constexpr Color BASH_QUESTION{100, 100, 115};
constexpr Color PLAIN_TEXT{12, 21, 82};
constexpr Color WON_BANNER{54, 217, 0};
constexpr Color WON_TEXT{0, 102, 0};

// Measured from the face's centre.
constexpr Transform FROM_CENTRE = Transform::shift(CHALLENGE_FACE.width / 2, CHALLENGE_FACE.height / 2);
constexpr double HEADER_Y = -324;
constexpr double ICON_X = -186;
constexpr double TITLE_BESIDE_ICON_X = 58;
constexpr double CHOSEN_LINES_Y = 55;
constexpr double WON_LINES_Y = 25;

constexpr double ICON_SCALE = 0.85;
constexpr double TITLE_POINTS = 66;
/// A won challenge is shown at half size, where this is 46 points.
constexpr double WON_TITLE_POINTS = 92;
constexpr double WIDEST_LINE = 480;
constexpr double LINE_GAP = 40;
constexpr double CAPITAL_HEIGHT = 0.71 * Typeface::EM;

// A line's own colour wins over the one passed to draw_lines, on the won face too.
struct Line {
    std::string text;
    double points = 64;
    /// In place of the challenge's own colour.
    std::optional<Color> color{};
};
using Lines = std::vector<Line>;

Lines bash_lines(std::string length)
{
    return {{std::move(length), 100},
            {"bash!", 130},
            {"how many runs", 48, BASH_QUESTION},
            {"can you score?", 48, BASH_QUESTION}};
}

Lines goal_lines(const Challenge& challenge)
{
    // The type is optional and is dereferenced below, so a challenge without one leaves here with
    // no lines. The card and its title are still drawn.
    if (!challenge.type)
        return {};
    const Line target{number_text(challenge.target), 180};
    // Joins the number to the word at 100 points, for goals that read as "hit 12" over "fours";
    // other goals give the number a line of its own at 180.
    const Line hit{"hit " + target.text, 100};
    switch (*challenge.type) {
    case CHAL_BASH_5: return bash_lines("5 over");
    case CHAL_BASH_10: return bash_lines("10 over");
    case CHAL_BASH_15: return bash_lines("15 over");
    case CHAL_50: return {{"score a"}, {"50", 180}};
    case CHAL_100: return {{"score a"}, {"100", 180}};
    case CHAL_BALLS: return {{"score"}, target, {"from"}, {number_text(challenge.limit) + " balls"}};
    case CHAL_AVG: return {{"beat your"}, {"average of"}, {target.text, 146}};
    case CHAL_HIGHSCORE: return {{"beat your"}, {"highest"}, {"score of"}, target};
    case CHAL_PREVIOUS_INNINGS: return {{"beat your"}, {"previous"}, {"innings of"}, target};
    case CHAL_FOURS: return {hit, {"fours", 100}};
    case CHAL_SIXES: return {hit, {"sixes", 100}};
    case CHAL_BOUNDRIES: return {hit, {"boundaries", 72}};
    case CHAL_RUNS_WITHOUT_HOWZAT: return {{"score"}, target, {"without"}, {"a howzat"}};
    case CHAL_TARGET_TIMED:
        // The limit is a number of seconds here, while for CHAL_BALLS it is a number of balls.
        return {{"score"}, target, {"in under"}, {scr_seconds_to_time_string(challenge.limit) + " mins"}};
    case CHAL_RUNS_IN_OVER: return {{"smash"}, target, {"runs in a"}, {"single over"}};
    case CHAL_TARGET: return {{"TARGET", 64, PLAIN_TEXT}};
    default: return {};
    }
}

double height_of(const Line& line)
{
    // Counts capitals only, with no room for descenders, so that the gaps between lines look even.
    return CAPITAL_HEIGHT * scr_rararerov_font_size(line.points);
}

void draw_lines(Canvas& canvas, const Lines& lines, double centre_y, Color color)
{
    double height = -LINE_GAP;
    for (const Line& line : lines)
        height += height_of(line) + LINE_GAP;

    double top = centre_y - height / 2;
    for (const Line& line : lines) {
        const std::string text = casify(line.text);
        const double scale = scr_rararerov_font_size(line.points);
        // Narrows a line that is too wide and leaves the others alone: 600 wide gives 480 / 600 =
        // 0.8, while 300 wide stays at 1. Only the width shrinks, so the heights added up above
        // still hold.
        const double squeeze = std::min(1.0, WIDEST_LINE / canvas.text_size(text, fnt_display, scale).width);
        canvas.draw_text(0, top + height_of(line) / 2, text,
                         {.scale = scale, .color = line.color.value_or(color), .xscale = squeeze});
        top += height_of(line) + LINE_GAP;
    }
}

void draw_title(Canvas& canvas, double x, std::string_view title, double points)
{
    canvas.draw_text(x, HEADER_Y, casify(title), {.scale = scr_rararerov_font_size(points)});
}

} // namespace

void paint_chosen_challenge(Canvas& canvas, const Challenge& challenge)
{
    // May be empty. The face then has no banner or icon, its title moves to the middle and its
    // lines take PLAIN_TEXT.
    const std::optional<ChallengeLook> look = challenge_look(challenge.type);
    canvas.transformed(FROM_CENTRE, [&] {
        canvas.draw_sprite("spr_pregame_selected_card", 0, 0);
        if (look) {
            canvas.draw_sprite("spr_pregame_selected_banner", 0, 0, {.color = look->banner});
            canvas.draw_sprite(look->icon, ICON_X, HEADER_Y, {.xscale = ICON_SCALE, .yscale = ICON_SCALE});
        }
        draw_title(canvas, look ? TITLE_BESIDE_ICON_X : 0, "challenge", TITLE_POINTS);
        draw_lines(canvas, goal_lines(challenge), CHOSEN_LINES_Y, look ? look->text : PLAIN_TEXT);
    });
}

void paint_won_challenge(Canvas& canvas, const Challenge& challenge)
{
    // A bash asks how many runs can be scored, so once won it shows that number; other types
    // repeat their goal.
    const Lines lines = is_career_bash(challenge.type) ? Lines{{"you scored"}, {number_text(challenge.score), 180}}
                                                       : goal_lines(challenge);
    canvas.transformed(FROM_CENTRE, [&] {
        canvas.draw_sprite("spr_pregame_selected_card", 0, 0);
        // The won face uses one banner colour and one text colour for all types, so it needs no
        // look and has no icon, and its title sits in the middle.
        canvas.draw_sprite("spr_pregame_selected_banner", 0, 0, {.color = WON_BANNER});
        canvas.draw_sprite("spr_pregame_selected_complete", 0, 0);
        draw_title(canvas, 0, "complete", WON_TITLE_POINTS);
        draw_lines(canvas, lines, WON_LINES_Y, WON_TEXT);
    });
}

} // namespace kiv
