#pragma once

#include <array>
#include <bitset>
#include <string>

namespace kiv {

/// What the graphics driver compiles a shader for the first time it is drawn, which can stand a frame still for tens
/// of milliseconds on a software rasteriser, and for some on a phone. Measured with Mesa's, a shader is made for each
/// target, blend mode and filter, and for a texture whose width or height is a power of two or not; the pixel format
/// is the same for every texture, clearing compiles nothing, and a drawn-on texture samples as a sent one does.
struct DrawingKind {
    enum class Onto { window, texture };
    /// No texture, or one of four shapes of texture.
    enum class Source { colour, no_power_of_two, powers_of_two, power_of_two_wide, power_of_two_high };

    Onto onto = Onto::window;
    Source source = Source::colour;
    /// Without a texture there is nothing to filter.
    bool nearest = false;
    bool blended = false;

    bool operator==(const DrawingKind&) const = default;

    static Source shape(int width, int height);
    /// Its place in ALL_DRAWING_KINDS.
    constexpr std::size_t index() const;
    /// For instance "a texture a power of two wide onto a texture, blended, nearest".
    std::string name() const;
};

/// Each target has a plain colour, blended or not, and a texture of each shape, with either filter, blended or not.
inline constexpr std::size_t KINDS_ONTO_A_TARGET = 2 + 4 * 2 * 2;

constexpr std::size_t DrawingKind::index() const
{
    const std::size_t on = onto == Onto::window ? 0 : KINDS_ONTO_A_TARGET;
    if (source == Source::colour)
        return on + (blended ? 0 : 1);
    return on + 2 + (static_cast<std::size_t>(source) - 1) * 4 + (nearest ? 2 : 0) + (blended ? 0 : 1);
}

/// Every kind there is, those that the first frames draw first: the window's before a texture's, blended before
/// not, since a picture fading in is, and the shapes that most pictures have first.
inline constexpr std::array ALL_DRAWING_KINDS = [] {
    std::array<DrawingKind, 2 * KINDS_ONTO_A_TARGET> kinds{};
    for (const auto onto : {DrawingKind::Onto::window, DrawingKind::Onto::texture})
        for (const auto source :
             {DrawingKind::Source::colour, DrawingKind::Source::no_power_of_two, DrawingKind::Source::powers_of_two,
              DrawingKind::Source::power_of_two_wide, DrawingKind::Source::power_of_two_high})
            for (const bool nearest : {false, true})
                for (const bool blended : {true, false})
                    if (source != DrawingKind::Source::colour || !nearest) {
                        const DrawingKind kind{onto, source, nearest, blended};
                        kinds[kind.index()] = kind;
                    }
    return kinds;
}();

static_assert([] {
    for (std::size_t i = 0; i < ALL_DRAWING_KINDS.size(); ++i)
        if (ALL_DRAWING_KINDS[i].index() != i)
            return false;
    return true;
}());

/// A set of kinds, each at its index.
using DrawingKinds = std::bitset<ALL_DRAWING_KINDS.size()>;

} // namespace kiv
