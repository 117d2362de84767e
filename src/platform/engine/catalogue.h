#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/sprite.h"
#include "platform/engine/typeface.h"

#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

namespace kiv {

/// A movement of a jointed figure, shared by all who make it.
struct Rig {
    struct Limb {
        std::size_t slot;
        /// From the limb's origin to the figure's.
        Transform placement;
    };
    std::vector<std::string> slots;
    /// Each frame's limbs, back to front.
    std::vector<std::vector<Limb>> frames;
};

/// Either baked, with a file for each frame, or a figure: a rig with a baked picture in each of its slots.
struct Picture {
    Sprite sprite;
    Size size;
    Point origin;
    int frames = 1;
    const Rig* rig = nullptr;
    std::vector<const Picture*> costume;

    /// The picture's extent from its origin.
    Box bounds() const { return Box::at({-origin.x, -origin.y}, size); }
};

/// What the asset build made: enough to lay out, hit-test and time everything without loading a pixel or a sample.
class Catalogue {
public:
    /// Throws std::runtime_error when the folder holds no readable catalogue.
    explicit Catalogue(std::filesystem::path folder);
    Catalogue(const Catalogue&) = delete;

    const Picture* find(const Sprite& sprite) const;
    const Typeface& typeface(Font font) const { return typefaces_[font]; }

    const std::unordered_map<std::uint64_t, Picture>& pictures() const { return pictures_; }
    /// Every sound's length in seconds, by name.
    const std::map<std::string, double, std::less<>>& sounds() const { return sounds_; }

    std::filesystem::path picture_file(const Picture& picture, int frame) const;
    std::filesystem::path sound_file(std::string_view name) const;

private:
    std::filesystem::path folder_;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    std::map<std::string, Rig, std::less<>> rigs_;
    std::map<std::string, double, std::less<>> sounds_;
    std::array<Typeface, 2> typefaces_;
};

} // namespace kiv
