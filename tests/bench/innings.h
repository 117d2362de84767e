#pragma once

#include "career/innings.h"
#include "career/teams/team.h"
#include "match/flow/ctr_game_gui.h"
#include "platform/engine/world.h"
#include "screens/store/menu_iap_store.h"

#include <functional>

namespace kiv::bench {

/// Lays a fresh table against that team, in the first slot of the series, once the change of room has begun.
void begin_innings(World& world, Team team);
/// True in a match room whose table has been cleared away.
bool innings_over(World& world);

/// Gives the opponents in turn, so that every stadium and card back is drawn.
inline Team opponent(int innings)
{
    return static_cast<Team>(innings % TEAM_COUNT);
}

/// Runs frames until the condition holds, at most that many.
template <class Host>
void frames_until(Host& host, int most_frames, const std::function<bool()>& condition)
{
    for (int frame = 0; frame < most_frames && !condition(); ++frame)
        host.frame();
}

template <class Host>
void run_frames(Host& host, int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        host.frame();
}

/// The longest that an innings may take before the player is taken to be stuck.
constexpr int LONGEST_INNINGS = 60 * 60 * 20;

/// Lays a fresh table and plays the innings to its end, each frame run by `frame`; false when it never ended.
template <class Host>
bool play_innings(Host& host, int innings, const std::function<void()>& frame)
{
    // A message box holds the whole game still, a change of room too, until the player has tapped it away. After a
    // launch the splash plays out first, as the game leaves it for the start screen.
    frames_until(host, 600, [&] {
        const Room room = host.world().room();
        return room != rm_init && room != rm_splash && !host.message_open();
    });
    begin_innings(host.world(), opponent(innings));
    // The innings' first frame begins the change of room that lays its table.
    for (int frames = 0; frames < 600 && !host.world().template exists<ctr_game_gui>(); ++frames)
        frame();
    // A lost review does not end the innings yet, and would hold the table for good: it starts used, as in the tests.
    kiv::innings(host.world()).drsAlreadyUsedThisGame = true;
    for (int frames = 0; frames < LONGEST_INNINGS; ++frames) {
        if (innings_over(host.world()))
            return true;
        frame();
    }
    return false;
}

template <class Host>
bool play_innings(Host& host, int innings)
{
    return play_innings(host, innings, [&] { host.frame(); });
}

/// Every screen for a while, the store, that many innings and the 20 Rura Reda's, each frame run by `frame`.
template <class Host>
void visit_every_screen(Host& host, int innings, const std::function<void()>& frame)
{
    constexpr int FRAMES_A_SCREEN = 300;
    for (const Room room :
         {rm_splash, rm_startscreen, rm_profile_create, rm_characters, rm_options, rm_game_mode, rm_pregame}) {
        host.world().room_goto(room);
        for (int frames = 0; frames < FRAMES_A_SCREEN; ++frames)
            frame();
    }
    open_store(host.world(), [](World&) {});
    for (int frames = 0; frames < FRAMES_A_SCREEN; ++frames)
        frame();
    for (int played = 0; played < innings; ++played)
        play_innings(host, played, frame);
    host.world().room_goto(rm_20_OB);
    frame();
    kiv::innings(host.world()).drsAlreadyUsedThisGame = true;
    for (int frames = 0; frames < LONGEST_INNINGS && !innings_over(host.world()); ++frames)
        frame();
}

} // namespace kiv::bench
