/*
 * Measures and places text from glyph widths and kerning pairs that are read once, at
 * construction. Measuring and laying out share one walk over the text, which reports glyphs and
 * finished lines to callbacks, so both agree on widths and line breaks. Alignment comes
 * afterwards, once a line's width or the whole height is known.
 */
#include "platform/engine/typeface.h"

#include "platform/engine/record_reader.h"

#include <utf8.h>
#include <utility>

namespace kiv {
namespace {

constexpr char32_t UNKNOWN_CHARACTER = U'?';

/// 0 for left or top, a half for the middle, 1 for right or bottom.
template <class Align>
double fraction(Align align)
{
    // Relies on the order of the enumerators: centre and middle have the value 1, which gives 0.5.
    return static_cast<int>(align) / 2.0;
}

} // namespace

Typeface::Typeface(std::filesystem::path font_file) : file_{std::move(font_file)}
{
    RecordReader reader{std::filesystem::path{file_}.replace_extension(".txt")};
    while (reader.next()) {
        const bool is_glyph = reader.word() == "glyph";
        const auto first = static_cast<char32_t>(reader.number());
        const auto second = static_cast<char32_t>(reader.number());
        // An amount of 0.5 in the file becomes 64 units here.
        const auto amount = static_cast<float>(reader.number() * EM);
        if (is_glyph)
            glyphs_[first] = {second, amount};
        else if (first < KERNED && second < KERNED)
            kerning_[first][second] = amount;
    }
    // glyph() falls back on this entry through at(), which throws when it is absent.
    if (!glyphs_.contains(UNKNOWN_CHARACTER))
        reader.fail();
}

const Typeface::Glyph& Typeface::glyph(char32_t character) const
{
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second : glyphs_.at(UNKNOWN_CHARACTER);
}

template <class OnGlyph, class OnLineEnd>
void Typeface::walk(std::string_view text, OnGlyph on_glyph, OnLineEnd on_line_end) const
{
    // The unchecked decoder below needs valid input, so the text ends before its first invalid
    // sequence.
    text = text.substr(0, utf8::find_invalid(text.begin(), text.end()) - text.begin());
    double pen = 0;
    char32_t previous = 0;
    for (auto next = text.begin(); next != text.end();) {
        char32_t character = utf8::unchecked::next(next);
        if (character == U'#') {
            on_line_end(std::exchange(pen, 0));
            previous = 0;
            continue;
        }
        if (character == U'\\' && next != text.end() && *next == '#')
            character = utf8::unchecked::next(next);
        const auto [shown, advance] = glyph(character);
        if (previous < KERNED && shown < KERNED)
            pen += kerning_[previous][shown];
        on_glyph(shown, pen);
        pen += advance;
        previous = shown;
    }
    // Runs for an empty text too, which therefore measures 0 by 160.
    on_line_end(pen);
}

Size Typeface::measure(std::string_view text) const
{
    Size size;
    walk(
        text, [](char32_t, double) {},
        [&](double width) {
            size = {std::max(size.width, width), size.height + LINE_HEIGHT};
        });
    return size;
}

Box Typeface::bounds(std::string_view text, HAlign halign, VAlign valign) const
{
    const Size size = measure(text);
    return Box::at({-size.width * fraction(halign), -size.height * fraction(valign)}, size);
}

std::vector<Typeface::PlacedGlyph> Typeface::lay_out(std::string_view text, HAlign halign, VAlign valign) const
{
    std::vector<PlacedGlyph> placed;
    std::size_t line_start = 0;
    double height = 0;
    walk(
        text,
        [&](char32_t character, double pen) {
            // The baseline lies (160 + 91) / 2 = 125.5 below the line's top, so capitals span 34.5
            // to 125.5, centred on 80.
            placed.push_back({character, {pen, height + (LINE_HEIGHT + CAP_HEIGHT) / 2}});
        },
        [&](double width) {
            // Only the glyphs of the line just ended are moved; line_start then stands at the next
            // line's first glyph.
            for (; line_start < placed.size(); ++line_start)
                placed[line_start].pen.x -= width * fraction(halign);
            height += LINE_HEIGHT;
        });
    for (PlacedGlyph& each : placed)
        each.pen.y -= height * fraction(valign);
    return placed;
}

} // namespace kiv
