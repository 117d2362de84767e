#pragma once

#include "platform/engine/geometry.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kiv {

enum Font { fnt_display, fnt_body };
enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

/// A font's measurements at scale 1. Text is laid out from these alone, so it needs no pixels.
///
/// A text is UTF-8. "#" breaks the line, and a backslash before it makes it an ordinary character.
class Typeface {
public:
    static constexpr double EM = 128;
    static constexpr double CAP_HEIGHT = 91;
    /// The capitals stand in the middle of a line of this height.
    static constexpr double LINE_HEIGHT = 160;

    struct PlacedGlyph {
        char32_t character;
        /// The glyph's origin on the baseline, from the text's anchor point.
        Point pen;
    };

    Typeface() = default;
    /// Reads the measurements that the asset build wrote beside `font_file`.
    explicit Typeface(std::filesystem::path font_file);

    const std::filesystem::path& file() const { return file_; }
    Size measure(std::string_view text) const;
    Box bounds(std::string_view text, HAlign halign, VAlign valign) const;
    std::vector<PlacedGlyph> lay_out(std::string_view text, HAlign halign, VAlign valign) const;

private:
    struct Glyph {
        char32_t shown = 0;
        float advance = 0;
    };

    const Glyph& glyph(char32_t character) const;
    template <class OnGlyph, class OnLineEnd>
    void walk(std::string_view text, OnGlyph on_glyph, OnLineEnd on_line_end) const;

    static constexpr char32_t KERNED = 128;

    std::filesystem::path file_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::array<float, KERNED>> kerning_{KERNED};
};

} // namespace kiv
