#pragma once

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace kiv {

/// A command or an option that makes no sense.
struct BadInput : std::runtime_error {
    using runtime_error::runtime_error;
};

/// All of the text as a number from `least` to `most`.
template <class Number>
Number number_in(std::string_view text, Number least, Number most)
{
    Number number{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc{} || end != text.data() + text.size() || !(number >= least && number <= most))
        throw BadInput{fmt::format("'{}' is not a number from {} to {}", text, least, most)};
    return number;
}

/// The value that goes with a word.
template <class Value>
Value one_of(std::string_view word, std::initializer_list<std::pair<std::string_view, Value>> choices)
{
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == word)
            return value;
        names += fmt::format(" {}", name);
    }
    throw BadInput{fmt::format("'{}' is none of:{}", word, names)};
}

/// Takes a command apart.
class Words {
public:
    explicit Words(std::string_view line) : unread_{line} {}

    std::string_view next()
    {
        unread_.remove_prefix(std::min(unread_.find_first_not_of(BLANKS), unread_.size()));
        const std::string_view word = unread_.substr(0, unread_.find_first_of(BLANKS));
        if (word.empty())
            throw BadInput{"a word is missing"};
        unread_.remove_prefix(word.size());
        return word;
    }

    /// The next word, which must end the line.
    std::string_view last()
    {
        const std::string_view word = next();
        finish();
        return word;
    }

    /// Everything after the one blank that follows the last word read.
    std::string_view rest() const
    {
        if (unread_.size() < 2)
            throw BadInput{"a text is missing"};
        return unread_.substr(1);
    }

    void finish() const
    {
        if (unread_.find_first_not_of(BLANKS) != std::string_view::npos)
            throw BadInput{"there are too many words"};
    }

private:
    static constexpr std::string_view BLANKS = " \t";

    std::string_view unread_;
};

} // namespace kiv
