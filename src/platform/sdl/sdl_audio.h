#pragma once

#include "platform/engine/audio.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/journal.h"
#include "platform/sdl/sdl.h"

#include <SDL_mixer.h>

namespace kiv {

/// One channel, 16 bits.
using Samples = std::vector<std::int16_t>;

struct Recording {
    /// Without samples when the file cannot be read.
    static Recording load(const std::filesystem::path& file);
    /// For a device that plays `device_rate` samples a second, to sound `pitch` times as high and as fast.
    Samples resampled(int device_rate, double pitch) const;

    Samples samples;
    int rate = 0;
};

class SdlAudio final : public Audio {
public:
    /// Throws std::runtime_error when there is no sound device.
    SdlAudio(const Catalogue& catalogue, Journal& journal);
    ~SdlAudio() override { Mix_CloseAudio(); }

    void play(Sound sound, double pitch) override;
    void stop(Sound sound) override;
    bool is_playing(Sound sound) const override;
    void advance(Seconds) override {}

private:
    static constexpr int CHANNELS = 32;

    struct Voice {
        std::string name;
        /// Its own copy, at its pitch.
        Samples samples;
        Mix_Chunk chunk{};
    };

    const Recording& recording(Sound sound);
    int free_channel();

    Subsystem subsystem_{SDL_INIT_AUDIO, "no sound device"};
    const Catalogue& catalogue_;
    Journal& journal_;
    std::map<std::string, Recording, std::less<>> recordings_;
    std::array<Voice, CHANNELS> voices_;
};

/// The sound device, or silence when there is none.
std::unique_ptr<Audio> open_audio(const Catalogue& catalogue, Journal& journal);

} // namespace kiv
