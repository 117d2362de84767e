/*
 * Sorts textures by which of their sides are powers of two, and puts a kind into words.
 */
#include "platform/sdl/drawing_kind.h"

#include <bit>

namespace kiv {

DrawingKind::Source DrawingKind::shape(int width, int height)
{
    // A power of two has exactly one bit set, so 256 by 300 gives power_of_two_wide; zero has none
    // and counts as no power.
    const bool wide = std::has_single_bit(static_cast<unsigned>(width));
    const bool high = std::has_single_bit(static_cast<unsigned>(height));
    return wide && high ? Source::powers_of_two
           : wide       ? Source::power_of_two_wide
           : high       ? Source::power_of_two_high
                        : Source::no_power_of_two;
}

std::string DrawingKind::name() const
{
    // Indexed by the value of Source, so the texts must keep the order of its enumerators.
    constexpr std::array SOURCES{"a colour", "a texture of no power of two", "a texture a power of two each way",
                                 "a texture a power of two wide", "a texture a power of two high"};
    std::string name = SOURCES[static_cast<std::size_t>(source)];
    name += onto == Onto::window ? " onto the window" : " onto a texture";
    name += blended ? ", blended" : ", not blended";
    if (source != Source::colour)
        name += nearest ? ", nearest" : ", filtered";
    return name;
}

} // namespace kiv
