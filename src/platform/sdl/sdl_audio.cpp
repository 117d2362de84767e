/*
 * Plays the game's sounds through SDL_mixer, or falls back on silence when no device opens. A
 * sound's file is read on first use and kept at its own rate; play() then resamples it to the
 * wanted pitch into the channel's voice, whose buffer the mixer reads while it sounds. A file that
 * cannot be used stays as an empty recording, so it is not read again, and play() records it as
 * missing.
 */
#include "platform/sdl/sdl_audio.h"

#include "platform/headless/silent_audio.h"

#include <span>

namespace kiv {
namespace {

constexpr int SAMPLE_RATE = 44100;
/// About 23 ms: short enough for the bat to crack on its frame.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int ALL_CHANNELS = -1;

} // namespace

Recording Recording::load(const std::filesystem::path& file)
{
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length))
        return {};
    const Owned<Uint8, SDL_FreeWAV> owner{bytes};
    // The device is opened for this one format and nothing here converts another, so other files
    // count as unreadable.
    if (format.format != AUDIO_S16SYS || format.channels != 1)
        return {};
    Samples samples(length / sizeof(std::int16_t));
    std::copy_n(bytes, samples.size() * sizeof(std::int16_t), reinterpret_cast<Uint8*>(samples.data()));
    return {std::move(samples), format.freq};
}

Samples Recording::resampled(int device_rate, double pitch) const
{
    // Recorded samples passed for each one played. At 22050 a second on a 44100 device, pitch 2
    // gives 1 and the samples serve as they are; pitch 1 gives 0.5, and 1000 samples become 2000.
    const double stride = pitch * rate / device_rate;
    if (stride == 1)
        return samples;
    Samples played(static_cast<std::size_t>(static_cast<double>(samples.size()) / stride));
    for (std::size_t i = 0; i < played.size(); ++i) {
        const double at = static_cast<double>(i) * stride;
        const std::size_t before = std::min(static_cast<std::size_t>(at), samples.size() - 1);
        // Past the last sample there is none to blend with, so it is held: at 999.5 of 1000, both
        // are number 999.
        const std::size_t after = std::min(before + 1, samples.size() - 1);
        played[i] =
            static_cast<std::int16_t>(samples[before] + (samples[after] - samples[before]) * (at - std::floor(at)));
    }
    return played;
}

SdlAudio::SdlAudio(const Catalogue& catalogue, Journal& journal) : catalogue_{catalogue}, journal_{journal}
{
    const QuietStderr quiet;
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) != 0)
        throw_sdl_error("no sound device");
    Mix_AllocateChannels(CHANNELS);
}

const Recording& SdlAudio::recording(Sound sound)
{
    const auto [found, is_new] = recordings_.try_emplace(std::string{sound.name});
    if (is_new)
        found->second = Recording::load(catalogue_.sound_file(sound.name));
    return found->second;
}

int SdlAudio::free_channel()
{
    const int idle = Mix_GroupAvailable(ALL_CHANNELS);
    // When all channels sound, the oldest is cut off. Should they fall idle between the two calls,
    // there is no oldest and -1 comes back, hence the 0.
    return idle >= 0 ? idle : std::max(0, Mix_GroupOldest(ALL_CHANNELS));
}

void SdlAudio::play(Sound sound, double pitch)
{
    const Recording& source = recording(sound);
    if (source.samples.empty())
        return journal_.record(Journal::Kind::missing, sound.name);
    journal_.record(Journal::Kind::sound, sound.name, pitch);

    const int channel = free_channel();
    // Must come before the voice changes, as the mixer may still be reading its old samples from
    // another thread.
    Mix_HaltChannel(channel);
    Voice& voice = voices_[channel];
    voice.name = sound.name;
    voice.samples = source.resampled(SAMPLE_RATE, std::clamp(pitch, 0.125, 8.0));
    // The leading 0 tells the mixer that the buffer is not its own to free.
    voice.chunk = {0, reinterpret_cast<Uint8*>(voice.samples.data()),
                   static_cast<Uint32>(std::span{voice.samples}.size_bytes()), MIX_MAX_VOLUME};
    Mix_PlayChannel(channel, &voice.chunk, 0);
}

void SdlAudio::stop(Sound sound)
{
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (voices_[channel].name == sound.name)
            Mix_HaltChannel(channel);
}

bool SdlAudio::is_playing(Sound sound) const
{
    // A voice keeps its name after its sound has ended, so the channel is asked too.
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (voices_[channel].name == sound.name && Mix_Playing(channel))
            return true;
    return false;
}

std::unique_ptr<Audio> open_audio(const Catalogue& catalogue, Journal& journal)
{
    try {
        return std::make_unique<SdlAudio>(catalogue, journal);
    } catch (const std::runtime_error&) {
        return std::make_unique<SilentAudio>(catalogue, journal);
    }
}

} // namespace kiv
