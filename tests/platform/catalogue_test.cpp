// Walks everything the asset build baked, the way the game will ask for it.

#include "match/batsman/shots.h"
#include "platform/engine/catalogue.h"
#include "platform/sdl/bitmap.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kiv {
namespace {

/// Where the match stands the batsman, and how much larger than his baked limbs it draws him.
constexpr Point BATSMAN_STANCE{928, 1150};
constexpr double BATSMAN_SCALE = 2;
/// How far from the ball the middle of the blade may be on the contact frame, in room units.
constexpr double BAT_REACH = 12;

const Catalogue& catalogue()
{
    // Built on the first call and kept until the program ends, so the tests share one catalogue
    // instead of building it again for each.
    static const Catalogue built{KIV_ASSET_DIR};
    return built;
}

/// The loudest sample, in dBFS.
double peak_level(const std::filesystem::path& file, double& seconds)
{
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    // A failed load returns minus infinity and leaves `seconds` as the caller set it, so the
    // caller's lower bound on the peak fails.
    if (!SDL_LoadWAV(file.c_str(), &wav, &buffer, &bytes))
        return -INFINITY;
    const int sample_bytes = SDL_AUDIO_BITSIZE(wav.format) / 8;
    const Uint32 samples = bytes / sample_bytes;
    // `samples` counts the values of all channels together, so the channels are divided out as
    // well: 88200 samples in stereo at 44100 Hz last 1 second.
    seconds = static_cast<double>(samples) / wav.channels / wav.freq;
    double loudest = 0;
    for (Uint32 i = 0; i < samples; ++i) {
        double sample = 0;
        // Each format is scaled so that full scale is 1. A format not listed here leaves `sample`
        // at 0 and so reads as silence.
        if (wav.format == AUDIO_S16LSB)
            sample = reinterpret_cast<const Sint16*>(buffer)[i] / 32768.0;
        else if (wav.format == AUDIO_F32LSB)
            sample = reinterpret_cast<const float*>(buffer)[i];
        else if (wav.format == AUDIO_U8)
            sample = (buffer[i] - 128) / 128.0;
        loudest = std::max(loudest, std::abs(sample));
    }
    SDL_FreeWAV(buffer);
    // Full scale gives 0 dB, half of it about -6, and a file of zeros minus infinity.
    return 20 * std::log10(loudest);
}

TEST(Catalogue, EveryPictureLoadsAtItsStatedShapeAndShowsSomething)
{
    int baked = 0;
    for (const auto& [hash, picture] : catalogue().pictures()) {
        if (picture.rig)
            continue;
        const std::string_view name = picture.sprite.name();
        for (int frame = 0; frame < picture.frames; ++frame) {
            const auto file = catalogue().picture_file(picture, frame);
            PngFile png{file};
            ASSERT_TRUE(png) << file;
            // Baked at a density of its own, but never out of proportion with the size that layout uses.
            const double density = png.width() / picture.size.width;
            // The bound is a little under one half to leave room for a rounded pixel width: 50
            // pixels for a layout width of 101 give 0.495.
            EXPECT_GE(density, 0.49) << name;
            EXPECT_NEAR(png.height(), picture.size.height * density, 1.5) << name << " frame " << frame;
            const std::optional<Bitmap> pixels = png.read();
            ASSERT_TRUE(pixels) << file;
            const SDL_Rect ink = pixels->ink();
            EXPECT_GT(ink.w * ink.h, 0) << name << " frame " << frame << " is blank";
            ++baked;
        }
    }
    // Without this floor an empty catalogue would pass, because the loops would have nothing to
    // check.
    EXPECT_GT(baked, 1000);
}

TEST(Catalogue, EveryFigureHasALimbPictureInEachSlotOfItsRig)
{
    for (const auto& [hash, picture] : catalogue().pictures()) {
        if (!picture.rig)
            continue;
        // The loop below uses the costume's index to look up the slot's name, so unequal lengths
        // must end the test here.
        ASSERT_EQ(picture.costume.size(), picture.rig->slots.size()) << picture.sprite.name();
        for (std::size_t slot = 0; slot < picture.costume.size(); ++slot)
            EXPECT_TRUE(picture.costume[slot]) << picture.sprite.name() << " has no " << picture.rig->slots[slot];
        EXPECT_EQ(picture.frames, static_cast<int>(picture.rig->frames.size())) << picture.sprite.name();
    }
}

TEST(Catalogue, EverySoundIsHeardWithoutClippingAndLastsAsListed)
{
    for (const auto& [name, listed_seconds] : catalogue().sounds()) {
        double seconds = 0;
        const double peak = peak_level(catalogue().sound_file(name), seconds);
        // -20 dB is a tenth of full scale, and the upper bound of -0.9 dB is about nine tenths of
        // it.
        EXPECT_GT(peak, -20) << name << " is silent or nearly so";
        EXPECT_LT(peak, -0.9) << name << " peaks above -1 dBFS";
        EXPECT_NEAR(seconds, listed_seconds, 0.01) << name;
        if (name.starts_with("SND_VO_")) {
            EXPECT_LT(seconds, 4.0) << name << " is too long a line";
        }
    }
}

TEST(Catalogue, OnEachShotsContactFrameTheMiddleOfTheBladeIsWhereTheBallIsHit)
{
    int checked = 0;
    for (const int runs : {1, 2, 4, 6}) {
        for (const Shot& shot : shots_for(runs)) {
            // The leading underscore makes the shot's name match as a whole last word, not as the
            // tail of a longer one.
            const std::string ending = fmt::format("_{}", shot.name);
            for (const auto& [hash, picture] : catalogue().pictures()) {
                const std::string_view name = picture.sprite.name();
                if (!picture.rig || !name.starts_with("spr_anim_") || !name.ends_with(ending))
                    continue;
                const Rig& rig = *picture.rig;
                // `find` gives the end when no slot is called "bat"; the index then equals the
                // number of slots, which the assertion below catches.
                const auto bat = static_cast<std::size_t>(std::ranges::find(rig.slots, "bat") - rig.slots.begin());
                ASSERT_LT(bat, rig.slots.size()) << name;
                ASSERT_LT(shot.contact_frame, static_cast<int>(rig.frames.size())) << name;
                const auto& limbs = rig.frames[shot.contact_frame];
                const auto blade = std::ranges::find(limbs, bat, &Rig::Limb::slot);
                ASSERT_NE(blade, limbs.end()) << name << " has no bat on its contact frame";
                // The limb's offset is scaled up from the stance into room units: an offset of
                // (10, -50) puts the blade at (928 + 20, 1150 - 100), which is (948, 1050).
                const Point middle{BATSMAN_STANCE.x + BATSMAN_SCALE * blade->placement.tx,
                                   BATSMAN_STANCE.y + BATSMAN_SCALE * blade->placement.ty};
                EXPECT_LT(std::hypot(middle.x - shot.hit.x, middle.y - shot.hit.y), BAT_REACH)
                    << name << ": the blade is at " << middle.x << "," << middle.y << ", the ball at " << shot.hit.x
                    << "," << shot.hit.y;
                ++checked;
            }
        }
    }
    // Every side in every skin plays every shot.
    EXPECT_GE(checked, 13 * 3 * 10);
}

} // namespace
} // namespace kiv
