/*
 * Shows the current challenge on a card that slides down over the dimmed room and leaves on a tap.
 * Creation starts the slide and, after a delay, sets up the tap catcher; closing reverses the
 * slide, then destroys the card and tells the intro popups in the world to show. The card is
 * painted through a cached image: the challenge type picks the look and the lines, which are drawn
 * in the card's own coordinates.
 */
#include "match/hud/obj_goal_reminder.h"

#include "career/progression/statistics.h"
#include "career/series/challenge_look.h"
#include "framework/screen/anchors.h"
#include "framework/ui/btn_screen_user_event.h"
#include "framework/util/strings.h"
#include "match/specials/obj_game_intro_popup.h"

namespace kiv {
namespace {

/// The help button works under most things, and the reminder must not open behind them.
constexpr Depth REMINDER_DEPTH = -7000;
constexpr Size CARD{1536, 650};
constexpr double CENTRE = CARD.width / 2;
constexpr Seconds SLIDE = 0.33s;

// The height y is measured from the card's top, not the room's, and points are turned into a
// drawing scale by draw_line.
struct Line {
    std::string text;
    double y;
    double points;
};
using Lines = std::vector<Line>;

Lines headline(std::string title)
{
    return {{std::move(title), 330, 140}};
}

Lines with_subtitle(std::string title, std::string subtitle)
{
    return {{std::move(title), 327, 140}, {std::move(subtitle), 458, 64}};
}

Lines score_to_beat_lines(const std::string& which, std::string score)
{
    return {{"beat your " + which + " of", 306, 64}, {std::move(score), 442, 180}};
}

// Turns a type and its numbers into finished lines. A type without a case leaves the switch and
// gives an empty list, so the card then has no goal text but keeps its title.
Lines goal_lines(ChallengeType type, const Challenge& challenge, const SaveStore& save)
{
    const std::string target = number_text(challenge.target);
    const std::string limit = number_text(challenge.limit);
    switch (type) {
    // The three bashes share a case because their overs come from the type, not from the
    // challenge's limit.
    case CHAL_BASH_5:
    case CHAL_BASH_10:
    case CHAL_BASH_15:
        return with_subtitle(number_text(scr_get_total_overs(type)) + " over bash!", "how many runs can you score?");
    case CHAL_BASH_20:
        return with_subtitle("20 rura reda!",
                             "personal best: " + number_text(scr_get_player_highscore_20OB(save, SECTION_PROFILE)));
    case CHAL_50: return headline("score a 50");
    case CHAL_100: return headline("score a 100");
    case CHAL_TARGET: return with_subtitle("score " + target, "in " + limit + " overs");
    case CHAL_BALLS: return {{"score " + target, 330, 140}, {" from " + limit + " balls", 455, 64}};
    case CHAL_AVG: return score_to_beat_lines("average", target);
    case CHAL_HIGHSCORE: return score_to_beat_lines("highest score", target);
    case CHAL_PREVIOUS_INNINGS: return score_to_beat_lines("previous score", target);
    case CHAL_FOURS: return headline("hit " + target + " fours");
    case CHAL_SIXES: return headline("hit " + target + " sixes");
    case CHAL_SIXES_IN_SAME_OVER: return with_subtitle("hit " + target + " sixes", "in a single over");
    case CHAL_BOUNDRIES: return {{"hit " + target, 330, 140}, {"boundaries", 454, 140}};
    case CHAL_RUNS_WITHOUT_HOWZAT: return with_subtitle("score " + target, "without a howzat");
    // The limit is a time here, so the plain number made above will not do.
    case CHAL_TARGET_TIMED:
        return with_subtitle("score " + target, "in under " + scr_seconds_to_time_string(challenge.limit) + " mins");
    case CHAL_RUNS_IN_OVER: return with_subtitle("smash " + target, "in a single over");
    }
    return {};
}

/// The two types without a look of their own borrow their nearest relation's.
std::optional<ChallengeLook> reminder_look(std::optional<ChallengeType> type)
{
    if (type == CHAL_TARGET)
        return challenge_look(CHAL_BALLS);
    // An empty type equals neither constant and is passed on as it is.
    return challenge_look(type == CHAL_SIXES_IN_SAME_OVER ? CHAL_SIXES : type);
}

void draw_line(Canvas& canvas, const Line& line, Color color)
{
    canvas.draw_text(CENTRE, line.y, casify(line.text),
                     {.scale = scr_rararerov_font_size(line.points), .color = color});
}

} // namespace

void obj_goal_reminder::on_create()
{
    depth = REMINDER_DEPTH;
    x = XC;
    // The card is placed by its middle, so it starts 325, half its height, above the view's top
    // edge and is just out of sight.
    animate(y, anchors(world()).VY1 - CARD.height / 2, YC, SLIDE, Ease::out_cubic);
    // A tap before the delay has passed does not close the card. The catcher takes the card's
    // depth to lie level with it.
    after(rs_alarm(60), [this] { catch_next_tap(*this, [this] { close(); }).depth = depth; });
}

void obj_goal_reminder::close()
{
    // With its middle 700 above the view's top, the card's lower edge ends 375 clear of it.
    animate_to(y, anchors(world()).VY1 - 700, SLIDE, Ease::in_back);
    after(rs_alarm(24), [this] {
        destroy();
        for (obj_game_intro_popup& intro : world().all<obj_game_intro_popup>())
            intro.show();
    });
}

void obj_goal_reminder::on_draw(Canvas& canvas)
{
    canvas.fill_rect(ROOM, BLACK, 0.6);
    card_.draw_centred(canvas, CARD, Transform::shift(x, y), 1, [&] { paint(canvas); });
}

void obj_goal_reminder::paint(Canvas& canvas)
{
    constexpr Sprite PAPER = "spr_mission_reminder_bg";
    // Rests the paper on the card's bottom edge whatever its height: a paper 600 high would be
    // centred at 350.
    canvas.draw_sprite(PAPER, CENTRE, CARD.height - canvas.sprite_size(PAPER).height / 2);
    const Challenge challenge = current_challenge(world());
    // Without a look the header, icon and goal lines are all left out, and the paper and title
    // remain.
    if (const std::optional<ChallengeLook> look = reminder_look(challenge.type)) {
        canvas.draw_sprite("spr_mission_reminder_header", CENTRE, 91, {.color = look->banner});
        canvas.draw_sprite(look->icon, 514, 91);
        for (const Line& line : goal_lines(*challenge.type, challenge, save_store(world())))
            draw_line(canvas, line, look->text);
    }
    draw_line(canvas, {"challenge", 92, 72}, WHITE);
}

} // namespace kiv
