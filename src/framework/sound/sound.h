#pragma once

#include "framework/sound/sound_names.h"
#include "platform/engine/world.h"

namespace kiv {

/// Plays an effect if the player has them on, and says whether it did.
bool mat_sound_play(World& world, Sound sound, double pitch = 1);
/// Plays a line of commentary at once, if the player has it on.
void mat_vo_play(World& world, Sound sound);
void mat_sound_stop(World& world, Sound sound);

/// Plays a sound when those queued before it have finished.
void mat_sound_queue_add(World& world, Sound sound);
/// Queues a sound after a wait, unless the room ends first. Commentary always starts this way.
void queue_sound_after(World& world, Sound sound, Duration wait);

/// Plays the queued sounds one at a time.
class ctr_sound_queue final : public Instance {
public:
    void add(Sound sound);

private:
    void on_create() override;
    void play_next_when_quiet();

    std::deque<Sound> soundList;
    std::optional<Sound> currentSound;
    Timer poll_{*this, [this] { play_next_when_quiet(); }};
};

class obj_sound_queue_timer final : public Instance {
public:
    obj_sound_queue_timer(Sound sound, Duration wait) : mySound{sound}, wait_{wait} {}

private:
    void on_create() override;

    Sound mySound;
    Duration wait_;
};

} // namespace kiv
