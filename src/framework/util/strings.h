#pragma once

#include <string>
#include <string_view>

namespace kiv {

/// The casing of shown texts: all lower case, but for K, R, X and Y.
std::string casify(std::string_view text);

/// A whole number without decimals, any other with two.
std::string number_text(double number);

/// 125 gives "2:05".
std::string scr_seconds_to_time_string(int seconds);

/// The text scale of a size in points.
constexpr double scr_rararerov_font_size(double points)
{
    return points / 100 * 0.715;
}

/// The text without its control characters and without whatever is not UTF-8.
std::string printable(std::string_view text);

/// The text with each "#" marked to be drawn as a character rather than as a line break.
std::string escape_line_breaks(std::string_view text);

} // namespace kiv
