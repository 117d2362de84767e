/*
 * Looks a value up by plain text search: the section's heading first, then the first line for the
 * key after it.
 */
#include "driver/saved_value.h"

#include <fmt/format.h>

namespace kiv {

std::string saved_value(std::string_view file, int section, std::string_view key)
{
    const std::size_t heading = file.find(fmt::format("[{}]\n", section));
    if (heading == std::string_view::npos)
        return {};
    // The leading newline ties the key to the start of a line, so key 6 does not match inside
    // "16=". The newline that ends the heading serves the section's first line.
    const std::string wanted = fmt::format("\n{}=", key);
    const std::size_t line = file.find(wanted, heading);
    // A match beyond the next heading belongs to another section. In the last section the inner
    // find gives npos, the largest value, so the match stands.
    if (line == std::string_view::npos || line > file.find("\n[", heading))
        return {};
    const std::size_t value = line + wanted.size();
    return std::string{file.substr(value, file.find('\n', value) - value)};
}

} // namespace kiv
