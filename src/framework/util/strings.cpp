/*
 * Conversions that build a new string from their input and leave the input as it was.
 */
#include "framework/util/strings.h"

#include <cmath>
#include <fmt/format.h>
#include <utf8.h>

namespace kiv {

std::string casify(std::string_view text)
{
    constexpr char TO_LOWER = 'a' - 'A';
    std::string cased{text};
    for (char& letter : cased) {
        if (letter >= 'A' && letter <= 'Z')
            letter += TO_LOWER;
        // Runs after the lowering, so these four come out as capitals from either case: "Sky"
        // gives "sKY".
        if (letter == 'k' || letter == 'r' || letter == 'x' || letter == 'y')
            letter -= TO_LOWER;
    }
    return cased;
}

std::string number_text(double number)
{
    // The bound keeps the cast within long long; larger numbers take the two decimals.
    if (number == std::floor(number) && std::abs(number) < 1e18)
        return fmt::to_string(static_cast<long long>(number));
    return fmt::format("{:.2f}", number);
}

std::string scr_seconds_to_time_string(int seconds)
{
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string printable(std::string_view text)
{
    std::string kept;
    for (auto next = text.begin(); next != text.end();) {
        // Up to `invalid` the text is well formed, which the unchecked calls rely on. The one byte
        // that stopped the run is then skipped and the search starts again behind it.
        for (const auto invalid = utf8::find_invalid(next, text.end()); next != invalid;) {
            const auto character = utf8::unchecked::next(next);
            if (character >= 0x20 && (character < 0x7f || character > 0x9f))
                utf8::unchecked::append(character, std::back_inserter(kept));
        }
        if (next != text.end())
            ++next;
    }
    return kept;
}

std::string escape_line_breaks(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        if (letter == '#')
            escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

} // namespace kiv
