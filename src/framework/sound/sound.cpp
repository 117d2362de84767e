/*
 * Plays sounds subject to the player's saved options, either at once or through a persistent
 * queue. A delayed sound waits in its own timer object, which then hands it to the queue. The
 * queue checks once a frame whether its last sound has ended, and stops checking when nothing is
 * left.
 */
#include "framework/sound/sound.h"

#include "framework/save/save_store.h"
#include "framework/util/instances.h"
#include "framework/util/log.h"

namespace kiv {
namespace {

bool play_under_option(World& world, int option, Sound sound, double pitch)
{
    // An option that was never saved reads as 1, so sound is on by default.
    if (mat_dataset_get(save_store(world), SECTION_OPTIONS, option, 1) == 0)
        return false;
    world.platform().audio.play(sound, pitch);
    return true;
}

} // namespace

bool mat_sound_play(World& world, Sound sound, double pitch)
{
    return play_under_option(world, OPTION_SOUND_FX, sound, pitch);
}

void mat_vo_play(World& world, Sound sound)
{
    play_under_option(world, OPTION_COMMENTARY, sound, 1);
}

void mat_sound_stop(World& world, Sound sound)
{
    world.platform().audio.stop(sound);
}

void mat_sound_queue_add(World& world, Sound sound)
{
    auto* queue = world.first<ctr_sound_queue>();
    (queue ? *queue : create<ctr_sound_queue>(world)).add(sound);
}

void queue_sound_after(World& world, Sound sound, Duration wait)
{
    create<obj_sound_queue_timer>(world, sound, wait);
}

void ctr_sound_queue::on_create()
{
    if (!force_one_instance(*this))
        return;
    persistent = true;
}

void ctr_sound_queue::add(Sound sound)
{
    soundList.push_back(sound);
    // An armed poll is left alone, so adding sounds in quick succession doesn't restart the wait.
    if (!poll_.armed())
        poll_.arm(1_frames);
}

void ctr_sound_queue::play_next_when_quiet()
{
    if (!currentSound || !world().platform().audio.is_playing(*currentSound)) {
        // The list can't be empty here, because the poll is armed only after a sound is added or
        // while some remain.
        currentSound = soundList.front();
        soundList.pop_front();
        if (is_commentary(*currentSound))
            mat_vo_play(world(), *currentSound);
        else
            mat_sound_play(world(), *currentSound);
        log(world(), "Sound queue played sound");
    }
    // currentSound is kept when the list runs out, so a sound added later still waits for the last
    // one to finish.
    if (!soundList.empty())
        poll_.arm(1_frames);
}

void obj_sound_queue_timer::on_create()
{
    after(wait_, [this] {
        mat_sound_queue_add(world(), mySound);
        destroy();
    });
}

} // namespace kiv
