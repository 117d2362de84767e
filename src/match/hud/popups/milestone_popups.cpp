/*
 * Runs the popups for a fifty and a hundred, in which a batsman slides in beside lines that grow
 * one after another. A popup first creates its figure, then calls open, which starts the lines and
 * waits for a tap. Closing is virtual, so the tap reaches the fifty's own ending too. The cards
 * are activated again from the shared on_destroy, not from close.
 */
#include "match/hud/popups/milestone_popups.h"

#include "career/teams/teams.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/btn_screen_user_event.h"
#include "framework/ui/presets.h"
#include "match/flow/table_events.h"

namespace kiv {
namespace {

constexpr double BAND_BOTTOM = 1448;

constexpr Size CHARACTER_IMAGE{1120, 1600};
constexpr double CHARACTER_MARGIN = 110;
constexpr double CHARACTER_Y = 261;
/// Every side wears the same figure, whose raised fist would otherwise pass the right edge of a phone's view.
constexpr Point CHARACTER_OFFSET{-40, 0};

} // namespace

par_milestone_popup::par_milestone_popup(Sound cheer) : par_popup{{690, BAND_BOTTOM, 0.7}}, cheer_{cheer} {}

void par_milestone_popup::open(double text_x, std::initializer_list<Line> lines)
{
    fade_in();
    Seconds delay{};
    // The delay grows before it is used, so three lines start at 0.5, 1 and 1.5 s.
    for (const Line& line : lines)
        lines_.emplace_back(grow_text({text_x, line.y}, line.text, line.points, delay += 0.5s));
    catch_next_tap(*this, [this] { close(); });
}

void par_milestone_popup::slide_in(Instance& figure, double to_x)
{
    tween_from(figure, figure.x, anchors(world()).VX2 + 300, to_x, 0.3s, Ease::out_back, 0.1s);
}

void par_milestone_popup::close()
{
    Seconds delay{};
    for (const Handle<obj_tweener>& line : lines_) {
        shrink(line, Ease::out_back, delay);
        delay += 0.1s;
    }
    fade_away();
    mat_sound_stop(world(), cheer_);
}

void par_milestone_popup::on_destroy()
{
    par_popup::on_destroy();
    // Sent on destruction, so the cards stay as they are while the closing animations run.
    mat_event_create<eve_cards_activate_all>(world(), 1, QUEUED);
}

obj_popup_50::obj_popup_50() : par_milestone_popup{SND_FIFTY} {}

void obj_popup_50::on_create()
{
    player = add_picture({0, BAND_BOTTOM}, scr_team_get_pose_50(save_store(world())));
    slide_in(*player, 989);
    open(489, {{"nice", 874, 160}, {"50", 1068, 300}, {"bro!", 1268, 160}});
}

void obj_popup_50::close()
{
    par_milestone_popup::close();
    player->animate_to(player->image_yscale, 0, 0.2s, Ease::in_back);
    tween_dissolve(*player, 0.2s);
}

void obj_popup_character::on_draw(Canvas& canvas)
{
    // The slide moves x, while the height is fixed by CHARACTER_Y whatever the instance's y.
    image_.draw(canvas, CHARACTER_IMAGE, Transform::shift(x, CHARACTER_Y), 1, [&] { paint(canvas); });
}

// Gives a pose only when there is a team and both pictures can be had. The callers rely on this
// and do not test the pictures again.
std::optional<ProfilePose> obj_popup_character::pose(const Canvas& canvas) const
{
    const SaveStore& save = save_store(world());
    const std::optional<Team> team = scr_get_player_team(save);
    if (!team)
        return std::nullopt;
    ProfilePose pose = profile_pose(*team, scr_get_player_skin(save));
    if (!canvas.picture(pose.top) || !canvas.picture(pose.full_legs))
        return std::nullopt;
    return pose;
}

std::optional<Box> obj_popup_character::figure_box()
{
    const Canvas& canvas = world().canvas();
    const std::optional<ProfilePose> pictures = pose(canvas);
    if (!pictures)
        return std::nullopt;
    // The same place as in paint, but in room coordinates: x + 70 and 371. A change to one must be
    // made in the other.
    const Point at{x + CHARACTER_MARGIN + CHARACTER_OFFSET.x, CHARACTER_Y + CHARACTER_MARGIN + CHARACTER_OFFSET.y};
    // Starts inside out, so the first picture's bounds replace it whole and the second can only
    // widen it.
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Sprite& piece : {pictures->top, pictures->full_legs}) {
        const Box bounds = canvas.picture(piece)->bounds();
        box = {std::min(box.left, at.x + bounds.left), std::min(box.top, at.y + bounds.top),
               std::max(box.right, at.x + bounds.right), std::max(box.bottom, at.y + bounds.bottom)};
    }
    return box;
}

void obj_popup_character::paint(Canvas& canvas)
{
    const std::optional<ProfilePose> pictures = pose(canvas);
    if (!pictures)
        return;
    const Point at{CHARACTER_MARGIN + CHARACTER_OFFSET.x, CHARACTER_MARGIN + CHARACTER_OFFSET.y};
    // The legs go first, so that the top overlaps them.
    canvas.draw_sprite(pictures->full_legs, at.x, at.y);
    canvas.draw_sprite(pictures->top, at.x, at.y);
}

obj_popup_100::obj_popup_100() : par_milestone_popup{SND_HUNDRED} {}

void obj_popup_100::on_create()
{
    player = world().create<obj_popup_character>(0, CHARACTER_Y);
    slide_in(*player, 419);
    open(519, {{"that's a", 874, 130}, {"fantastic", 1000, 110}, {"100!", 1184, 300}});
}

void obj_popup_100::on_destroy()
{
    // The figure was created straight in the world, so the popup takes it along when it goes.
    player.destroy();
    par_milestone_popup::on_destroy();
}

} // namespace kiv
