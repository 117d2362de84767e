/*
 * Sets an innings going and paints the ground behind it. Each child's on_create settles
 * current_innings first and then calls start_innings, which picks the ground from the opponent,
 * resets the table and the counters, builds the in-game layer and queues the first over. After
 * that the controller draws the sprites chosen at the start, and at the end of a step it kicks an
 * event queue that has entries waiting but is not running.
 */
#include "match/flow/ctr_game.h"

#include "career/innings.h"
#include "career/series/challenge_slots.h"
#include "career/teams/teams.h"
#include "framework/events/ctr_mat_event_queue.h"
#include "framework/util/log.h"
#include "match/flow/ctr_game_gui.h"
#include "match/flow/debug_keys.h"
#include "match/flow/over_start.h"
#include "match/table/table.h"

namespace kiv {
namespace {

constexpr Depth GROUND_DEPTH = 1000;
constexpr Sprite SKIES[] = {"bg_sky_day_1", "bg_sky_day_2", "bg_sky_night_1", "bg_sky_night_2"};
constexpr std::array GREEN_PITCHES{TEAM_ENGLAND, TEAM_NEW_ZEALAND, TEAM_SOUTH_AFRICA, TEAM_IRELAND};
constexpr double PITCH_Y = 970;
constexpr double STADIUM_OVERLAP = 46;
constexpr Point STUMPS{786, 852};

// Clears the table and the counters by assigning fresh values, then copies the one number the
// challenge needs. For types other than these two, both fields keep their defaults.
void scr_init_game_globals(World& world)
{
    table(world) = {};
    Innings& state = innings(world) = {};
    const Challenge challenge = current_challenge(world);
    if (challenge.type == CHAL_TARGET_TIMED)
        state.challengeSeconds = challenge.limit;
    else if (challenge.type == CHAL_AVG)
        state.averageToBeat = challenge.target;
}

} // namespace

void par_match_controller::start_innings()
{
    depth = GROUND_DEPTH;
    runs_while_paused = true;
    if (!world().exists<ctr_mat_event_queue>())
        create<ctr_mat_event_queue>(world());
    // The opponent must be in current_innings by now, as the pitch and the stadium follow from it.
    choose_ground();
    scr_init_game_globals(world());
    mat_event_destroy_all(world());
    create<ctr_game_gui>(world());
    create_card_holders(world());
    // Comes after mat_event_destroy_all, which would otherwise take the first over away with the
    // old entries.
    mat_event_create<eve_over_new>(world(), 5, QUEUED);
}

Sprite pitch_for(std::optional<Team> team)
{
    // An empty team equals no entry of the list, so it gets bg_pitch_1.
    return std::count(GREEN_PITCHES.begin(), GREEN_PITCHES.end(), team) > 0 ? Sprite{"bg_pitch_2"} : "bg_pitch_1";
}

std::span<const Sprite> skies()
{
    return SKIES;
}

void par_match_controller::choose_ground()
{
    const std::optional<Team> team = current_innings(world()).team;
    sky = world().random().pick(SKIES);
    pitch = pitch_for(team);
    stadium = teamBackground(team);
}

void par_match_controller::on_step()
{
    if (!mat_is_production(world()) && world().exists<ctr_game_gui>())
        answer_debug_keys(world());
}

/// An event that is queued while only unqueued ones live gets no kick of its own, and nothing else may be coming: the
/// innings would then stand still with its next step waiting, whatever the player taps.
void par_match_controller::on_end_step()
{
    if (!world().state<EventQueue>().waiting().empty() && !mat_event_queue_is_running(world()))
        mat_event_queue_kick(world());
}

void par_match_controller::on_draw(Canvas& canvas)
{
    mySurface.draw(canvas, ROOM.size(), {}, 1, [&] {
        canvas.draw_sprite(sky, 0, 0);
        canvas.draw_sprite(pitch, 0, PITCH_Y);
        // A stadium 500 high is drawn at y = 970 - 500 + 46 = 516, and after the pitch, so that it
        // covers the seam.
        canvas.draw_sprite(stadium, 0, PITCH_Y - canvas.sprite_size(stadium).height + STADIUM_OVERLAP);
        canvas.draw_sprite("bg_stumps", STUMPS.x, STUMPS.y);
        log(world(), "ctr_game redraw");
    });
}

void ctr_game::on_create()
{
    current_innings(world()).is20OB = false;
    start_innings();
}

void ctr_game_20OB::on_create()
{
    Team opponent{};
    // Draws again until the opponent is not the player's own team.
    do
        opponent = scr_team_get_random(world().random());
    while (opponent == scr_get_player_team(save_store(world())));
    // Replaces the whole struct, so fields not named here fall back to their defaults instead of
    // keeping the last innings' values.
    current_innings(world()) = {
        .challengeCurrent = SLOT_20OB, .team = opponent, .is20OB = true, .specialCardsChosen = {SPECIAL_PLAY_CARDS}};
    start_innings();
}

} // namespace kiv
