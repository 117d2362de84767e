/*
 * Turns any mix of texts and numbers into one journal line: text_form converts each value,
 * log_joined strings them together, and log and log_sep differ only in the separator.
 */
#pragma once

#include "framework/util/profile.h"
#include "framework/util/strings.h"

namespace kiv {

template <class T>
std::string text_form(const T& value)
{
    // Whatever is not text goes through double, so 5 reads "5" and 0.5 reads "0.50".
    if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string{value};
    else
        return number_text(static_cast<double>(value));
}

template <class First, class... Rest>
void log_joined(const World& world, [[maybe_unused]] std::string_view separator, const First& first,
                const Rest&... rest)
{
    // Leaves before any text is built; the caller has still evaluated the arguments.
    if (mat_is_production(world))
        return;
    std::string line = text_form(first);
    ((line.append(separator) += text_form(rest)), ...);
    world.platform().journal.record(Journal::Kind::log, line);
}

/// Writes texts and numbers as one line of the debug log, which is silent in production.
template <class... Values>
void log(const World& world, const Values&... values)
{
    log_joined(world, "", values...);
}

template <class... Values>
void log_sep(const World& world, const Values&... values)
{
    log_joined(world, ", ", values...);
}

} // namespace kiv
