#pragma once

#include "platform/engine/audio.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/journal.h"

namespace kiv {

/// Plays nothing, but each sound lasts as long as it would.
class SilentAudio final : public Audio {
public:
    SilentAudio(const Catalogue& catalogue, Journal& journal) : catalogue_{catalogue}, journal_{journal} {}

    void play(Sound sound, double pitch) override;
    void stop(Sound sound) override;
    bool is_playing(Sound sound) const override;
    void advance(Seconds elapsed) override;

private:
    struct Voice {
        Sound sound;
        Seconds left;
    };

    const Catalogue& catalogue_;
    Journal& journal_;
    std::vector<Voice> voices_;
};

} // namespace kiv
