/*
 * Keeps a countdown for each sound played, which advance runs down and is_playing looks up, and
 * notes each play in the journal.
 */
#include "platform/headless/silent_audio.h"

namespace kiv {

void SilentAudio::play(Sound sound, double pitch)
{
    const auto found = catalogue_.sounds().find(sound.name);
    if (found == catalogue_.sounds().end()) {
        journal_.record(Journal::Kind::missing, sound.name);
        return;
    }
    journal_.record(Journal::Kind::sound, sound.name, pitch);
    // A higher pitch ends sooner: 3 seconds at pitch 1.5 last 2. Playing a sound again adds a
    // second voice.
    voices_.push_back({sound, Seconds{found->second / pitch}});
}

void SilentAudio::stop(Sound sound)
{
    std::erase_if(voices_, [sound](const Voice& voice) { return voice.sound == sound; });
}

bool SilentAudio::is_playing(Sound sound) const
{
    return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}

void SilentAudio::advance(Seconds elapsed)
{
    for (Voice& voice : voices_)
        voice.left -= elapsed;
    std::erase_if(voices_, [](const Voice& voice) { return voice.left <= 0s; });
}

} // namespace kiv
